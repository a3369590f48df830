/*
 * Builds the rights-holder workbook from a working copy of "権利調査ORG.xls". A holder is any PERSON
 * row whose column 10 contains item 96's text. The list (chk11) and the survey (chk12) are each
 * written only when chosen, and the sheets left unused are dropped at finish. The list pages 25
 * lines and adds, under each deceased holder, one line for a presumed heir. SurveyWriter gives
 * each holder a page block in the old or the new layout (item 97), continuing onto sub-numbered
 * pages when the first heir group's members outrun rows 8 to 15. Fixed cells go in before the
 * first page opens.
 */
#include "reports/witness/rights_holders.h"
#include "reports/common/start_checks.h"

#include <functional>
#include <vector>

#include "data/heirs.h"
#include "reports/common/cell_values.h"
#include "reports/common/paged_sheet.h"
#include "reports/engine/report_working_copy.h"
#include "text/shared_messages.h"

namespace zamru::reports {

namespace {

// Each document has two sheet variants; unusedSheets names the variant not written, plus both of a
// document not chosen.
constexpr const char* kListSheet = "権利者一覧表";
constexpr const char* kListSheetN1 = "一覧N-1";
constexpr const char* kSurveySheet = "権利者調査表";
constexpr const char* kOldSurveySheet = "旧権利者調査票";

constexpr int kListLines = 25;
// Heir members fill template rows 8 to 15, eight to a survey page.
constexpr int kFirstMemberRow = 8;
constexpr int kLastMemberRow = 15;

// An organisation is a person with PERSON column 12 filled.
bool isOrganisation(const Site& site, int p) { return !site.persons(p, 12).isEmpty(); }
bool isDeceased(const Cell& death) { return !death.isEmpty(); }

// Date of birth, and below it the date of death of one who has died.
std::string lifeDates(const Cell& birth, const Cell& death) {
  std::string s = EraText(birth);
  if (isDeceased(death)) s += "\n" + EraText(death);
  return s;
}

// Holders keep PERSON order; indexes run from 1 to personCount.
std::vector<int> rightsHolders(const Site& site, const SettingsItems& items) {
  std::vector<int> holders;
  for (int p = 1; p <= site.personCount; ++p)
    if (IsRightsHolder(site, items, p)) holders.push_back(p);
  return holders;
}

// --- the list ---

void writeList(ExcelContext& excel, const Site& site, const SettingsItems& items, const std::vector<int>& holders) {
  // Item 128 selects the N-1 list. It starts at row 4, one row higher, moves the birth and death
  // columns one to the right, and places the heading cells elsewhere.
  const bool n1 = items.integer(128) == 1;
  const int firstRow = n1 ? 4 : 5;
  const int shift = n1 ? 1 : 0;
  excel.showProgress("権利者確認調書一覧表を出力中");
  excel.selectSheet(n1 ? kListSheetN1 : kListSheet);
  excel.setCell(2, n1 ? 4 : 5, EraText(ItemCell(items, 92)));
  excel.setCell(n1 ? 2 : 3, n1 ? 6 : 5, items.text(93));
  PagedSheet pages(excel, firstRow, kListLines);
  // Opens a page when the current one is full, then returns the sheet row and advances the line.
  auto nextLine = [&] {
    if (pages.needsPage(kListLines)) pages.openPage();
    return pages.row(pages.line++);
  };
  for (size_t i = 0; i < holders.size(); ++i) {
    const int p = holders[i];
    excel.showRecordNumber(p);
    excel.host().progress(static_cast<long>(i + 1), static_cast<long>(holders.size()));
    int row = nextLine();
    excel.setCell(row, 2, site.persons(p, 6).asText());
    excel.setCell(row, 3, site.persons(p, 1).asText());
    excel.setCell(row, 4 + shift, EraText(site.persons(p, 3)));
    const Cell& death = site.persons(p, 4);
    // Column 5 holds either the death date with "死亡" or, for a living organisation, columns 13 and
    // 12 on two lines.
    if (isDeceased(death)) excel.setCell(row, 5 + shift, EraText(death) + " 死亡");
    else if (isOrganisation(site, p))
      excel.setCell(row, 5 + shift, site.persons(p, 13).asText() + "\n " + site.persons(p, 12).asText());
    // The heir line appears only for a deceased holder who has a presumed heir; a heir index of 0
    // means none.
    if (!isDeceased(death)) continue;
    const int heir = PresumedHeirInAnyGroup(site, p);
    if (heir == 0) continue;
    row = nextLine();
    excel.setCell(row, 2, site.heirs(heir, 6).asText());
    excel.setCell(row, 3, site.heirs(heir, 2).asText());
    excel.setCell(row, 4 + shift, EraText(site.heirs(heir, 3)));
    excel.setCell(row, 5 + shift, "上記" + site.heirs(heir, kHeirColStatus).asText());
  }
  pages.finish();
}

// --- the survey: a page per holder, continued while the heir group fills member rows ---

struct SurveyLayout {
  const char* sheet;
  int firstRow, rows;  // the page block
  bool newLayout;
};

class SurveyWriter {
 public:
  SurveyWriter(ExcelContext& excel, const Site& site, const SettingsItems& items, const SurveyLayout& layout)
      : excel_(excel), site_(site), items_(items), layout_(layout), pages_(excel, layout.firstRow, layout.rows),
        withDomicile_(items.integer(94) == 1), numbered_(items.integer(95) == 1) {}

  // The cells every page carries, written into the template block before it is copied.
  void writeFixedCells() {
    const std::string surveyDate = EraText(ItemCell(items_, 92));
    if (layout_.newLayout) {
      excel_.setCell(1, 2, items_.text(127));
      excel_.setCell(3, 4, surveyDate);
      excel_.setCell(3, 8, items_.text(93));
      if (!withDomicile_) {
        excel_.setCell(5, 3, "登記名義人の住所");
        excel_.setCell(7, 8, "相続人の住所");
      }
    } else {
      excel_.setCell(2, 7, surveyDate);
      excel_.setCell(2, 9, items_.text(93));
    }
  }

  // Example: ten members give page "3-1" holding eight and page "3-2" holding two. The first page
  // is renumbered once it overflows, and the last page is marked as an attachment. With eight or
  // fewer members the number stays plain.
  void writeHolder(int p, int number) {
    int sub = 0;
    openPage(p, number, sub);
    const std::vector<int> groups = HeirGroupsOf(site_, p);
    // Organisations and holders without heir groups get their one page only. Of several groups,
    // only the first is listed.
    if (groups.empty() || isOrganisation(site_, p)) return;
    const HeirGroup& group = site_.heirGroups[groups.front()];
    int memberRow = kFirstMemberRow;
    for (int h = group.first; h <= group.last; ++h) {
      if (memberRow > kLastMemberRow) {
        if (sub == 0) sub = 1;
        writeNumber(number, sub);
        markAttachment();
        openPage(p, number, ++sub);
        memberRow = kFirstMemberRow;
      }
      writeMember(memberRow++, h);
    }
    markAttachment();
  }

  void finish() { pages_.finish(); }

 private:
  // The sheet row of row k of the current page, k counted as on the template's page.
  int row(int k) const { return pages_.row(k - layout_.firstRow + 1); }
  void set(int k, int col, const std::string& value) { excel_.setCell(row(k), col, value); }

  // Every page, continuations included, repeats the number and the holder.
  void openPage(int p, int number, int sub) {
    pages_.openPage();
    writeNumber(number, sub);
    writePerson(p);
  }

  void writeNumber(int number, int sub) {
    // Numbers appear only when item 95 is 1. The text is "n" or "n-sub", in column 11, row 3 (new
    // layout) or row 2 (old).
    if (!numbered_) return;
    const std::string text = sub == 0 ? std::to_string(number) : std::to_string(number) + "-" + std::to_string(sub);
    set(layout_.newLayout ? 3 : 2, 11, text);
  }

  // "別 紙": the members are listed on the attached pages.
  void markAttachment() {
    // The old layout carries no attachment mark.
    if (layout_.newLayout) set(6, 11, "別 紙");
  }

  std::string withSecondLine(const std::string& address, const Cell& second) const {
    // With item 94 set, the second cell follows the address on a new line.
    return withDomicile_ ? address + "\n" + second.asText() : address;
  }

  void writePerson(int p) {
    const Cell& birth = site_.persons(p, 3);
    if (layout_.newLayout) {
      set(4, 11, lifeDates(birth, site_.persons(p, 4)));
      // In the new layout an organisation goes to rows 20 to 23 instead of the name rows 4 and 5.
      if (isOrganisation(site_, p)) {
        set(20, 5, site_.persons(p, 1).asText());
        set(21, 5, site_.persons(p, 6).asText());
        set(22, 5, site_.persons(p, 13).asText() + "  " + site_.persons(p, 12).asText());
        set(23, 5, site_.persons(p, 14).asText());
      } else {
        set(4, 5, site_.persons(p, 1).asText());
        set(5, 5, withSecondLine(site_.persons(p, 6).asText(), site_.persons(p, 7)));
      }
      return;
    }
    set(3, 4, site_.persons(p, 6).asText());
    std::string name = site_.persons(p, 1).asText();
    // In the old layout the birth date sits under the name in the same cell.
    if (!birth.isEmpty()) name += "\n" + EraText(birth);
    set(4, 4, name);
    set(5, 4, site_.persons(p, 7).asText());
    set(5, 9, site_.persons(p, 14).asText());
    set(6, 9, site_.persons(p, 13).asText() + "  " + site_.persons(p, 12).asText());
  }

  void writeMember(int k, int h) {
    const std::string dates = lifeDates(site_.heirs(h, 3), site_.heirs(h, 4));
    if (layout_.newLayout) {
      set(k, 3, site_.heirs(h, 2).asText());
      set(k, 5, dates);
      set(k, 7, site_.heirs(h, 5).asText());
      set(k, 8, withSecondLine(site_.heirs(h, 6).asText(), site_.heirs(h, 7)));
      return;
    }
    set(k, 2, site_.heirs(h, 2).asText());
    set(k, 3, dates);
    set(k, 4, site_.heirs(h, 5).asText());
    set(k, 5, site_.heirs(h, 6).asText());
    set(k, 6, site_.heirs(h, 7).asText());
    set(k, 9, site_.heirs(h, 8).asText());
    set(k, 10, site_.heirs(h, kHeirColStatus).asText());
    set(k, 11, site_.heirs(h, 10).asText());
  }

  ExcelContext& excel_;
  const Site& site_;
  const SettingsItems& items_;
  SurveyLayout layout_;
  PagedSheet pages_;
  bool withDomicile_;
  bool numbered_;
};

void writeSurvey(ExcelContext& excel, const Site& site, const SettingsItems& items, const std::vector<int>& holders) {
  const bool old = items.integer(97) == 1;
  // Old layout: the old survey sheet, pages of 15 rows from row 1. New layout: pages of 24 rows
  // from row 3.
  const SurveyLayout layout = old ? SurveyLayout{kOldSurveySheet, 1, 15, false} : SurveyLayout{kSurveySheet, 3, 24, true};
  excel.showProgress("権利者調査表を出力中");
  excel.selectSheet(layout.sheet);
  SurveyWriter writer(excel, site, items, layout);
  // Must run before the first writeHolder, while the cursor is still on the template block.
  writer.writeFixedCells();
  for (size_t i = 0; i < holders.size(); ++i) {
    excel.showRecordNumber(holders[i]);
    excel.host().progress(static_cast<long>(i + 1), static_cast<long>(holders.size()));
    // The holder's number is their 1-based place in the list, not their PERSON index.
    writer.writeHolder(holders[i], static_cast<int>(i + 1));
  }
  writer.finish();
}

std::vector<std::string> unusedSheets(const SettingsItems& items, const RightsHolderChoices& choices) {
  std::vector<std::string> unused;
  const bool n1 = items.integer(128) == 1, old = items.integer(97) == 1;
  // Example: with chk11 set and item 128 not 1, only "一覧N-1" is dropped from the list pair.
  if (!choices.chk11 || n1) unused.push_back(kListSheet);
  if (!choices.chk11 || !n1) unused.push_back(kListSheetN1);
  if (!choices.chk12 || old) unused.push_back(kSurveySheet);
  if (!choices.chk12 || !old) unused.push_back(kOldSurveySheet);
  return unused;
}

}  // namespace

bool IsRightsHolder(const Site& site, const SettingsItems& items, int p) {
  const std::string rights = site.persons(p, 10).asText();
  // Column 10 must be non-empty and contain item 96's text somewhere in it.
  return !rights.empty() && rights.find(items.text(96)) != std::string::npos;
}

bool RightsHolderDocuments(ExcelContext& excel, const Site& site, const SettingsItems& items,
                           const RightsHolderChoices& choices) {
  Host& host = excel.host();
  if (!HasDataOrWarn(excel.host(), site)) return false;
  // At least one of the two documents must be chosen.
  if (!AnyChosenOrWarn(host, choices.chk11 || choices.chk12)) return false;
  excel.startBatch(items);
  try {
    excel.openWorkingCopy(programTemplate("\\権利調査ORG.xls"), "\\権利調査.xls");
    const std::vector<int> holders = rightsHolders(site, items);
    if (choices.chk11) writeList(excel, site, items, holders);
    if (choices.chk12) writeSurvey(excel, site, items, holders);
    // The sheets not written are passed so that the finished workbook leaves them out.
    excel.finishDocument(unusedSheets(items, choices));
    return true;
  } catch (const std::exception& e) {
    // A failure anywhere after the batch starts is reported, and no workbook is counted as
    // produced.
    reportGeneratorFailure(excel, e);
    return false;
  }
}

}  // namespace zamru::reports
