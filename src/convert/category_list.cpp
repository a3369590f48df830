/*
 * Maps codes 1 to 99 to names taken from lines whose first three characters hold the code; index 0
 * stays empty and serves every cell without a valid code.
 */
#include "convert/category_list.h"

#include <cmath>

#include "text/text_file.h"
#include "text/vbstring.h"

namespace zamru::convert {
namespace {

// A whole code 1 to 99, or 0.
int codeOf(double value) {
  // Fractions such as 2.5 fail the floor test, and so does NaN, so all of these give 0.
  if (value < 1 || value > 99 || value != std::floor(value)) return 0;
  return static_cast<int>(value);
}

}  // namespace

CategoryList::CategoryList(const std::vector<std::string>& lines) {
  for (const auto& line : lines)
    if (const int code = codeOf(leadingNumber(text::left(line, 3)))) names_[code] = text::mid(line, 4);
}

CategoryList CategoryList::load(const std::filesystem::path& file) { return CategoryList(text::readCp932Lines(file)); }

const std::string& CategoryList::name(const Cell& code) const {
  if (code.isEmpty()) return names_[0];
  return names_[codeOf(code.numericValue())];
}

}  // namespace zamru::convert
