/*
 * Writes the boundary consent list workbook from the site's Land rows. ConsentLists opens a
 * working copy of one of two program templates, chosen by item 119. The current layout fills
 * "同意書一覧表" through a PagedSheet, one line per parcel or one per co-owner, and then writes one flat
 * row per place on "DB". The old layout walks parcels in location-and-owner order and starts a new
 * sheet, copied from "oaz", whenever Land columns 3 to 5 change. LocationSheet paginates those
 * parcels and merges their lot cells. Both paths end in finishDocument; any exception is reported
 * and the call returns false.
 */
#include "reports/witness/consent_lists.h"
#include "reports/common/start_checks.h"

#include <algorithm>
#include <optional>

#include "data/orders.h"
#include "excel/workbook.h"
#include "reports/common/cell_values.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/common/place_walk.h"
#include "reports/engine/report_working_copy.h"
#include "text/co_owner_text.h"
#include "text/place_forms.h"
#include "text/shared_messages.h"
#include "text/vbstring.h"

namespace zamru::reports {

namespace {

// Thirty lines per printed page. This serves as the PagedSheet page height in both layouts and as
// the cap on one parcel block in the old layout.
constexpr int kPageLines = 30;

// --- current layout: "同意書一覧表" (page rows 2..31 under the heading) and "DB" ---

// Columns A to F of a parcel line: ward, 大字, 字, lot, the branch's sign and number.
void writeLocation(ExcelContext& excel, const Site& site, int sheetRow, int row) {
  const std::string ward = site.land(row, 3).asText();
  // When "区" is found (position above 0), only the text before it is written; otherwise the ward
  // goes in whole.
  const int ku = text::find(ward, "区");
  excel.setCell(sheetRow, 1, ku > 0 ? text::left(ward, ku - 1) : ward);
  const text::OazaNames names = text::StripOazaWords(site.land(row, 5).asText(), site.land(row, 6).asText());
  const std::string county = site.land(row, 4).asText();
  // With a county in Land column 4, column B gets the county joined to the raw column 5. Without
  // one, it gets the 大字 as StripOazaWords leaves it.
  excel.setCell(sheetRow, 2, county.empty() ? names.oaza : county + site.land(row, 5).asText());
  excel.setCell(sheetRow, 3, names.aza);
  excel.setCell(sheetRow, 4, JoinedColumns(site.landTable, row, 7, 8));
  // The branch is stored with its separator, which the list prints in a column of its own.
  const std::string branch = site.land(row, 9).asText();
  // The branch keeps its separator, so mid(branch, 2) drops the first character. A branch "-3"
  // prints "-" in E and "3" in F; an empty branch leaves both cells blank.
  excel.setCell(sheetRow, 5, branch.empty() ? "" : "-");
  excel.setCell(sheetRow, 6, text::mid(branch, 2));
}

void writeList(ExcelContext& excel, const Site& site) {
  excel.selectSheet("同意書一覧表");
  excel.showProgress("同意書一覧表を作成中");
  // List lines start at sheet row 2, thirty to a page.
  PagedSheet pages(excel, 2, kPageLines);
  ForEachPlace(excel, site, [&](int row) {
    if (pages.needsPage(kPageLines)) pages.openPage();
    writeLocation(excel, site, pages.row(pages.line), row);
    WriteValue(excel, pages.row(pages.line), 8, site.land(row, 26));
    // Land columns 48 to 51 land in sheet columns 9 to 12 (c - 39).
    for (int c = 48; c <= 51; ++c) WriteValue(excel, pages.row(pages.line), c - 39, site.land(row, c));
    const CoOwnerGroup* group = CoOwnerGroupOf(site, site.land(row, Site::kColCoOwnerGroup));
    if (!group) {
      // A parcel without a co-owner group is a single line holding the owner from Land column 32.
      // The line only advances here, and the return ends this place.
      excel.setCell(pages.row(pages.line++), 7, site.land(row, 32).asText());
      return;
    }
    // The first member is written on the same line as columns 8 to 12, since pages.line has not
    // yet moved. Each member line repeats the location so that a page break never leaves a member
    // without it.
    for (int j = group->first; j <= group->last; ++j) {
      if (pages.needsPage(kPageLines)) pages.openPage();
      writeLocation(excel, site, pages.row(pages.line), row);
      excel.setCell(pages.row(pages.line++), 7,
                    site.coOwners(j, 5).asText() + " (" + text::shareText(site.coOwners(j, 3).asText()) + ")");
    }
  });
  pages.finish();
}

void writeDataSheet(ExcelContext& excel, const Site& site, const SettingsItems& items) {
  excel.selectSheet("DB");
  excel.showProgress("DBを作成中");
  // Item 108 set to 1 widens column D from Land columns 4–5 to 4–6, adding the 字.
  const bool withAza = items.integer(108) == 1;
  int sheetRow = 1;
  ForEachPlace(excel, site, [&](int row) {
    // The row is raised before writing, so the first place goes to row 2, below the heading. This
    // sheet is never paged.
    ++sheetRow;
    const std::string image = site.land(row, 46).asText();
    if (!image.empty()) excel.setCell(sheetRow, 3, image + ".tif");
    excel.setCell(sheetRow, 4, JoinedColumns(site.landTable, row, 4, withAza ? 6 : 5));
    excel.setCell(sheetRow, 5, JoinedColumns(site.landTable, row, 7, 9));
    excel.setCell(sheetRow, 6, EraText(site.land(row, 27)));
    WriteValue(excel, sheetRow, 7, site.land(row, 28));
    WriteValue(excel, sheetRow, 8, site.land(row, 47));
  });
  excel.selectTopLeft();
}

// On an all-space string, find_first_not_of gives npos and the erase leaves the string empty.
std::string trimLeft(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

// --- old layout: one sheet per location, copied from "oaz" before "dmy" ---

// Writes the parcels of one location sheet, block by block. A block is as high as its
// owner lines or Land column 20, whichever is more; a block taller than a page is cut to
// one page, and owner lines beyond a page continue on the next with the lot repeated, so
// that no merged lot cell ever straddles a page break.
class LocationSheet {
 public:
  LocationSheet(ExcelContext& excel, const Site& site) : excel_(excel), site_(site), pages_(excel, 4, kPageLines) {}

  void writeParcel(int row) {
    const int wanted = static_cast<int>(site_.land(row, 20).numericValue());
    // Land column 20 is clamped to 0..30. A block asking for 40 lines gets one page's worth.
    const int height = std::clamp(wanted, 0, kPageLines);
    if ((height != 0 && pages_.line + height - 1 > kPageLines) || pages_.needsPage(kPageLines)) pages_.openPage();
    std::vector<std::string> owners;
    if (const CoOwnerGroup* group = CoOwnerGroupOf(site_, site_.land(row, Site::kColCoOwnerGroup))) {
      for (int j = group->first; j <= group->last; ++j) owners.push_back(site_.coOwners(j, 5).asText());
    } else {
      owners.push_back(site_.land(row, 32).asText());
    }
    const std::string lot = trimLeft(JoinedColumns(site_.landTable, row, 7, 9));
    // Example: height 2 with three co-owners gives 3 lines; height 5 with one owner gives 5 lines,
    // four of them with blank owner cells.
    const int lines = std::max(height, static_cast<int>(owners.size()));
    int segmentStart = pages_.line;
    excel_.setCell(pages_.row(pages_.line), 2, lot);
    for (int k = 0; k < lines; ++k) {
      if (pages_.line > kPageLines) {
        mergeLot(segmentStart, kPageLines);
        pages_.openPage();
        segmentStart = pages_.line;
        excel_.setCell(pages_.row(pages_.line), 2, lot);
      }
      if (k < static_cast<int>(owners.size())) excel_.setCell(pages_.row(pages_.line), 3, owners[static_cast<size_t>(k)]);
      ++pages_.line;
    }
    mergeLot(segmentStart, pages_.line - 1);
  }

  void finish() { pages_.finish(); }

 private:
  void mergeLot(int firstLine, int lastLine) {
    // A single-line segment needs no merge.
    if (lastLine <= firstLine) return;
    excel_.mergeRange("B" + std::to_string(pages_.row(firstLine)) + ":B" + std::to_string(pages_.row(lastLine)));
  }

  ExcelContext& excel_;
  const Site& site_;
  PagedSheet pages_;
};

void writeOldLayout(ExcelContext& excel, const Site& site, const SettingsItems& items) {
  excel.showProgress("名寄せ中");
  // order is indexed from 1 to landCount; each entry is mapped back to its Land row by LandRowOf.
  const KeyList order = LocationOwnerOrderOf(site);
  excel.showProgress("境界確認同意書一覧表を出力中");
  std::optional<LocationSheet> sheet;
  std::string previous;
  // Existing sheet names, plus each new one appended below, keep LocationSheetName from reusing a
  // name.
  std::vector<std::string> names = excel.workbook().sheetNames();
  for (int i = 1; i <= site.landCount; ++i) {
    excel.showRecordNumber(i, site.landCount);
    const int row = LandRowOf(site, order[i], kLocationOwnerOrderRowAt);
    const std::string location = JoinedColumns(site.landTable, row, 3, 5);
    // A location that comes back after a different one starts a further sheet, whose name gets a
    // numbered suffix.
    if (!sheet || location != previous) {
      if (sheet) sheet->finish();
      const std::string name = LocationSheetName(location, names);
      names.push_back(name);
      excel.workbook().copySheet("oaz", "dmy", name);
      excel.selectSheet(name);
      excel.setCell(2, 2, location);
      excel.setRightFooter(items.text(99));  // the engine doubles a literal "&"
      // emplace replaces the previous writer, so paging restarts at row 4 of the new sheet.
      sheet.emplace(excel, site);
      previous = location;
    }
    sheet->writeParcel(row);
  }
  if (sheet) sheet->finish();
  // The two layout sheets are removed after every copy is made, and also when no Land row produced
  // a sheet.
  excel.deleteSheet("oaz");
  excel.deleteSheet("dmy");
}

}  // namespace

std::string LocationSheetName(std::string_view location, const std::vector<std::string>& taken) {
  static const std::pair<char, const char*> kForbidden[] = {{':', "："}, {'\\', "＼"}, {'/', "／"}, {'?', "？"},
                                                            {'*', "＊"}, {'[', "［"}, {']', "］"}, {'\'', "’"}};
  std::string base;
  for (char c : location) {
    const auto* f = std::find_if(std::begin(kForbidden), std::end(kForbidden), [c](const auto& p) { return p.first == c; });
    base += f != std::end(kForbidden) ? std::string(f->second) : std::string(1, c);
  }
  if (base.empty()) base = "所在なし";
  constexpr int kMaxName = 31;
  auto isTaken = [&](const std::string& name) {
    return std::any_of(taken.begin(), taken.end(), [&](const std::string& t) { return text::compare(t, name) == 0; });
  };
  std::string name = text::left(base, kMaxName);
  // Example: if the 31-character cut is taken, "(2)" (three characters) is tried on the base cut
  // to 28, then "(3)", and so on until text::compare finds no match.
  for (int n = 2; isTaken(name); ++n) {
    const std::string suffix = "(" + std::to_string(n) + ")";
    name = text::left(base, kMaxName - text::len(suffix)) + suffix;
  }
  return name;
}

bool ConsentLists(ExcelContext& excel, const Site& site, const SettingsItems& items) {
  if (!HasDataOrWarn(excel.host(), site)) return false;
  excel.startBatch(items);
  // Item 119 set to 1 selects the old per-location layout and its template.
  const bool oldLayout = items.integer(119) == 1;
  try {
    excel.openWorkingCopy(programTemplate(oldLayout ? "\\旧他ORG.xls" : "\\他ORG.xls"), "\\ORGCOPY.xls");
    if (oldLayout) {
      writeOldLayout(excel, site, items);
    } else {
      writeList(excel, site);
      writeDataSheet(excel, site, items);
    }
    excel.finishDocument();
    return true;
  } catch (const std::exception& e) {
    reportGeneratorFailure(excel, e);
    return false;
  }
}

}  // namespace zamru::reports
