#pragma once
// Renders one sheet of a template source through libxlsxwriter.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <xlsxwriter.h>

#include "format_cache.h"
#include "style.h"
#include "textbox_parts.h"

namespace zamru::templates {

struct SheetContext {
  lxw_workbook* workbook;
  FormatCache& formats;
  const Style& base;
  const NamedStyles& named;
};

// Adds the sheet to the workbook and writes its layout, cells and print setup.
// Text boxes cannot be written by libxlsxwriter; they are returned for the package step.
std::vector<TextBox> writeSheet(const nlohmann::ordered_json& sheet, SheetContext& context, const std::string& where);

// The "print" section: paper, margins, scaling, print area and titles, page breaks,
// header and footer.
void applyPrintSetup(lxw_worksheet* ws, const nlohmann::ordered_json& print, const std::string& where);

}  // namespace zamru::templates
