#pragma once
#include <stdexcept>

namespace zamru::text {

// A file that could not be read or written; the message is Japanese and names the file.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zamru::text
