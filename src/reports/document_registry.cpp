#include "reports/document_registry.h"

#include <algorithm>

#include "reports/owners/address_labels.h"
#include "reports/owners/inheritance_chart.h"
#include "reports/register/common_batch.h"

namespace zamru::reports {

namespace {

bool chosen(const std::vector<std::string>& ids, const char* id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool commonBatch(reports::ExcelContext& excel, const Site& site, const SettingsItems& items,
                 const std::vector<std::string>& ids, const DocumentChoices&) {
  CommonBatchChoices choices;
  choices.chk1 = chosen(ids, "land-survey");
  return RunCommonBatch(excel, site, items, choices);
}

bool addressLabels(reports::ExcelContext& excel, const Site& site, const SettingsItems& items,
                   const std::vector<std::string>&, const DocumentChoices& window) {
  return WriteAddressLabels(excel, site, items, window);
}

bool inheritanceChart(reports::ExcelContext& excel, const Site& site, const SettingsItems& items,
                      const std::vector<std::string>&, const DocumentChoices& window) {
  return WriteInheritanceChart(excel, site, items, window);
}

}  // namespace

const std::vector<DocumentEntry>& DocumentRegistry() {
  // A document joins by its line here; the common tab's witness list (Chk5) and building
  // tables (Chk6, Chk61) come in the batch "common" after the land survey table.
  static const std::vector<DocumentEntry> registry = {
      {"land-survey", "土地調査表", "共通", "Chk1", "common", commonBatch},
      // The owner dialogs' documents: their buttons open PSNDialog and SZKDialog, whose
      // grid selection arrives as DocumentChoices::persons.
      {"labels", "宛名", "その他", "Command4", "labels", addressLabels},
      {"inheritance-chart", "相続関係説明図", "その他", "Command8", "inheritance-chart", inheritanceChart},
  };
  return registry;
}

const DocumentEntry* FindDocument(std::string_view idOrCaption) {
  for (const DocumentEntry& e : DocumentRegistry())
    if (e.id == idOrCaption || e.caption == idOrCaption) return &e;
  return nullptr;
}

bool MakeDocuments(ExcelContext& excel, const Site& site, const SettingsItems& items,
                   const std::vector<const DocumentEntry*>& chosenEntries, const DocumentChoices& window) {
  bool allMade = true;
  std::vector<std::string> done;
  for (const DocumentEntry& e : DocumentRegistry()) {
    if (std::find(done.begin(), done.end(), e.batch) != done.end()) continue;
    std::vector<std::string> ids;
    for (const DocumentEntry& other : DocumentRegistry())
      if (other.batch == e.batch && std::find(chosenEntries.begin(), chosenEntries.end(), &other) != chosenEntries.end())
        ids.push_back(other.id);
    if (ids.empty()) continue;
    done.push_back(e.batch);
    allMade = e.generate(excel, site, items, ids, window) && allMade;
  }
  return allMade;
}

}  // namespace zamru::reports
