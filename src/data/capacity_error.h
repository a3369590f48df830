#pragma once
// A hard limit of the site tables was exceeded. The text says which limit, in Japanese,
// so that the loader can show it under its failure message.
#include <stdexcept>
#include <string>

namespace zamru {

struct CapacityError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace zamru
