#pragma once
// The land categories of "地目.txt": characters 1 to 3 of a line hold the code, the rest
// its name ("001田"). Only codes 1 to 99 count; a code without a line has no name.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "text/cell.h"

namespace zamru::convert {

class CategoryList {
 public:
  CategoryList() = default;
  explicit CategoryList(const std::vector<std::string>& lines);
  // Reads the CP932 file; throws text::FileError naming it when it is missing or unreadable.
  static CategoryList load(const std::filesystem::path& file);

  // The name of the code in a registry cell ("" when the cell holds no code 1 to 99 or the
  // code has no name).
  const std::string& name(const Cell& code) const;

 private:
  std::array<std::string, 100> names_{};
};

}  // namespace zamru::convert
