/*
 * Builds the witness list's entries and the texts that every kind prints. SelectedEntries walks
 * the site's owner order and keeps the parcels that match the date and time in items 81 and 82. It
 * packs each one into a fixed-width key whose field order depends on the kind, sorts the keys,
 * then parses the owner and row back out of them. The text helpers read items 80, 83 and 84 to
 * format the title and each line's date and time.
 */
#include "reports/register/witness_entries.h"

#include "reports/common/cell_values.h"
#include "reports/common/key_fields.h"
#include "reports/common/person_lookup.h"
#include "text/date_reading.h"
#include "text/vbstring.h"

namespace zamru::reports::witness {

namespace {

// These are the field widths of a sort key. The read-back offsets below are sums of them, so
// changing one width changes every key layout.
constexpr int kOwnerWidth = 9;  // PersonIndex (5) and CoOwnerGroupNo (4)
constexpr int kTimeWidth = 5;
constexpr int kDateWidth = 6;
constexpr int kRowWidth = 5;

// The comparison is on text: an empty item matches every parcel, and a filled one matches only a
// cell whose text is identical.
bool selected(const Site& site, int r, const SettingsItems& items) {
  const std::string date = items.text(81), time = items.text(82);
  return (date.empty() || date == site.land(r, Site::kColWitnessDate).asText()) &&
         (time.empty() || time == site.land(r, Site::kColWitnessTime).asText());
}

// t: the time in "hh:nn" when item 84 asks for it; text typed in its place keeps the
// field's width.
std::string timeField(const Cell& time, const SettingsItems& items) {
  // With item 84 off, every time field is blank. Kind 2 then sorts by row and then owner, and
  // kinds 0, 1 and 4 sort by owner and then row.
  if (items.integer(84) != 1 || time.isEmpty()) return std::string(kTimeWidth, ' ');
  return FixedText(FormatIfDate(time, "hh:nn"), kTimeWidth);
}

// Kind 3 sorts by real dates and times only; a note ("未定", "午前") sorts as blanks.
std::string dateOnlyField(const Cell& value, std::string_view pattern, int width) {
  if (!text::dateValue(value)) return std::string(static_cast<size_t>(width), ' ');
  return FixedText(FormatIfDate(value, pattern), width);
}

}  // namespace

std::vector<Entry> SelectedEntries(const Site& site, const SettingsItems& items, EntryOrder order) {
  KeyList keys;
  for (int i = 1; i <= site.landCount; ++i) {
    // ownerOrder is 1-based like the loop. LandRowOf gives each element's Land row, and the
    // element's first nine characters are the owner field.
    const std::string& ordered = site.ownerOrder[i];
    const int r = LandRowOf(site, ordered, kOwnerOrderRowAt);
    if (!selected(site, r, items)) continue;
    const std::string o = text::left(ordered, kOwnerWidth);
    const std::string row = FixedNumber(r, kRowWidth);
    const Cell& time = site.land(r, Site::kColWitnessTime);
    switch (order) {
      case EntryOrder::OwnerTimeRow: keys.push_back(o + timeField(time, items) + row); break;
      case EntryOrder::TimeRowOwner: keys.push_back(timeField(time, items) + row + o); break;
      case EntryOrder::DateTimeRowOwner:
        keys.push_back(dateOnlyField(site.land(r, Site::kColWitnessDate), "yymmdd", kDateWidth) +
                       dateOnlyField(time, "hh:nn", kTimeWidth) + row + o);
        break;
    }
  }
  // This sorts the whole 1-based list as plain text. That is why every field has a fixed width: in
  // text order, equal-width fields sort in field order.
  SortKeyList(keys, 1, keys.count());
  std::vector<Entry> entries;
  entries.reserve(static_cast<size_t>(keys.count()));
  for (int i = 1; i <= keys.count(); ++i) {
    const std::string& k = keys[i];
    Entry e;
    switch (order) {
      case EntryOrder::OwnerTimeRow:
        e.owner = text::left(k, kOwnerWidth);
        // text::mid is 1-based. For owner, time and row, the row field starts at 9 + 5 + 1 = 15
        // and runs five characters.
        e.row = std::stoi(text::mid(k, kOwnerWidth + kTimeWidth + 1, kRowWidth));
        break;
      case EntryOrder::TimeRowOwner:
        e.row = std::stoi(text::mid(k, kTimeWidth + 1, kRowWidth));
        e.owner = text::mid(k, kTimeWidth + kRowWidth + 1, kOwnerWidth);
        break;
      case EntryOrder::DateTimeRowOwner:
        e.row = std::stoi(text::mid(k, kDateWidth + kTimeWidth + 1, kRowWidth));
        e.owner = text::mid(k, kDateWidth + kTimeWidth + kRowWidth + 1, kOwnerWidth);
        break;
    }
    // The first five characters of the owner field are the PersonIndex. PersonIndexIn turns it
    // into ownerIndex, which callers read as 0 when the owner is not in the person table.
    e.ownerIndex = PersonIndexIn(site, Cell::fromNumber(std::stoi(text::left(e.owner, 5))));
    entries.push_back(std::move(e));
  }
  return entries;
}

bool FilterActive(const SettingsItems& items) { return !items.text(81).empty() || !items.text(82).empty(); }

std::string WitnessDateText(const Cell& date, const SettingsItems& items) {
  // The trailing spaces separate the date from a time appended after it in WitnessTitle and
  // LineDateTime.
  if (items.integer(83) == 1) return EraText(date) + "  ";
  return date.asText() + " ";
}

std::string WitnessTimeText(const Cell& time, const SettingsItems& items) {
  if (items.integer(84) == 1) return FormatIfDate(time, "AMPM h時nn分") + "～";
  return time.asText();
}

std::string WitnessTitle(const SettingsItems& items) {
  const std::string title = items.text(80);
  if (!FilterActive(items)) return title + "全員";
  std::string out = title + " ";
  // The filter texts are wrapped as text cells, so the title shows the date and time formatted
  // from what was typed, not from a parcel's cell.
  if (!items.text(81).empty()) out += WitnessDateText(Cell::fromText(items.text(81)), items);
  if (!items.text(82).empty()) out += WitnessTimeText(Cell::fromText(items.text(82)), items);
  return out;
}

std::string LineDateTime(const Site& site, int row, const SettingsItems& items) {
  std::string out;
  const Cell& date = site.land(row, Site::kColWitnessDate);
  const Cell& time = site.land(row, Site::kColWitnessTime);
  // A part already named in the title is left out of the line, and an empty cell adds nothing.
  if (items.text(81).empty() && !date.isEmpty()) out += WitnessDateText(date, items);
  if (items.text(82).empty() && !time.isEmpty()) out += WitnessTimeText(time, items);
  return out;
}

}  // namespace zamru::reports::witness
