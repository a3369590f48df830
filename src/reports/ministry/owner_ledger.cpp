/*
 * Writes the owner ledger. After the data check it builds the ledger keys, reads the municipality
 * list from the program folder, opens a working copy and writes one line per key on its first
 * sheet. Each key gives a person, a land row and possibly a co-owner row. OwnerLedger turns these
 * into the owner's name, share, split address and postal code, followed by the parcel's place,
 * lot, category, area and split totals.
 */
#include "reports/ministry/owner_ledger.h"
#include "reports/common/start_checks.h"

#include "reports/common/cell_values.h"
#include "reports/common/owner_ledger_key.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/engine/program_folder.h"
#include "reports/engine/report_working_copy.h"
#include "text/address_parts.h"
#include "text/area_text.h"
#include "text/co_owner_text.h"
#include "text/number_format.h"
#include "text/postal_code.h"
#include "text/round_area.h"
#include "text/shared_messages.h"
#include "text/text_file.h"

namespace zamru::reports {

namespace {

constexpr int kFirstRow = 4;    // rows 1 to 3 are the title and the headings
constexpr int kLinesPerPage = 41;

// Rounds with roundArea to two places, then formats the value with two decimals.
std::string twoDecimals(double value) { return text::formatFixed(text::roundArea(value, 2, 1), 2); }

class OwnerLedger {
 public:
  OwnerLedger(ExcelContext& excel, const Site& site, const text::MunicipalityList& municipalities)
      : xl_(excel), site_(site), municipalities_(municipalities), sheet_(excel, kFirstRow, kLinesPerPage) {}

  void write(const KeyList& keys) {
    for (int i = 1; i <= keys.count(); ++i) {
      xl_.showRecordNumber(i, keys.count());
      if (sheet_.needsPage(kLinesPerPage)) sheet_.openPage(1);
      writeLine(ReadLedgerKey(keys[i]), sheet_.row(sheet_.line));
      ++sheet_.line;
    }
    sheet_.finish();
  }

 private:
  void writeLine(const LedgerEntry& l, int row) {
    // The key carries the person code as a number; a result of 0 from PersonIndexIn means the code
    // is not among the persons.
    const int p = PersonIndexIn(site_, Cell::fromNumber(l.person));
    const int r = l.row;
    // A co-owner whose code is not among the persons keeps the name and address the
    // register gives for them.
    const bool known = p != 0;
    WriteValue(xl_, row, 3, known ? PersonCell(site_, p, 1) : site_.coOwners(l.coOwnerRow, 5));
    WriteValue(xl_, row, 4, PersonCell(site_, p, 2));
    // Only co-owner lines carry a share, so a sole owner's line leaves column 5 empty.
    if (l.coOwnerRow) xl_.setCell(row, 5, text::shareText(site_.coOwners(l.coOwnerRow, 3).asText()));

    const std::string address = (known ? PersonCell(site_, p, 6) : site_.coOwners(l.coOwnerRow, 4)).asText();
    // The address is split against the municipality list into prefecture, municipality, town, 丁目
    // and the rest, in columns 7 to 11.
    const text::AddressParts parts = text::SplitAddress(address, municipalities_);
    xl_.setCell(row, 7, parts.prefecture);
    xl_.setCell(row, 8, parts.municipality);
    xl_.setCell(row, 9, parts.town);
    xl_.setCell(row, 10, parts.chome);
    xl_.setCell(row, 11, parts.rest);
    // The postal code is written as two parts around "-" only when SplitPostalCode accepts it;
    // otherwise columns 13 to 15 stay empty.
    if (const auto postal = text::SplitPostalCode(PersonCell(site_, p, 5).asText())) {
      xl_.setCell(row, 13, postal->first);
      xl_.setCell(row, 14, "-");
      xl_.setCell(row, 15, postal->second);
    }
    WriteValue(xl_, row, 16, PersonCell(site_, p, 8));

    WriteValue(xl_, row, 17, site_.land(r, 2));
    xl_.setCell(row, 18, JoinedColumns(site_.landTable, r, 3, 4));
    WriteValue(xl_, row, 19, site_.land(r, 5));
    xl_.setCell(row, 20, JoinedColumns(site_.landTable, r, 7, 8));
    const BranchParts branch = SplitBranch(site_.land(r, 9));
    xl_.setCell(row, 21, branch.sign);
    xl_.setCell(row, 22, branch.number);
    WriteValue(xl_, row, 23, site_.land(r, 11));
    xl_.setCell(row, 24, AreaText(site_.land(r, 12)));
    WriteValue(xl_, row, 25, site_.land(r, 19));
    writeSplitTotals(r, row);
    WriteValue(xl_, row, 46, site_.land(r, 21));
  }

  // The split parts' total and the remainders' total; a parcel split without stated
  // remainders has its remainder computed as the land survey table computes it.
  void writeSplitTotals(int r, int row) {
    const text::AreaBreakdown ab =
        text::areaBreakdown(site_.land(r, 15).asText(), site_.land(r, 16).asText(), site_.land(r, 17).asText(),
                            site_.land(r, 18).asText(), site_.land(r, 19).asText());
    // A lastPart of 0 means the parcel has no split parts, so columns 26 and 27 stay empty.
    if (ab.lastPart == 0) return;
    xl_.setCell(row, 26, twoDecimals(ab.partTotal));
    const double remainder =
        ab.remainderBySubtraction ? RemainderBySubtraction(site_.landTable, r, ab.partTotal) : ab.remainderTotal;
    // A remainder of zero or less is not printed.
    if (remainder > 0) xl_.setCell(row, 27, twoDecimals(remainder));
  }

  ExcelContext& xl_;
  const Site& site_;
  const text::MunicipalityList& municipalities_;
  PagedSheet sheet_;
};

text::MunicipalityList readMunicipalities() {
  try {
    return text::MunicipalityList::read(programFolder() / kMunicipalityListFile);
  } catch (const text::FileError& e) {
    throw TemplateError(e.what());
  }
}

}  // namespace

bool WriteOwnerLedger(ExcelContext& excel, const Site& site, const SettingsItems& items) {
  if (!HasDataOrWarn(excel.host(), site)) return false;
  excel.startBatch(items);
  return runReport(excel, [&] {
    excel.showProgress("名寄せ処理中です。");
    // The keys are built before any workbook is opened; the flag passed to OwnerLedgerKeys is true
    // when item 165 is 1.
    const KeyList keys = OwnerLedgerKeys(site, items.integer(165) == 1);
    excel.state = GeneratorState::OpeningCopy;  // a missing list is a fault of the program folder
    const text::MunicipalityList municipalities = readMunicipalities();
    excel.showProgress("一筆調査名寄帳を出力中");
    excel.openWorkingCopy(programTemplate("\\国_所有者一覧ORG.xls"), "\\所有者一覧表.xls");
    excel.selectSheet(1);
    // write closes the paging itself through sheet_.finish, before finishDocument runs.
    OwnerLedger(excel, site, municipalities).write(keys);
    excel.finishDocument();
  });
}

}  // namespace zamru::reports
