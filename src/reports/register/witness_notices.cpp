// Kind 3 of the witness list, for the owners along an area boundary ("区域線"): a notice
// ("立会通知") to each owner for each inspection date and time, listing that owner's
// parcels, then one consultation consent form ("協議同意書") per parcel, two single-owner
// forms a page first, then the co-owned parcels, a page each with six co-owners a page.
#include <map>
#include <utility>

#include "reports/common/cell_values.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/register/witness_kinds.h"
#include "reports/register/witness_list.h"
#include "text/co_owner_text.h"
#include "text/place_forms.h"

namespace zamru::reports::witness {

namespace {

constexpr int kNoticeLines = 22;
constexpr int kNoticeParcels = 10;  // lines 11..20 of a notice
constexpr int kConsentLines = 24;   // two slips of 12 lines
constexpr int kSlipLines = 12;
constexpr int kOwnersPerSlip = 3;

// The location a notice or consent form shows: the 大字, and the 字 with item 108.
std::string locationOf(const Site& site, int r, const SettingsItems& items) {
  const text::OazaNames place = text::StripOazaWords(site.land(r, 5).asText(), site.land(r, 6).asText());
  return items.integer(108) == 1 ? place.oaza + place.aza : place.oaza;
}

// The remarks of a parcel: the restoration mark of Land column 48 (1: the boundary was
// restored, 2: it was restored in part) and "（共有地）" for co-owned land.
std::string remarksOf(const Site& site, int r) {
  std::string out;
  const int mark = static_cast<int>(site.land(r, 48).numericValue());
  if (mark == 1) out = "復元";
  else if (mark == 2) out = "一部復元を含む";
  if (CoOwnerGroupOf(site, site.land(r, Site::kColCoOwnerGroup))) out += "（共有地）";
  return out;
}

std::string dateAndTime(const Site& site, int r, const SettingsItems& items) {
  std::string out;
  const Cell& date = site.land(r, Site::kColWitnessDate);
  const Cell& time = site.land(r, Site::kColWitnessTime);
  if (!date.isEmpty()) out += WitnessDateText(date, items);
  if (!time.isEmpty()) out += WitnessTimeText(time, items);
  return out;
}

// Name and address of a person, or of the parcel's registered owner when the person is
// not in the person table.
std::pair<std::string, std::string> ownerOf(const Site& site, int person, int r) {
  if (person != 0) return {site.persons(person, 1).asText(), site.persons(person, 6).asText()};
  return {site.land(r, 32).asText(), site.land(r, 31).asText()};
}

void writeNotices(ExcelContext& xl, const Site& site, const SettingsItems& items, const std::vector<Entry>& entries) {
  xl.selectSheet(kWitnessSheetNotice);
  xl.setCell(4, 6, items.text(43));
  // One notice per owner and inspection date and time, in the order of the first parcel.
  std::vector<std::vector<const Entry*>> notices;
  std::map<std::string, size_t> noticeOf;
  for (const Entry& e : entries) {
    const std::string key = e.owner + "\t" + dateAndTime(site, e.row, items);
    auto [it, added] = noticeOf.try_emplace(key, notices.size());
    if (added) notices.emplace_back();
    notices[it->second].push_back(&e);
  }
  PagedSheet pages(xl, 6, kNoticeLines);
  long number = 0;
  for (const auto& notice : notices) {
    const Entry& first = *notice.front();
    for (size_t i = 0; i < notice.size(); ++i) {
      if (i % kNoticeParcels == 0) {
        pages.openPage();
        const auto [name, address] = ownerOf(site, first.ownerIndex, first.row);
        xl.setCell(pages.row(1), 2, address);
        xl.setCell(pages.row(2), 2, name + "　様");
        xl.setCell(pages.row(8), 3, dateAndTime(site, first.row, items));
        pages.line = 11;
      }
      const int r = notice[i]->row;
      xl.showRecordNumber(++number);
      const int row = pages.row(pages.line++);
      xl.setCell(row, 2, locationOf(site, r, items));
      xl.setCell(row, 4, JoinedColumns(site.landTable, r, 7, 9));
      WriteValue(xl, row, 5, site.land(r, 11));
      xl.setCell(row, 6, AreaText(site.land(r, 12)));
      xl.setCell(row, 7, remarksOf(site, r));
    }
  }
  pages.finish();
}

class ConsentForms {
 public:
  ConsentForms(ExcelContext& xl, const Site& site, const SettingsItems& items)
      : xl_(xl), site_(site), items_(items), pages_(xl, 12, kConsentLines) {}

  void single(const Entry& e) {
    if (pages_.needsPage(kSlipLines + 1)) pages_.openPage();
    const int slip = pages_.line;
    writeParcel(slip, e.row);
    const auto [name, address] = ownerOf(site_, e.ownerIndex, e.row);
    writeOwner(slip, 0, address, name, "");
    pages_.line += kSlipLines;
  }

  // Both slips of a page for one co-owned parcel, three co-owners each.
  void coOwned(const Entry& e, const CoOwnerGroup& group) {
    for (int q = group.first; q <= group.last; ++q) {
      const int k = (q - group.first) % (2 * kOwnersPerSlip);
      if (k == 0) {
        pages_.openPage();
        writeParcel(1, e.row);
        if (q + kOwnersPerSlip <= group.last) writeParcel(1 + kSlipLines, e.row);
      }
      const int slip = k < kOwnersPerSlip ? 1 : 1 + kSlipLines;
      const int person = PersonIndexIn(site_, site_.coOwners(q, 2));
      const auto [name, address] =
          person != 0 ? std::pair{site_.persons(person, 1).asText(), site_.persons(person, 6).asText()}
                      : std::pair{site_.coOwners(q, 5).asText(), site_.coOwners(q, 4).asText()};
      writeOwner(slip, k % kOwnersPerSlip, address, name, text::shareText(site_.coOwners(q, 3).asText()));
    }
    pages_.line = kConsentLines + 1;  // the next form starts on a fresh page
  }

  void finish() { pages_.finish(); }

 private:
  void writeParcel(int slip, int r) {
    const int row = pages_.row(slip + 2);
    xl_.setCell(row, 2, locationOf(site_, r, items_));
    xl_.setCell(row, 3, JoinedColumns(site_.landTable, r, 7, 9));
    WriteValue(xl_, row, 4, site_.land(r, 11));
    xl_.setCell(row, 5, AreaText(site_.land(r, 12)));
    xl_.setCell(row, 6, remarksOf(site_, r));
  }
  void writeOwner(int slip, int index, const std::string& address, const std::string& name, const std::string& share) {
    const int row = pages_.row(slip + 5 + 2 * index);
    xl_.setCell(row, 2, address);
    xl_.setCell(row, 4, name);
    xl_.setCell(row, 6, share);
  }

  ExcelContext& xl_;
  const Site& site_;
  const SettingsItems& items_;
  PagedSheet pages_;
};

void writeConsents(ExcelContext& xl, const Site& site, const SettingsItems& items, const std::vector<Entry>& entries,
                   const std::string& municipality) {
  xl.selectSheet(kWitnessSheetConsent);
  if (!municipality.empty()) xl.setCell(9, 2, municipality + "長　様");
  ConsentForms forms(xl, site, items);
  xl.showProgress("協議同意書を出力(単独) ");
  long number = 0;
  for (const Entry& e : entries) {
    if (CoOwnerGroupOf(site, site.land(e.row, Site::kColCoOwnerGroup))) continue;
    xl.showRecordNumber(++number);
    forms.single(e);
  }
  xl.showProgress("協議同意書を出力(複数) ");
  number = 0;
  for (const Entry& e : entries) {
    const CoOwnerGroup* group = CoOwnerGroupOf(site, site.land(e.row, Site::kColCoOwnerGroup));
    if (!group) continue;
    xl.showRecordNumber(++number);
    forms.coOwned(e, *group);
  }
  forms.finish();
}

}  // namespace

void WriteNoticesAndConsents(ExcelContext& excel, const Site& site, const SettingsItems& items,
                             const std::vector<Entry>& entries, const std::string& municipality) {
  writeNotices(excel, site, items, entries);
  writeConsents(excel, site, items, entries, municipality);
}

}  // namespace zamru::reports::witness
