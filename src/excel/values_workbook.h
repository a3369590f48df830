#pragma once
// A workbook held as plain values, sheet by sheet: what the .xls reader process hands
// over. Cells may arrive in any order; the last value given for a cell wins.
#include <string>
#include <vector>

#include "excel/workbook_view.h"

namespace zamru::excel {

class ValuesSheet : public SheetView {
 public:
  Cell cell(int row, int col) const override;
  int lastRow() const override;

  void set(int row, int col, Cell value);
  size_t size() const { return cells_.size(); }

 private:
  struct Entry {
    int row = 0, col = 0;
    Cell value;
  };
  void sort() const;
  // Sorted by row and column on first look-up after a change.
  mutable std::vector<Entry> cells_;
  mutable bool sorted_ = true;
};

class ValuesWorkbook : public WorkbookView {
 public:
  std::vector<std::string> sheetNames() const override { return names_; }
  const SheetView* sheet(const std::string& name) const override;
  const SheetView* sheet(int index1) const override;

  ValuesSheet& addSheet(std::string name);

 private:
  std::vector<std::string> names_;
  std::vector<ValuesSheet> sheets_;
};

// Excel finds a sheet by name without regard to ASCII case ("Land" for "LAND"); an exact
// match wins. Returns the 0-based position, or -1.
int findSheetName(const std::vector<std::string>& names, const std::string& name);

}  // namespace zamru::excel
