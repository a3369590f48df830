#pragma once
// An input workbook held in memory, so that loader tests state exactly the rows they need.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "text/cell.h"
#include "excel/workbook_view.h"

namespace zamru::test {

// Cells of one row by 1-based column, of the kinds a test states (T for text, N for number).
using RowCells = std::map<int, Cell>;

inline Cell T(std::string s) { return Cell::fromText(std::move(s)); }
inline Cell N(double v) { return Cell::fromNumber(v); }

class FakeSheet : public excel::SheetView {
 public:
  std::map<int, RowCells> rows;  // by 1-based row

  Cell cell(int row, int col) const override {
    const auto r = rows.find(row);
    if (r == rows.end()) return {};
    const auto c = r->second.find(col);
    return c == r->second.end() ? Cell{} : c->second;
  }
  int lastRow() const override { return rows.empty() ? 0 : rows.rbegin()->first; }

  // Appends data rows after the heading row (row 1 stays empty, as nothing reads it).
  FakeSheet& add(RowCells cells) {
    const int row = rows.empty() ? 2 : std::max(2, rows.rbegin()->first + 1);
    rows[row] = std::move(cells);
    return *this;
  }
};

class FakeWorkbook : public excel::WorkbookView {
 public:
  std::vector<std::pair<std::string, FakeSheet>> sheets;

  FakeSheet& operator[](const std::string& name) {
    for (auto& [n, s] : sheets)
      if (n == name) return s;
    sheets.emplace_back(name, FakeSheet{});
    return sheets.back().second;
  }
  void remove(const std::string& name) {
    std::erase_if(sheets, [&](const auto& p) { return p.first == name; });
  }

  std::vector<std::string> sheetNames() const override {
    std::vector<std::string> names;
    for (const auto& [n, s] : sheets) names.push_back(n);
    return names;
  }
  const excel::SheetView* sheet(const std::string& name) const override {
    for (const auto& [n, s] : sheets)
      if (n == name) return &s;
    return nullptr;
  }
  const excel::SheetView* sheet(int index1) const override {
    return index1 >= 1 && index1 <= static_cast<int>(sheets.size()) ? &sheets[static_cast<size_t>(index1 - 1)].second
                                                                     : nullptr;
  }
};

// A LAND parcel row: column A filled, lot in column 8, owner code in 37.
inline RowCells parcel(const std::string& lot, const std::string& owner, RowCells more = {}) {
  RowCells row{{1, T("県")}, {8, T(lot)}, {37, T(owner)}};
  for (auto& [c, v] : more) row[c] = v;
  return row;
}
// A LAND co-owner row (no lot): share in 33, key in 34, code in 37.
inline RowCells coOwner(const std::string& key, const std::string& code, const std::string& share, RowCells more = {}) {
  RowCells row{{1, T("県")}, {33, T(share)}, {34, T(key)}, {37, T(code)}};
  for (auto& [c, v] : more) row[c] = v;
  return row;
}
inline RowCells person(const std::string& name, const std::string& code, RowCells more = {}) {
  RowCells row{{1, T(name)}, {9, T(code)}};
  for (auto& [c, v] : more) row[c] = v;
  return row;
}
inline RowCells heir(const std::string& key, const std::string& name, const std::string& status = "") {
  return {{1, T(key)}, {2, T(name)}, {9, T(status)}};
}

// LAND, PERSON and 相続 with nothing in them but what a test adds.
inline FakeWorkbook emptyInputWorkbook() {
  FakeWorkbook book;
  book["LAND"];
  book["PERSON"];
  book["相続"];
  return book;
}

}  // namespace zamru::test
