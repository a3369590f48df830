/*
 * Keeps each sheet's cells as an unordered list of entries that is sorted and deduplicated only on
 * the first look-up after a change. Sheets are found by 1-based position or by name, where an
 * exact name is preferred.
 */
#include "excel/values_workbook.h"

#include <algorithm>
#include <string_view>
#include <tuple>

namespace zamru::excel {

namespace {
bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}
}  // namespace

int findSheetName(const std::vector<std::string>& names, const std::string& name) {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  for (size_t i = 0; i < names.size(); ++i)
    if (sameIgnoringAsciiCase(names[i], name)) return static_cast<int>(i);
  return -1;
}

void ValuesSheet::set(int row, int col, Cell value) {
  // An equal row and column also clears sorted_, because the repeated cell must pass through
  // sort's deduplication; adding (1,3) after (1,3) marks the list unsorted just as adding (1,2)
  // after it does.
  if (!cells_.empty() && std::tie(row, col) <= std::tie(cells_.back().row, cells_.back().col)) sorted_ = false;
  cells_.push_back({row, col, std::move(value)});
}

void ValuesSheet::sort() const {
  if (sorted_) return;
  // Stable, so that of two values for one cell the later one is kept below.
  std::stable_sort(cells_.begin(), cells_.end(), [](const Entry& a, const Entry& b) { return std::tie(a.row, a.col) < std::tie(b.row, b.col); });
  // Keeps one entry per cell. For (2,1)=a followed by (2,1)=b, b overwrites a.
  std::vector<Entry> unique;
  unique.reserve(cells_.size());
  for (auto& e : cells_) {
    if (!unique.empty() && unique.back().row == e.row && unique.back().col == e.col) unique.back() = std::move(e);
    else unique.push_back(std::move(e));
  }
  cells_ = std::move(unique);
  sorted_ = true;
}

Cell ValuesSheet::cell(int row, int col) const {
  sort();
  const auto it = std::lower_bound(cells_.begin(), cells_.end(), std::tie(row, col),
                                   [](const Entry& e, const std::tuple<int&, int&>& key) { return std::tie(e.row, e.col) < key; });
  return it != cells_.end() && it->row == row && it->col == col ? it->value : Cell{};
}

int ValuesSheet::lastRow() const {
  sort();
  // Scans from the end, so the first non-empty value found lies in the highest such row. Entries
  // holding empty values are passed over, and 0 means there are none.
  for (auto it = cells_.rbegin(); it != cells_.rend(); ++it)
    if (!it->value.isEmpty()) return it->row;
  return 0;
}

const SheetView* ValuesWorkbook::sheet(const std::string& name) const {
  const int i = findSheetName(names_, name);
  return i < 0 ? nullptr : &sheets_[static_cast<size_t>(i)];
}

const SheetView* ValuesWorkbook::sheet(int index1) const {
  return index1 >= 1 && index1 <= static_cast<int>(sheets_.size()) ? &sheets_[static_cast<size_t>(index1 - 1)] : nullptr;
}

ValuesSheet& ValuesWorkbook::addSheet(std::string name) {
  names_.push_back(std::move(name));
  // Position i of names_ names sheet i. The returned reference lasts only until the next addSheet,
  // which may reallocate sheets_.
  return sheets_.emplace_back();
}

}  // namespace zamru::excel
