#pragma once
// A conversion that cannot go on: a source workbook or sheet missing, a table full, the
// output not writable. The text names the file, sheet and row; the user sees it below
// "読み込みできません。".
#include <stdexcept>

namespace zamru::convert {

struct ConvertFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace zamru::convert
