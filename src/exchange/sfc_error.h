#pragma once
// A fault in a drawing or in the data that ends an SFC conversion; the text says what
// and where, in the words the user sees.
#include <stdexcept>
#include <string>

namespace zamru::exchange {

class SfcError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zamru::exchange
