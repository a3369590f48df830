#include "data/detail_settings.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace zamru {

namespace {

struct DetailRow {
  int row;
  std::initializer_list<int> items;  // the first is the item the row belongs to, the others copies
};

const DetailRow kDetailRows[] = {
    {2, {39, 92, 60}},  // survey date, also the rights-holder survey's date
    {3, {43, 93}},      // surveyor, also the rights-holder survey's surveyor
    {4, {50}}, {5, {51}}, {6, {52}},  // prefecture list settings
    {7, {70}},
    {12, {4}},    // legal affairs bureau of the ministry list
    {13, {5}}, {14, {11}}, {15, {6}}, {16, {7}},  // ministry land-record fields
    {17, {8}},    // land-survey name of the confirmation sentence
    {18, {124}},  // title of the land survey table
};

// A date cell stays a date: readers see the text it shows ("2024/05/01"), and the settings
// file keeps it as a date (#2024-05-01#), as the old program's file did.
SettingsItems::Item itemOf(const Cell& cell) {
  switch (cell.kind) {
    case Cell::Kind::Empty: return std::monostate{};
    case Cell::Kind::Number: return cell.number;
    case Cell::Kind::Text: return cell.asText();
    case Cell::Kind::Date: return DateItem{cell.number};
  }
  return std::monostate{};
}

}  // namespace

bool ApplyDetailSettings(const excel::WorkbookView& book, SettingsItems& settings) {
  const excel::SheetView* sheet = book.sheet(kDetailSettingsSheet);
  if (!sheet) return false;
  // Read every row before setting anything, so that a sheet that fails half-way
  // leaves the items as they were.
  std::vector<SettingsItems::Item> values;
  for (const DetailRow& d : kDetailRows) values.push_back(itemOf(sheet->cell(d.row, 2)));
  size_t i = 0;
  for (const DetailRow& d : kDetailRows) {
    for (int item : d.items) settings.set(item, values[i]);
    ++i;
  }
  return true;
}

}  // namespace zamru
