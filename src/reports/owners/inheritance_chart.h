#pragma once
// The inheritance relationship chart (相続関係説明図): for each chosen deceased owner one
// page of the user's chart template with the title, a box of the deceased's particulars,
// the name box and a box for every member of the first heir group with the owner's key.
// Boxes run vertically (numbers in kanji) unless the layout sheet asks for horizontal text.
#include <string>
#include <vector>

#include "data/site.h"
#include "reports/common/user_template.h"
#include "reports/document_choices.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

inline constexpr UserTemplateKind kChartTemplate{86, "\\相続関係図.xls", "相続関係説明図の雛形の設定条件が正しくありません。"};
inline constexpr const char* kNoChartPersonMessage = "出力する所有者行を選択して下さい。";

// Column C of the chart template's layout sheet (sheet 2), rows 2 to 21.
struct ChartLayout {
  int pageRows = 0;        // C2  E
  int titleRow = 0;        // C3  within the page
  int titleCol = 0;        // C4
  int pageHeight = 0;      // C5  D, points
  int deceasedLeft = 0;    // C6
  int deceasedTop = 0;     // C7  within the page
  int firstLeft = 0;       // C8  the group's first member
  int firstTop = 0;        // C9
  int nameOffset = 0;      // C10 the name box: right of the first member (vertical), above it (horizontal)
  int secondLeft = 0;      // C11
  int secondTop = 0;       // C12
  int pitch = 0;           // C13 width of the boxes from the second member on
  int wrapLeft = 0;        // C14 where the members continue after wrapping
  int wrapTop = 0;         // C15
  int fontSize = 0;        // C16
  int orientation = 0;     // C17 1 horizontal, anything else vertical
  bool vertical() const { return orientation != 1; }
};

ChartLayout ReadChartLayout(LayoutSheet& sheet);

// The persons the chart is drawn for: the grid selection, or every person with an
// InheritanceKey (the grid SS10) when none is given.
std::vector<int> ChartPersons(const Site& site, const DocumentChoices& window);

// Writes the chart into "相続関係図.xlsx" in the site folder from the template in item 86.
// Refuses (warning "確認") without a template, without a chosen person or with a layout
// sheet that cannot be used; false then and after a failure.
bool WriteInheritanceChart(ExcelContext& excel, const Site& site, const SettingsItems& items,
                           const DocumentChoices& window);

}  // namespace zamru::reports
