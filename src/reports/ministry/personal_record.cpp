#include "reports/ministry/personal_record.h"
#include "reports/common/start_checks.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/heirs.h"
#include "reports/common/cell_values.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/engine/report_working_copy.h"
#include "text/co_owner_text.h"
#include "text/shared_messages.h"

namespace zamru::reports {

namespace {

constexpr int kRows = 34;
constexpr int kFirstLine = 14;
constexpr int kLastLine = 33;

// Whose page a parcel belongs on: a person of the table, or, for an owner of record not
// found in it, that owner's name.
struct Holder {
  // Zero marks a holder that is not in the person table, so name is used instead. The defaulted ==
  // compares both fields, so two unfound owners with the same name share one page.
  int person = 0;
  std::string name;
  bool operator==(const Holder&) const = default;
};

// One parcel of a holder: the Land row and, for a co-owner, the CoOwners row.
struct Holding {
  // A coOwnerRow of 0 means sole ownership, and writeHolding then takes the section 甲 entry from
  // the Land row.
  int landRow = 0;
  int coOwnerRow = 0;
};

struct Page {
  Holder holder;
  std::vector<Holding> holdings;
};

// Every owner in RegisterOwnerOrder with what each owns: the owner of record first, the
// further members of a co-ownership in their group's order.
std::vector<Page> pagesOf(const Site& site) {
  std::vector<Page> pages;
  // Searches the pages in order and appends a new Page only for a holder not seen yet. Pages
  // therefore keep the order of each holder's first parcel, and later parcels join the existing
  // page.
  const auto pageFor = [&](const Holder& h) -> Page& {
    auto it = std::find_if(pages.begin(), pages.end(), [&](const Page& p) { return p.holder == h; });
    if (it == pages.end()) it = pages.insert(pages.end(), Page{h, {}});
    return *it;
  };
  // Each row 1..landCount is taken through registerOwnerOrder. For a co-owned parcel, every member
  // from group->first to group->last gets a holding with its own co-owner row.
  for (int i = 1; i <= site.landCount; ++i) {
    const int r = LandRowOf(site, site.registerOwnerOrder[i], kRegisterOwnerOrderRowAt);
    if (const CoOwnerGroup* group = CoOwnerGroupOf(site, site.land(r, Site::kColCoOwnerGroup))) {
      for (int k = group->first; k <= group->last; ++k) {
        // A member found in the person table is keyed by index; otherwise the member is keyed by
        // the name in co-owner column 5.
        const int q = PersonIndexIn(site, site.coOwners(k, 2));
        pageFor(q > 0 ? Holder{q, {}} : Holder{0, site.coOwners(k, 5).asText()}).holdings.push_back({r, k});
      }
      // Skips the sole-owner path, so a co-owned parcel is listed only through its group members.
      continue;
    }
    const int o = OwnerOf(site, site.landTable, r);
    // The owner of record is found through OwnerOf; when it is not found, the holder falls back to
    // the name in Land column 32.
    pageFor(o > 0 ? Holder{o, {}} : Holder{0, site.land(r, 32).asText()}).holdings.push_back({r, 0});
  }
  return pages;
}

class PersonalRecord {
 public:
  PersonalRecord(ExcelContext& excel, const Site& site) : xl_(excel), site_(site), sheet_(excel, 1, kRows) {}

  void writePage(const Page& page) {
    sheet_.openPage(kFirstLine);
    writePerson(page.holder);
    for (const Holding& h : page.holdings) {
      if (sheet_.line > kLastLine) {
        // The parcels go on over the page under the same person.
        sheet_.continuePage(kFirstLine);
        xl_.clearRange("B" + std::to_string(sheet_.row(kFirstLine)) + ":K" + std::to_string(sheet_.row(kLastLine)));
      }
      writeHolding(h);
      ++sheet_.line;
    }
  }

  void finish() { sheet_.finish(); }

 private:
  // The string overload writes text as it stands; the Cell overload goes through WriteValue.
  void set(int line, int col, const std::string& v) { xl_.setCell(sheet_.row(line), col, v); }
  void set(int line, int col, const Cell& v) { WriteValue(xl_, sheet_.row(line), col, v); }

  void writePerson(const Holder& holder) {
    const int o = holder.person;
    // An unfound holder has only a name, so only row 4 column 3 is filled.
    if (o == 0) {
      set(4, 3, holder.name);
      return;
    }
    const auto person = [&](int c) -> const Cell& { return PersonCell(site_, o, c); };
    set(4, 3, person(1));
    set(4, 8, person(2));
    set(5, 3, person(6));
    // A company has its head office where a person has the family register.
    if (!person(7).isEmpty()) set(6, 3, person(7));
    else if (!person(14).isEmpty()) set(6, 3, "本店　" + person(14).asText());
    // Both dates are printed in the era form through EraText, and only when present.
    if (!person(3).isEmpty()) set(7, 3, EraText(person(3)));
    if (!person(4).isEmpty()) set(7, 8, EraText(person(4)));
    // The representative line goes into row 8 only when person column 12 is filled. A presumed
    // heir row found below overwrites row 8 with the heir line, so the heir line wins.
    if (!person(12).isEmpty()) set(8, 3, "代表者　" + person(13).asText() + "　" + person(12).asText());
    if (const int h = PresumedHeirRow(site_, o); h > 0) {
      set(8, 3, "被相続人 " + person(1).asText() + "　推定相続人");
      set(9, 3, site_.heirs(h, 6));
      set(10, 3, site_.heirs(h, 2));
      // The heir's date is written only when it is present, as EraText plus "生".
      if (!site_.heirs(h, 3).isEmpty()) set(10, 8, EraText(site_.heirs(h, 3)) + "　生");
    }
  }

  void writeHolding(const Holding& h) {
    const int r = h.landRow;
    const int line = sheet_.line;
    set(line, 2, JoinedColumns(site_.landTable, r, 2, 6));
    set(line, 3, JoinedColumns(site_.landTable, r, 7, 9));
    set(line, 4, site_.land(r, 11));
    set(line, 5, AreaText(site_.land(r, 12)));
    // The ownership entry of section 甲: the co-owner's own entry, else the parcel's.
    const bool co = h.coOwnerRow > 0;
    // Picks the co-owner's own entry columns 6 to 9 for a co-ownership, else Land columns 25 to
    // 28. The pairs are (25,6) date, (26,7) number, (27,8) and (28,9).
    const auto entry = [&](int landCol, int coCol) -> const Cell& {
      return co ? site_.coOwners(h.coOwnerRow, coCol) : site_.land(r, landCol);
    };
    set(line, 6, co ? text::shareText(site_.coOwners(h.coOwnerRow, 3).asText()) : std::string("単独"));
    set(line, 7, EraText(entry(25, 6)));
    // The number is wrapped as "第…号" only when the entry is non-empty.
    if (!entry(26, 7).isEmpty()) set(line, 8, "第" + entry(26, 7).asText() + "号");
    set(line, 9, EraText(entry(27, 8)));
    set(line, 10, entry(28, 9));
    std::string second = site_.land(r, 21).asText();
    // Joins Land columns 21 and 22 with "、". For example, "A" and "B" give "A、B", while an empty
    // 21 and "B" give "B" alone.
    if (!site_.land(r, 22).isEmpty()) second += (second.empty() ? "" : "、") + site_.land(r, 22).asText();
    set(line, 11, second);
  }

  ExcelContext& xl_;
  const Site& site_;
  PagedSheet sheet_;
};

}  // namespace

// The data check runs before the batch starts, so a refusal leaves no batch open. The share
// separator and other items are then set for this run before runReport.
bool WritePersonalRegisterRecord(ExcelContext& excel, const Site& site, const SettingsItems& items) {
  if (!HasDataOrWarn(excel.host(), site)) return false;
  excel.startBatch(items);
  return runReport(excel, [&] {
    excel.openWorkingCopy(programTemplate("\\調査表個人ORG.xls"), "\\記録調査表（個人）.xls");
    excel.showProgress("登記記録調査表（個人）を出力中");
    excel.selectSheet(kPersonalRecordSheet);
    PersonalRecord record(excel, site);
    // All pages are built up front, so the record counter knows their total.
    const std::vector<Page> pages = pagesOf(site);
    for (std::size_t i = 0; i < pages.size(); ++i) {
      excel.showRecordNumber(static_cast<long>(i + 1), static_cast<long>(pages.size()));
      record.writePage(pages[i]);
    }
    record.finish();
    excel.finishDocument();
  });
}

}  // namespace zamru::reports
