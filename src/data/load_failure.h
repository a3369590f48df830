#pragma once
// Why a load could not finish, in Japanese, naming the file, sheet, row and the limit
// concerned; shown as the second line under the loader's failure message.
#include <stdexcept>
#include <string>

namespace zamru {

struct LoadFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace zamru
