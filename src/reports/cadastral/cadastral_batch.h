#pragma once
// The cadastral batch (the "EXCEL" button of the tab "地籍"): the ticked sheets of the
// cadastral workbook written into one working copy of "地籍ORG.xlsx", then the Article 14
// workbook of its own.
#include <string>
#include <vector>

#include "data/site.h"
#include "reports/document_choices.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

// Template sheets the run does not produce (deleted by name, so a template whose sheets
// were reordered stays safe).
std::vector<std::string> UnusedCadastralSheets(const DocumentChoices& choices);

// `WriteCadastralWorkbook`: the ticked sheets of Chktsk(0..11) in index order, then
// "共有者表"; a failure goes to the shared error report. True when the workbook was made.
bool WriteCadastralWorkbook(ExcelContext& excel, const Site& site, const SettingsItems& items,
                            const DocumentChoices& choices);

// `RunCadastralBatch`: refuses without data or without a ticked box, writes the workbook
// when any of Chktsk(0..11) is ticked and then, unless that failed, the Article 14 survey.
bool RunCadastralBatch(ExcelContext& excel, const Site& site, const SettingsItems& items,
                       const DocumentChoices& choices);

}  // namespace zamru::reports
