#pragma once
// The one list of documents: the main window, `zamru-cli make --list` and the tests all
// enumerate it. Documents of one batch share a working copy and are produced together.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/site.h"
#include "reports/document_choices.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports {

// Produces the chosen documents of one batch (their ids, in registry order) into one
// workbook; false when the run was refused or failed (the host has been told why).
// `window` carries the window state the documents read (witness date, municipality, …).
using BatchGenerator = std::function<bool(ExcelContext& excel, const Site& site, const SettingsItems& items,
                                          const std::vector<std::string>& ids, const DocumentChoices& window)>;

struct DocumentEntry {
  std::string id;        // short ASCII id for the command line ("land-survey")
  std::string caption;   // the check box caption ("土地調査表")
  std::string tab;       // the main window's tab ("共通")
  std::string checkBox;  // the check box ("Chk1")
  std::string batch;     // entries with the same batch run as one generator call
  BatchGenerator generate;
};

const std::vector<DocumentEntry>& DocumentRegistry();
// By id or by caption; nullptr when unknown.
const DocumentEntry* FindDocument(std::string_view idOrCaption);

// Runs the chosen documents, each batch once with all its chosen documents, batches in
// registry order. True when every batch produced its workbook.
bool MakeDocuments(ExcelContext& excel, const Site& site, const SettingsItems& items,
                   const std::vector<const DocumentEntry*>& chosen, const DocumentChoices& window = {});

}  // namespace zamru::reports
