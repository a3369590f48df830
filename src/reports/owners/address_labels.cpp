/*
 * Writes address labels and a mail-merge list into a working copy of the 宛名 template. LabelPersons
 * decides who is addressed, writeLabels lays the addressees out two to a row on the chosen stock
 * sheet, and writeList writes them one per row on the DB sheet. Both go through addresseeOf, so a
 * label and its list row name the same person or heir with the same honorific. Item 131 chooses
 * the stock both while writing and when finishing the document.
 */
#include "reports/owners/address_labels.h"

#include <algorithm>

#include "data/heirs.h"
#include "reports/common/cell_values.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/person_lookup.h"
#include "reports/engine/report_working_copy.h"
#include "reports/owners/owner_selection.h"
#include "text/postal_code.h"
#include "text/vbstring.h"
#include "text/width_fold.h"

namespace zamru::reports {

namespace {

// Person columns. A non-empty column 12 marks an organisation, which gets the 御中 honorific.
constexpr int kColName = 1, kColPostalCode = 5, kColAddress = 6, kColOrganisation = 12;
constexpr int kHeirColName = 2, kHeirColAddress = 6;
constexpr int kFirstLabelLine = 3, kLabelLines = 5;
// Sheet columns of the left and right label in a row.
constexpr int kLeftColumn = 2, kRightColumn = 5;

// Who a label goes to: the person, or the presumed heir of a deceased person. The heir's
// label keeps the person's postal code only when the heir lives at the person's address;
// a code of another address would misroute the mail, so the office fills it in.
struct Addressee {
  std::string name, address, postalCode, honorific;
  bool heir = false;
};

// With check1 off, every addressee gets 様. With it on, a person whose organisation column is
// filled gets 御中, even when the label goes to an heir.
Addressee addresseeOf(const Site& site, int person, bool check1) {
  Addressee a;
  const std::string ownAddress = PersonCell(site, person, kColAddress).asText();
  a.postalCode = PersonCell(site, person, kColPostalCode).asText();
  a.honorific = check1 && !PersonCell(site, person, kColOrganisation).isEmpty() ? "御中" : "様";
  // A non-zero heir number means the person has a presumed heir in some heir group; the heir's
  // name and address then replace the person's.
  if (const int h = PresumedHeirInAnyGroup(site, person)) {
    a.heir = true;
    a.name = site.heirs(h, kHeirColName).asText();
    a.address = site.heirs(h, kHeirColAddress).asText();
    // The comparison is of exact strings. Example: a person at address A with an heir also at A
    // keeps the postal code, while an heir at B, or at A written with different spacing, gets an
    // empty code.
    if (a.address != ownAddress) a.postalCode.clear();
  } else {
    a.name = PersonCell(site, person, kColName).asText();
    a.address = ownAddress;
  }
  return a;
}

// Removes only the first occurrence; a string that does not contain it comes back unchanged.
std::string withoutFirst(std::string s, std::string_view what) {
  if (const auto at = s.find(what); at != std::string::npos) s.erase(at, what.size());
  return s;
}

// Trims ASCII spaces only, not full-width ones. A string made only of spaces becomes empty.
std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

void writeLabels(ExcelContext& excel, const Site& site, const SettingsItems& items, const DocumentChoices& window,
                 const std::vector<int>& persons) {
  const LabelStock stock = LabelStockOf(items);
  excel.selectSheet(stock.sheet);
  if (!window.witnessDate.empty()) excel.setCell(2, 6, "立会日：" + EraText(Cell::fromText(window.witnessDate)));
  PagedSheet pages(excel, 1, stock.rowsPerPage);
  // Starting line at rowsPerPage makes the page test below true for the first person.
  pages.line = stock.rowsPerPage;  // the first label opens a page
  int column = kLeftColumn;
  long n = 0;
  for (int person : persons) {
    excel.showRecordNumber(++n, static_cast<long>(persons.size()));
    if (pages.line > stock.rowsPerPage - 3) {
      pages.openPage(kFirstLabelLine);
      column = kLeftColumn;
    }
    const int r = pages.row(pages.line);
    const Addressee a = addresseeOf(site, person, window.labelCheck1);
    // Within a label, the postal code goes on the first line and the address on the next. The name
    // and the honorific go on the fourth line, with the honorific two columns to the right.
    excel.setCell(r, column, "〒" + text::PostalCodeText(a.postalCode));
    excel.setCell(r + 1, column, a.address);
    excel.setCell(r + 3, column, a.name);
    excel.setCell(r + 3, column + 2, a.honorific);
    // Labels alternate left then right; line moves down one label height only after the right
    // label.
    if (column == kLeftColumn) {
      column = kRightColumn;
    } else {
      column = kLeftColumn;
      pages.line += kLabelLines;
    }
  }
  pages.finish();
}

void writeList(ExcelContext& excel, const Site& site, const DocumentChoices& window, const std::vector<int>& persons) {
  excel.showProgress("宛名DBを出力中");
  excel.selectSheet(kLabelListSheet);
  int row = 2;
  long n = 0;
  for (int person : persons) {
    excel.showRecordNumber(++n, static_cast<long>(persons.size()));
    const Addressee a = addresseeOf(site, person, window.labelCheck1);
    const auto postal = text::SplitPostalCode(a.postalCode);
    // A code that SplitPostalCode recognises is written as its two parts with no separator.
    // Otherwise only the first hyphen is removed, and an empty code stays empty.
    excel.setCell(row, 3, postal ? postal->first + postal->second : withoutFirst(a.postalCode, "-"));
    // Heir rows always get 様, their address as written and the presumed-heir status in column 5.
    // Owner rows get the name trimmed and without its first full-width space, the chosen
    // honorific, and a half-width address.
    if (a.heir) {
      excel.setCell(row, 1, a.name);
      excel.setCell(row, 2, "様");
      excel.setCell(row, 4, a.address);
      excel.setCell(row, 5, kPresumedHeirStatus);
    } else {
      excel.setCell(row, 1, withoutFirst(trimmed(a.name), "　"));
      excel.setCell(row, 2, a.honorific);
      excel.setCell(row, 4, text::toHalfWidth(a.address));
    }
    ++row;
  }
  excel.selectTopLeft();
}

}  // namespace

std::vector<int> LabelPersons(const Site& site, const DocumentChoices& window) {
  // A persons list that is present wins even when it is empty.
  if (window.persons) return *window.persons;
  // Without a list, the witness date picks the owners, including co-owners when labelCheck2 is
  // set. With neither, every person from 1 to personCount is addressed, and nobody when the count
  // is negative.
  if (!window.witnessDate.empty()) return OwnersWitnessedOn(site, window.witnessDate, window.labelCheck2);
  std::vector<int> all(static_cast<size_t>(std::max(site.personCount, 0)));
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i) + 1;
  return all;
}

LabelStock LabelStockOf(const SettingsItems& items) {
  // Item 131 set to 0 gives twelve labels on a 34-row page; any other value gives fourteen on 39
  // rows.
  return items.integer(131) == 0 ? LabelStock{kLabelSheet12, 34} : LabelStock{kLabelSheet14, 39};
}

bool WriteAddressLabels(ExcelContext& excel, const Site& site, const SettingsItems& items,
                        const DocumentChoices& window) {
  excel.startBatch(items);
  return runReport(excel, [&] {
    excel.openWorkingCopy(programTemplate("\\宛名ORG.xls"), "\\ORGCOPY.xls");
    excel.showProgress("宛名ラベルを出力中");
    const std::vector<int> persons = LabelPersons(site, window);
    writeLabels(excel, site, items, window, persons);
    writeList(excel, site, window, persons);
    // finishDocument receives the sheet that is not used: 宛名14 when 宛名12 is chosen, and the
    // reverse.
    const bool twelve = LabelStockOf(items).sheet == std::string_view(kLabelSheet12);
    excel.finishDocument({twelve ? kLabelSheet14 : kLabelSheet12});
  });
}

}  // namespace zamru::reports
