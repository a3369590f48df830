/*
 * Writes a witness roll. Each land row gets one line in ForEachLandRow order with the owner's
 * data, the parcel's location, the neighbours before "*" and the witness date and time. With item
 * 3 set to 1, a co-owned parcel also gets one line for each further group member, numbered after
 * the parcel code. The NeighbourIndex is built before the working copy opens and is shared with
 * WritePitnessRoll by reference, so it must outlive the roll. Lines run on in 17-row pages below a
 * three-row title.
 */
#include "reports/ministry/witness_list_ministry.h"

#include "reports/common/cell_values.h"
#include "reports/common/neighbours.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/common/place_walk.h"
#include "reports/engine/report_working_copy.h"
#include "text/place_forms.h"
#include "text/shared_messages.h"

namespace zamru::reports {

namespace {

constexpr int kBlockFirstRow = 4;  // rows 1 to 3 are the title, printed on every page
// Each page holds 17 lines, and a page opens when all of them are used.
constexpr int kRows = 17;

class WitnessRoll {
 public:
  WitnessRoll(ExcelContext& excel, const Site& site, const SettingsItems& items, const std::string& municipality,
              const NeighbourIndex& index)
      : xl_(excel), site_(site), allCoOwners_(items.integer(3) == 1), municipality_(municipality), index_(index),
        sheet_(excel, kBlockFirstRow, kRows) {}

  // Neighbours are gathered only when Land column 29 holds a code. The location, time and
  // neighbour text are shared by the owner's line and every co-owner line.
  void writeParcel(int i) {
    const std::string code = site_.land(i, 29).asText();
    const std::string location = locationOf(site_.landTable, i, 3);
    const std::string when = witnessTime(i);
    const std::string adjoining = code.empty() ? std::string() : neighbourText(i);
    const int owner = OwnerOf(site_, site_.landTable, i);
    writeLine(code, PersonCell(site_, owner, 1), PersonCell(site_, owner, 2), PersonCell(site_, owner, 6), location,
              adjoining, when);
    if (!allCoOwners_) return;
    const CoOwnerGroup* group = CoOwnerGroupOf(site_, site_.land(i, Site::kColCoOwnerGroup));
    if (!group) return;
    int counter = 0;
    // Starts after group->first, because the owner's own line was already written. For example,
    // code "12" numbers the further members "12-1", "12-2" and so on.
    for (int j = group->first + 1; j <= group->last; ++j) {
      const std::string number = code + "-" + std::to_string(++counter);
      // A co-owner missing from the person table still attends: name and address come
      // from the co-owner row.
      if (const int q = PersonIndexIn(site_, site_.coOwners(j, 2)); q > 0)
        writeLine(number, site_.persons(q, 1), site_.persons(q, 2), site_.persons(q, 6), location, adjoining, when);
      else
        writeLine(number, site_.coOwners(j, 5), Cell{}, site_.coOwners(j, 4), location, adjoining, when);
    }
  }

  void finish() { sheet_.finish(); }

 private:
  void writeLine(const std::string& number, const Cell& name, const Cell& kana, const Cell& address,
                 const std::string& location, const std::string& adjoining, const std::string& when) {
    if (sheet_.needsPage(kRows)) sheet_.openPage();
    // Post-increment writes the current line and leaves the next one ready.
    const int r = sheet_.row(sheet_.line++);
    xl_.setCell(r, 1, number);
    WriteValue(xl_, r, 2, name);
    WriteValue(xl_, r, 3, kana);
    WriteValue(xl_, r, 4, address);
    xl_.setCell(r, 5, location);
    xl_.setCell(r, 9, when);
    xl_.setCell(r, 6, adjoining);
  }

  // Columns first..9 of the row; a parcel outside the target municipality with its
  // municipality (column 2) in front.
  std::string locationOf(const CellTable& table, int row, int first) const {
    // A parcel in the target municipality is joined from column first, typically 3, to 9; one
    // outside it is joined from column 2 to 9.
    const bool here = table.at(row, 2).asText() == municipality_;
    return JoinedColumns(table, row, here ? first : 2, 9);
  }

  // "m/d h:nn"; a note typed instead of a date or time ("未定", "午前") as it stands.
  std::string witnessTime(int i) const {
    const std::string date = FormatIfDate(site_.land(i, Site::kColWitnessDate), "m/d");
    const std::string time = FormatIfDate(site_.land(i, Site::kColWitnessTime), "h:nn");
    // With one part empty, the other stands alone: "5/3" plus nothing gives "5/3", while both give
    // "5/3 9:30".
    if (date.empty() || time.empty()) return date + time;
    return date + " " + time;
  }

  // The neighbours before "*", one a line: 大字 and 字 without those words and the lot,
  // with the municipality (columns 2 to 4) in front for one outside the target.
  std::string neighbourText(int i) const {
    std::string text;
    for (const std::string& code : ParseNeighbourList(site_.land(i, 30).asText()).before) {
      // A code that the index does not find returns 0 and is skipped. The "\n" separator only goes
      // between entries that are written.
      const int n = index_.find(code);
      if (n == 0) continue;
      const CellTable& all = site_.allLandTable;
      if (!text.empty()) text += "\n";
      // A neighbour outside the target municipality is prefixed with All-land columns 2 to 4.
      if (all.at(n, 2).asText() != municipality_) text += JoinedColumns(all, n, 2, 4);
      const text::OazaNames names = text::StripOazaWords(all.at(n, 5).asText(), all.at(n, 6).asText());
      text += names.oaza + names.aza + JoinedColumns(all, n, 7, 9);
    }
    return text;
  }

  ExcelContext& xl_;
  const Site& site_;
  bool allCoOwners_;
  std::string municipality_;
  const NeighbourIndex& index_;
  PagedSheet sheet_;
};

}  // namespace

bool WriteWitnessListMinistry(ExcelContext& excel, const Site& site, const SettingsItems& items,
                              const std::string& municipality) {
  // Refuses with the confirm warning when there are no land rows at all, before any batch starts.
  if (site.landCount < 1) {
    excel.host().message(MessageIcon::Warning, std::string(text::kConfirmTitle), std::string(text::kNoDataMessage));
    return false;
  }
  excel.startBatch(items);
  return runReport(excel, [&] {
    excel.showProgress("隣地情報収集中");
    // The index is built before the workbook is opened and is passed to the roll by reference.
    const NeighbourIndex index(site);
    excel.openWorkingCopy(programTemplate("\\立会人名簿ORG.xls"), "\\立会人名簿.xls");
    excel.selectSheet(1);
    WitnessRoll roll(excel, site, items, municipality, index);
    excel.showProgress("立会人名簿出力中");
    ForEachLandRow(excel, site, [&](int i) { roll.writeParcel(i); });
    roll.finish();
    excel.finishDocument();
  });
}

}  // namespace zamru::reports
