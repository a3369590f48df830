/*
 * Draws the inheritance relationship chart. For each chosen person, a copy of the template's first
 * page block is pasted below that block and filled with a title cell and text boxes; the block
 * itself is deleted at the end. ReadChartLayout reads the box positions from the layout sheet
 * while OpenUserTemplate opens the template. drawPerson places the boxes through ChartPage, which
 * gives every box the same height, font, outline, orientation and page row. WriteInheritanceChart
 * refuses before any workbook is opened when the template setting or the person list is empty.
 */
#include "reports/owners/inheritance_chart.h"

#include "data/heirs.h"
#include "reports/common/cell_values.h"
#include "reports/common/person_lookup.h"
#include "reports/owners/owner_selection.h"
#include "text/kanji_numeral.h"
#include "text/shared_messages.h"

namespace zamru::reports {

namespace {

constexpr int kColName = 1, kColBirth = 3, kColDeath = 4, kColAddress = 6, kColRegisteredAddress = 7;
constexpr int kHeirColName = 2, kHeirColBirth = 3, kHeirColDeath = 4, kHeirColRelation = 5, kHeirColAddress = 6;
// The deceased's, the name and the first member's boxes; the others are C13 wide.
constexpr double kNarrowBox = 50, kBoxHeight = 200;
// Vertical boxes run leftwards until one would start this near the sheet's left edge.
constexpr double kLeftLimit = 50;
// Horizontal boxes run downwards until one would start this near the page's foot.
constexpr double kFootMargin = 100;
// A relationship chart is drawn without frames: the boxes have no outline.
constexpr const char* kBoxOutline = "";

// Each particular goes on its own line, and dates are written through EraText.
std::string deceasedText(const Site& site, int p) {
  return "死亡時住所　" + PersonCell(site, p, kColAddress).asText() + "\n登記簿住所　" +
         PersonCell(site, p, kColRegisteredAddress).asText() + "　\n生年月日　　" + EraText(PersonCell(site, p, kColBirth)) +
         "\n死亡年月日　" + EraText(PersonCell(site, p, kColDeath)) + "\n";
}

std::string memberText(const Site& site, int h) {
  std::string text = site.heirs(h, kHeirColRelation).asText() + "　" + site.heirs(h, kHeirColName).asText() +
                     "\n　　　出生　" + EraText(site.heirs(h, kHeirColBirth)) + "\n";
  const Cell& death = site.heirs(h, kHeirColDeath);
  // A living member shows an address; a deceased member shows the death date instead.
  if (death.isEmpty()) text += "　　　住所 " + site.heirs(h, kHeirColAddress).asText() + "　\n";
  else text += "　　　死亡 " + EraText(death) + "\n";
  return text;
}

class ChartPage {
 public:
  ChartPage(ExcelContext& excel, const ChartLayout& layout, int pageFirstRow)
      : xl_(excel), l_(layout), firstRow_(pageFirstRow) {}

  void box(double left, double top, double width, const std::string& text, bool convert = true) {
    TextBoxShape shape;
    shape.left = left;
    shape.top = top;
    shape.width = width;
    shape.height = kBoxHeight;
    // In vertical text, numerals are converted to kanji unless convert is false, as it is for the
    // name box.
    shape.text = convert && l_.vertical() ? text::verticalTextNumerals(text) : text;
    shape.vertical = l_.vertical();
    shape.font = "ＭＳ 明朝";
    shape.size = l_.fontSize;
    shape.autoSize = true;
    shape.outlineRgb = kBoxOutline;
    // topRow ties each box to the first row of its page, so the positions read from the layout are
    // measured within the page.
    shape.topRow = firstRow_;
    xl_.addTextBox(shape);
  }

 private:
  ExcelContext& xl_;
  const ChartLayout& l_;
  int firstRow_;
};

void drawPerson(ExcelContext& excel, const Site& site, const ChartLayout& l, int person, int page) {
  // Pages are numbered from 1 by WriteInheritanceChart. With 40 rows a page, page 1 starts at row
  // 41, and a title row of 2 lands in sheet row 42.
  const int firstRow = page * l.pageRows + 1;
  const std::string name = PersonCell(site, person, kColName).asText();
  // The title is written only when both its row and its column are positive.
  if (l.titleRow > 0 && l.titleCol > 0)
    excel.setCell(firstRow - 1 + l.titleRow, l.titleCol, "被相続人　" + name + "　に関する相続関係説明図");
  ChartPage chart(excel, l, firstRow);
  chart.box(l.deceasedLeft, l.deceasedTop, kNarrowBox, deceasedText(site, person));
  // In vertical text the name box sits nameOffset points to the right of the first member; in
  // horizontal text it sits the same distance above, which ReadChartLayout keeps from rising above
  // the page.
  if (l.vertical()) chart.box(l.firstLeft + l.nameOffset, l.firstTop, kNarrowBox, "被相続人　" + name, false);
  else chart.box(l.firstLeft, l.firstTop - l.nameOffset, kNarrowBox, "被相続人　" + name, false);

  const std::vector<int> groups = HeirGroupsOf(site, person);
  // Without an heir group, the page keeps only the title, the deceased's box and the name box.
  if (groups.empty()) return;
  // Only the first group containing the person is drawn; any further groups get no boxes.
  const HeirGroup& g = site.heirGroups[groups.front()];
  chart.box(l.firstLeft, l.firstTop, kNarrowBox, memberText(site, g.first));
  double left = l.secondLeft, top = l.secondTop;
  bool wrapped = false;
  for (int h = g.first + 1; h <= g.last; ++h) {
    // The members continue once from (C14, C15); a second wrap would put boxes on the
    // first ones.
    const bool full = l.vertical() ? left < kLeftLimit : top > l.pageHeight - kFootMargin;
    // Example, vertical, with secondLeft 400 and pitch 60: boxes go at 400, 340 … 100. The next
    // left, 40, is under 50, so the rest start at (C14, C15) and run to the right by the pitch.
    // Horizontal boxes step down by the pitch both before and after the wrap.
    if (full && !wrapped) {
      left = l.wrapLeft;
      top = l.wrapTop;
      wrapped = true;
    }
    chart.box(left, top, l.pitch, memberText(site, h));
    if (!l.vertical()) top += l.pitch;
    else if (wrapped) left += l.pitch;
    else left -= l.pitch;
  }
}

}  // namespace

ChartLayout ReadChartLayout(LayoutSheet& sheet) {
  ChartLayout l;
  // Rows 2 to 17 of column C are read in the order of the ChartLayout fields.
  l.pageRows = sheet.height(2);
  l.titleRow = sheet.number(3);
  l.titleCol = sheet.number(4);
  l.pageHeight = sheet.number(5);
  l.deceasedLeft = sheet.number(6);
  l.deceasedTop = sheet.number(7);
  l.firstLeft = sheet.number(8);
  l.firstTop = sheet.number(9);
  l.nameOffset = sheet.number(10);
  l.secondLeft = sheet.number(11);
  l.secondTop = sheet.number(12);
  l.pitch = sheet.number(13);
  l.wrapLeft = sheet.number(14);
  l.wrapTop = sheet.number(15);
  l.fontSize = sheet.number(16);
  l.orientation = sheet.number(17);
  sheet.requireRow(3, l.titleRow, l.pageRows);
  sheet.requireColumn(4, l.titleCol);
  if (l.pageHeight < 1) sheet.fault(5, "1ページの高さ（ポイント）が 1 以上ではありません。");
  // A pitch below 1 would stack the members on one spot or move them backwards.
  if (l.pitch < 1) sheet.fault(13, "2人目からの枠の幅（ポイント）が 1 以上ではありません。");
  if (l.fontSize < 1) sheet.fault(16, "文字の大きさ（ポイント）が 1 以上ではありません。");
  // Applies to horizontal text only: firstTop minus nameOffset must not be negative. A first
  // member at 30 with an offset of 40 would put the name box at -10.
  if (!l.vertical() && l.nameOffset > l.firstTop) sheet.fault(10, "横書きの被相続人の枠がページの上にはみ出します。");
  return l;
}

std::vector<int> ChartPersons(const Site& site, const DocumentChoices& window) {
  // SZKDialog always sets persons, so an empty selection stays empty and is refused in
  // WriteInheritanceChart.
  return window.persons ? *window.persons : PersonsWithInheritanceKey(site);
}

bool WriteInheritanceChart(ExcelContext& excel, const Site& site, const SettingsItems& items,
                           const DocumentChoices& window) {
  excel.startBatch(items);
  const std::vector<int> persons = ChartPersons(site, window);
  Host& host = excel.host();
  if (items.text(kChartTemplate.item).empty()) {
    host.message(MessageIcon::Warning, std::string(text::kConfirmTitle), std::string(kNoTemplateMessage));
    return false;
  }
  if (persons.empty()) {
    host.message(MessageIcon::Warning, std::string(text::kConfirmTitle), kNoChartPersonMessage);
    return false;
  }
  // opened records whether the template and its layout were accepted, which runReport's result
  // alone does not show.
  bool opened = false;
  const bool ran = runReport(excel, [&] {
    excel.showProgress("相続関係説明図を出力中！");
    ChartLayout layout;
    opened = OpenUserTemplate(excel, items, kChartTemplate, [&](LayoutSheet& s) { layout = ReadChartLayout(s); });
    if (!opened) {
      host.setStatus(1, "");
      return;
    }
    // For example, 40 rows a page gives "1:40".
    const std::string block = "1:" + std::to_string(layout.pageRows);
    // The block is copied once and pasted for every person, so each page starts as a copy of the
    // template's first page.
    excel.copyRows(block);
    int page = 0;
    long n = 0;
    for (int person : persons) {
      excel.showRecordNumber(++n, static_cast<long>(persons.size()));
      ++page;
      excel.pasteAtRow(page * layout.pageRows + 1);
      drawPerson(excel, site, layout, person, page);
      host.progress(n, static_cast<long>(persons.size()));
    }
    // Deleting the template block leaves only the pasted pages, with the first person's page now
    // at the top.
    excel.deleteRows(block);
    excel.selectTopLeft();
    excel.finishDocument();
  });
  return ran && opened;
}

}  // namespace zamru::reports
