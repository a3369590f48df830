// References that follow moved rows and deleted sheets across the whole workbook.
#include <algorithm>

#include "excel/workbook.h"
#include "excel/workbook_view.h"
#include "excel/worksheet.h"

namespace zamru::excel {

std::vector<Worksheet*> Workbook::sheetsWithFormulas() {
  std::vector<Worksheet*> out;
  for (auto& e : sheets_) {
    if (!e.worksheet) continue;
    if (!e.loaded) {
      const auto raw = package_.read(e.part);
      // An unloaded sheet is loaded only when its raw bytes hold a formula element, with or
      // without a namespace prefix, or the word "formula" as in conditional formats and
      // validations; sheets already loaded are always included.
      if (raw.find("<f") == std::string::npos && raw.find(":f>") == std::string::npos && raw.find("formula") == std::string::npos) continue;
    }
    out.push_back(&load(e));
  }
  return out;
}

void Workbook::mapReferences(const RefMapper& mapper) {
  const auto sheets = sheetsWithFormulas();
  // The first pass only checks, so a refused shared or array formula throws before any sheet
  // changes; the second pass rewrites.
  for (auto* ws : sheets) ws->mapFormulas(mapper, true);
  for (auto* ws : sheets) ws->mapFormulas(mapper, false);

  auto names = definedNames();
  for (auto name : children(names, "definedName")) {
    const std::string text = name.text().get();
    const std::string_view n = name.attribute("name").value();
    const bool printArea = n == "_xlnm.Print_Area" || n == "_xlnm.Print_Titles";
    std::string mapped;
    bool any = false, keptAny = false;
    for (const auto& part : splitTopLevel(text, ',')) {
      bool deleted = false;
      auto m = mapFormulaRefs(part, "", mapper, &deleted);
      // A print area or title part whose area was deleted is dropped; when every part is dropped
      // the name itself is removed.
      if (deleted && printArea) {
        any = true;
        continue;
      }
      if (m != part) any = true;
      // The comma goes before every kept part but the first.
      mapped += (keptAny ? "," : "") + m;
      keptAny = true;
    }
    if (!any) continue;
    markWorkbookChanged();
    if (!keptAny) names.remove_child(name);
    else name.text().set(mapped.c_str());
  }
  if (names && !child(names, "definedName")) workbook_.document_element().remove_child(names);
}

}  // namespace zamru::excel
