#include "reports/witness/request_letters.h"

#include <algorithm>
#include <array>
#include <vector>

#include "reports/common/cell_values.h"
#include "reports/common/key_fields.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "text/date_reading.h"
#include "text/shared_messages.h"
#include "text/vbstring.h"

namespace zamru::reports {

namespace {

// Cells C3..C7 of the layout sheet: name, date, time, first parcel, other parcels.
enum Slot { kName, kDate, kTime, kFirstParcel, kOtherParcels, kSlotCount };

struct RequestLayout {
  int height = 0;  // E, rows of one letter; 1 writes a plain list, one row per letter
  std::array<LayoutSlot, kSlotCount> slots{};
};

RequestLayout readLayout(LayoutSheet& sheet) {
  RequestLayout layout;
  layout.height = sheet.height(2);
  for (int s = 0; s < kSlotCount; ++s) {
    layout.slots[s] = sheet.slot(3 + s);
    sheet.requireSlot(3 + s, layout.slots[s], layout.height);
  }
  return layout;
}

// One invitation: an addressee of one parcel at its witness time.
struct Invitation {
  std::string key;  // owner (4), kind (1), co-owner (4), time (5), Land row (4)
  int owner = 0;    // PersonIndex of the parcel's owner, 0 when not in PERSON
  char kind = ' ';  // ' ' the owner of record, 'P' a co-owner in PERSON, 'C' one who is not
  int coOwner = 0;  // PersonIndex ('P') or CoOwners row ('C')
  int row = 0;
  // Entries with the same letter key share one letter. An owner who is not in PERSON has
  // no number to group by: each of their parcels is a letter of its own, addressed by the
  // registered name.
  std::string letterKey() const { return owner == 0 && kind == ' ' ? key : key.substr(0, 14); }
};

constexpr int kTimeWidth = 5;

std::vector<Invitation> buildInvitations(const Site& site, std::string_view witnessDate) {
  std::vector<Invitation> list;
  for (int i = 1; i <= site.landCount; ++i) {
    const int row = LandRowOf(site, site.ownerOrder[i], kOwnerOrderRowAt);
    if (!IsOnWitnessDay(site.land(row, Site::kColWitnessDate), witnessDate)) continue;
    const int owner = OwnerOf(site, site.landTable, row);
    // The time keeps its five places whatever it holds, so that it never shifts the row.
    const std::string tail = FixedText(FormatIfDate(site.land(row, Site::kColWitnessTime), "hh:nn"), kTimeWidth) +
                             FixedNumber(row, 4);
    list.push_back({FixedNumber(owner, 4) + "     " + tail, owner, ' ', 0, row});
    const CoOwnerGroup* group = CoOwnerGroupOf(site, site.land(row, Site::kColCoOwnerGroup));
    if (!group) continue;
    // The group's first member is the owner of record, already invited above.
    for (int j = group->first + 1; j <= group->last; ++j) {
      const int person = PersonIndexIn(site, site.coOwners(j, 2));
      const char kind = person > 0 ? 'P' : 'C';
      const int number = person > 0 ? person : j;
      list.push_back({FixedNumber(owner, 4) + kind + FixedNumber(number, 4) + tail, owner, kind, number, row});
    }
  }
  std::sort(list.begin(), list.end(), [](const Invitation& a, const Invitation& b) { return text::less(a.key, b.key); });
  return list;
}

std::string addresseeName(const Site& site, const Invitation& v) {
  switch (v.kind) {
    case 'P': return site.persons(v.coOwner, 1).asText();
    case 'C': return site.coOwners(v.coOwner, 5).asText();
    default: return v.owner > 0 ? site.persons(v.owner, 1).asText() : site.land(v.row, 32).asText();
  }
}

std::string trimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The lot and its branch as a letter reads it: "101番地", or "102番1" for branch "-1".
std::string lotText(const Site& site, int row) {
  const std::string branch = site.land(row, 9).asText();
  const std::string lot = site.land(row, 7).asText() + site.land(row, 8).asText();
  return branch.empty() ? lot + "番地" : lot + "番" + text::mid(branch, 2);
}

// A further parcel of the letter, with as much of its location as differs from the first.
std::string otherParcelText(const Site& site, int first, int row) {
  std::string out;
  // The municipality with its ward and county (columns 2 to 4).
  const bool otherTown = JoinedColumns(site.landTable, row, 2, 4) != JoinedColumns(site.landTable, first, 2, 4);
  if (otherTown) out += JoinedColumns(site.landTable, row, 2, 4);
  const bool otherOaza = otherTown || site.land(row, 5).asText() != site.land(first, 5).asText();
  if (otherOaza) out += site.land(row, 5).asText();
  if (otherOaza || site.land(row, 6).asText() != site.land(first, 6).asText()) out += site.land(row, 6).asText();
  return out + lotText(site, row) + "  ";
}

std::string timeText(const Cell& time) { return time.isEmpty() ? std::string() : FormatIfDate(time, "AMPM h時nn分"); }

void writeLetters(ExcelContext& excel, const Site& site, const RequestLayout& layout, const std::vector<Invitation>& list) {
  const bool listMode = layout.height == 1;
  PagedSheet letters(excel, 1, layout.height);
  int n = 0;
  auto put = [&](Slot s, const std::string& value) {
    const LayoutSlot& slot = layout.slots[s];
    if (!slot.on()) return;
    excel.setCell(listMode ? n + slot.row : letters.row(slot.row), slot.col, value);
  };
  for (size_t i = 0; i < list.size();) {
    const Invitation& first = list[i];
    excel.showRecordNumber(static_cast<long>(i + 1), static_cast<long>(list.size()));
    ++n;
    // The whole block, its last row with its height and page break included, so that
    // every letter lies on its own printed page like the template's.
    if (!listMode) letters.openPage();
    std::string name = trimRight(addresseeName(site, first));
    if (!listMode) name += " 様";
    put(kName, name);
    put(kDate, FormatIfDate(site.land(first.row, Site::kColWitnessDate), "ggge年m月d日(aaa)"));
    put(kTime, timeText(site.land(first.row, Site::kColWitnessTime)));
    put(kFirstParcel, JoinedColumns(site.landTable, first.row, 2, 6) + lotText(site, first.row));
    std::string others;
    const std::string key = first.letterKey();
    for (++i; i < list.size() && list[i].letterKey() == key; ++i) others += otherParcelText(site, first.row, list[i].row);
    if (!others.empty()) put(kOtherParcels, trimRight(others));
  }
  if (listMode) excel.selectTopLeft();
  else letters.finish();
}

}  // namespace

bool IsOnWitnessDay(const Cell& witnessDate, std::string_view chosen) {
  if (witnessDate.isEmpty() || chosen.empty()) return false;
  if (FormatIfDate(witnessDate, "") == chosen) return true;
  const auto day = text::dateValue(witnessDate);
  const auto wanted = text::readDate(chosen);
  return day && wanted && *day == *wanted;
}

bool WitnessRequestLetters(ExcelContext& excel, const Site& site, const SettingsItems& items,
                           const DocumentChoices& window) {
  Host& host = excel.host();
  const std::string title(text::kConfirmTitle);
  if (!site.hasData()) {
    host.message(MessageIcon::Warning, title, std::string(text::kNoDataMessage));
    return false;
  }
  if (window.witnessDate.empty()) {
    host.message(MessageIcon::Warning, title, std::string(kNoWitnessDateMessage));
    return false;
  }
  excel.startBatch(items);
  try {
    RequestLayout layout;
    if (!OpenUserTemplate(excel, items, kRequestLetterTemplate, [&](LayoutSheet& sheet) { layout = readLayout(sheet); }))
      return false;
    excel.showProgress("出力データ整理中... しばらくお待ち下さい。");
    const std::vector<Invitation> list = buildInvitations(site, window.witnessDate);
    excel.showProgress("立会依頼を出力中");
    writeLetters(excel, site, layout, list);
    excel.finishDocument();
    return true;
  } catch (const std::exception& e) {
    reportGeneratorFailure(excel, e);
    return false;
  }
}

}  // namespace zamru::reports
