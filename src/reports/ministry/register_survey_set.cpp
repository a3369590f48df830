/*
 * Writes four sheets of one working copy. The register survey table is written in ForEachPlace
 * order. The witness register, the consent letters and their contents are written in the
 * DrawingOwnerKeys order, which is computed once and shared by all three. Each sheet has its own
 * PagedSheet and opens a new page when its line range is full or when its grouping key changes:
 * district, drawingGroup or letterGroup. The consent contents number the letters by counting
 * letterGroup changes along the same key order as the letters.
 */
#include "reports/ministry/register_survey_set.h"
#include "reports/common/start_checks.h"

#include "reports/common/cell_values.h"
#include "reports/common/co_owner_text.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/common/place_walk.h"
#include "reports/engine/report_working_copy.h"
#include "reports/ministry/drawing_owner_key.h"
#include "text/place_forms.h"
#include "text/shared_messages.h"

namespace zamru::reports {

namespace {

// Takes Land columns 5 and 6 and splits them into oaza and aza through StripOazaWords.
text::OazaNames oazaNames(const Site& site, int r) {
  return text::StripOazaWords(site.land(r, 5).asText(), site.land(r, 6).asText());
}

// Walks the drawing order with record number and progress, as ForEachPlace walks places.
template <class Write>
void forEachDrawingKey(ExcelContext& excel, const std::vector<DrawingOwnerEntry>& keys, Write write) {
  // Shows record i+1 of keys.size() before writing each entry.
  for (size_t i = 0; i < keys.size(); ++i) {
    excel.showRecordNumber(static_cast<long>(i + 1), static_cast<long>(keys.size()));
    write(keys[i]);
  }
}

// 土地登記簿調査表: 17 rows a page, parcel lines 8 to 17, a new page for each district
// (Land columns 1 and 2).
class RegisterSurveyTable {
 public:
  static constexpr int kRows = 17, kFirstLine = 8, kLastLine = 17;
  RegisterSurveyTable(ExcelContext& excel, const Site& site) : xl_(excel), site_(site), sheet_(excel, 1, kRows) {}

  void writeParcel(int r) {
    const std::string district = JoinedColumns(site_.landTable, r, 1, 2);
    if (sheet_.needsPage(kLastLine) || district != district_) openPage(r);
    district_ = district;
    writeParcelFields(r);
    const CoOwnerGroup* group = CoOwnerGroupOf(site_, site_.land(r, Site::kColCoOwnerGroup));
    // A sole owner takes one line: column 10 from Land column 32 and column 12 from Land column
    // 31.
    if (!group) {
      set(10, site_.land(r, 32));
      set(12, site_.land(r, 31));
      ++sheet_.line;
      return;
    }
    // A co-ownership takes one line per member with that member's name and share and address. The
    // parcel fields stay on the first line only, unless a page break inside the group repeats them
    // at the top of the new page.
    for (int j = group->first; j <= group->last; ++j) {
      if (sheet_.needsPage(kLastLine)) {
        openPage(r);
        writeParcelFields(r);
      }
      xl_.setCell(sheet_.row(sheet_.line), 10, CoOwnerWithShare(site_, j, xl_.shareSeparator));
      set(12, site_.coOwners(j, 4));
      ++sheet_.line;
    }
  }
  void finish() { sheet_.finish(); }

 private:
  // Both overloads write to the current line, so callers must advance sheet_.line themselves.
  void set(int col, const Cell& v) { WriteValue(xl_, sheet_.row(sheet_.line), col, v); }
  void set(int col, const std::string& v) { xl_.setCell(sheet_.row(sheet_.line), col, v); }

  // Each page header in row 3 gets the 都道府県名 text from Land column 1 and the 市区町村名 text from Land
  // columns 2 to 3.
  void openPage(int r) {
    sheet_.openPage(kFirstLine);
    xl_.setCell(sheet_.row(3), 6, "都道府県名  " + site_.land(r, 1).asText());
    xl_.setCell(sheet_.row(3), 11, "市区町村名  " + JoinedColumns(site_.landTable, r, 2, 3));
  }

  // Writes the parcel's own columns 2 to 8 and 14 to 16 on the current line, without advancing it.
  void writeParcelFields(int r) {
    const text::OazaNames names = oazaNames(site_, r);
    set(2, site_.land(r, 29));
    set(3, names.oaza);
    set(4, names.aza);
    set(5, JoinedColumns(site_.landTable, r, 7, 9));
    set(7, site_.land(r, 11));
    set(8, AreaText(site_.land(r, 12)));
    set(14, site_.land(r, 28));
    set(15, EraText(site_.land(r, 27)));
    set(16, site_.land(r, 23));
  }

  ExcelContext& xl_;
  const Site& site_;
  PagedSheet sheet_;
  std::string district_;
};

// 立会整理簿: 18 rows a page, lines 8 to 17, a new page for each drawing.
void writeWitnessRegister(ExcelContext& xl, const Site& site, const std::vector<DrawingOwnerEntry>& keys) {
  PagedSheet sheet(xl, 1, 18);
  std::string_view drawing;
  forEachDrawingKey(xl, keys, [&](const DrawingOwnerEntry& e) {
    const int r = e.landRow;
    if (sheet.needsPage(17) || e.drawingGroup() != drawing) {
      sheet.openPage(8);
      xl.setCell(sheet.row(3), 6, "都道府県名  " + site.land(r, 1).asText());
      xl.setCell(sheet.row(3), 9, "市区町村名  " + JoinedColumns(site.landTable, r, 2, 3));
      // The whole drawing number is printed; pages group on its first 10 characters.
      xl.setCell(sheet.row(5), 2, "図面番号  " + site.land(r, Site::kColExtraction).asText());
    }
    drawing = e.drawingGroup();
    const int row = sheet.row(sheet.line);
    xl.setCell(row, 3, JoinedColumns(site.landTable, r, 5, 9));
    xl.setCell(row, 5, OwnerWithOthers(site, site.landTable, r));
    // Date and time on two lines of the cell; no line feed stands alone.
    std::string when = FormatIfDate(site.land(r, Site::kColWitnessDate), "m月d日");
    const std::string time = FormatIfDate(site.land(r, Site::kColWitnessTime), "h:nn");
    if (!when.empty() && !time.empty()) when += "\n";
    xl.setCell(row, 7, when + time);
    ++sheet.line;
  });
  sheet.finish();
}

// 承諾書: one letter per drawing, owner and co-ownership group; 8 parcel lines (18 to 25) a
// page, further pages of the same letter repeat the drawing number.
void writeConsentLetters(ExcelContext& xl, const Site& site, const SettingsItems& items,
                         const std::vector<DrawingOwnerEntry>& keys) {
  // When item 76 is 1, the owner columns 4 and 5 stay empty on every letter line.
  const bool pencil = items.integer(76) == 1;
  // A letter page is 32 rows. The extraction column is written into rows 28 and 30 of every page
  // opened, so continued pages repeat it.
  PagedSheet sheet(xl, 1, 32);
  std::string_view letter;
  forEachDrawingKey(xl, keys, [&](const DrawingOwnerEntry& e) {
    const int r = e.landRow;
    if (sheet.needsPage(25) || e.letterGroup() != letter) {
      sheet.openPage(18);
      WriteValue(xl, sheet.row(28), 6, site.land(r, Site::kColExtraction));
      WriteValue(xl, sheet.row(30), 6, site.land(r, Site::kColExtraction));
    }
    letter = e.letterGroup();
    const int row = sheet.row(sheet.line);
    xl.setCell(row, 2, oazaNames(site, r).oaza);
    xl.setCell(row, 3, JoinedColumns(site.landTable, r, 7, 9));
    if (!pencil) {
      WriteValue(xl, row, 4, PersonCell(site, OwnerOf(site, site.landTable, r), 6));
      xl.setCell(row, 5, OwnerWithOthers(site, site.landTable, r));
    }
    ++sheet.line;
  });
  sheet.finish();
}

// 境界承諾書目次: rows 1 and 2 stay at the top, 20 lines a page (rows 3 to 22), the letter
// number counting the letters of the consent sheet.
void writeConsentContents(ExcelContext& xl, const Site& site, const std::vector<DrawingOwnerEntry>& keys) {
  // The block starts at row 3, so rows 1 and 2 stay above it, with 20 lines per page.
  PagedSheet sheet(xl, 3, 20);
  std::string_view letter;
  int letterNumber = 0;
  forEachDrawingKey(xl, keys, [&](const DrawingOwnerEntry& e) {
    const int r = e.landRow;
    // Counts letter groups, and the zero test ensures the first entry gets number 1. For example,
    // groups A, A, B give 1, 1, 2, and a letter that spans two consent pages keeps one number.
    if (e.letterGroup() != letter || letterNumber == 0) ++letterNumber;
    letter = e.letterGroup();
    // A page opens only when the 20 lines are full; unlike the other sheets, a new letter does not
    // start a page.
    if (sheet.needsPage(20)) sheet.openPage(1);
    const int row = sheet.row(sheet.line);
    const text::OazaNames names = oazaNames(site, r);
    xl.setCell(row, 2, static_cast<double>(letterNumber));
    xl.setCell(row, 3, OwnerWithOthers(site, site.landTable, r));
    xl.setCell(row, 4, JoinedColumns(site.landTable, r, 2, 3));
    xl.setCell(row, 5, names.oaza);
    xl.setCell(row, 6, names.aza);
    xl.setCell(row, 7, JoinedColumns(site.landTable, r, 7, 9));
    WriteValue(xl, row, 8, site.land(r, 11));
    xl.setCell(row, 9, AreaText(site.land(r, 12)));
    WriteValue(xl, row, 10, PersonCell(site, OwnerOf(site, site.landTable, r), 6));
    WriteValue(xl, row, 11, site.land(r, 23));
    ++sheet.line;
  });
  sheet.finish();
}

}  // namespace

bool WriteMinistryRegisterSet(ExcelContext& excel, const Site& site, const SettingsItems& items) {
  if (!HasDataOrWarn(excel.host(), site)) return false;
  // The share separator of this run's item 1, not one left by an earlier document.
  excel.startBatch(items);
  return runReport(excel, [&] {
    excel.openWorkingCopy(programTemplate("\\国交省2ORG.xls"), "\\ORGCOPY2.xls");

    excel.showProgress("土地登記簿調査表を出力中");
    excel.selectSheet(kRegisterSurveySheet);
    RegisterSurveyTable table(excel, site);
    ForEachPlace(excel, site, [&](int r) { table.writeParcel(r); });
    table.finish();

    // The keys are computed once, after the survey table, and the three drawing-ordered sheets
    // share them.
    const std::vector<DrawingOwnerEntry> keys = DrawingOwnerKeys(site);
    excel.showProgress("立会整理簿");
    excel.selectSheet(kWitnessRegisterSheet);
    writeWitnessRegister(excel, site, keys);

    excel.showProgress("承諾書");
    excel.selectSheet(kConsentLetterSheet);
    writeConsentLetters(excel, site, items, keys);

    excel.showProgress("境界承諾書目次");
    excel.selectSheet(kConsentContentsSheet);
    writeConsentContents(excel, site, keys);

    excel.finishDocument();
  });
}

}  // namespace zamru::reports
