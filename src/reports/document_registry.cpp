#include "reports/document_registry.h"

#include <algorithm>

#include "reports/cadastral/cadastral_batch.h"
#include "reports/ministry/survey_lists.h"
#include "reports/ministry/witness_list_ministry.h"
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

bool ministrySurvey(reports::ExcelContext& excel, const Site& site, const SettingsItems& items,
                    const std::vector<std::string>& ids, const DocumentChoices&) {
  return WriteMinistrySurveyLists(excel, site, items, {chosen(ids, "survey-list"), chosen(ids, "boundary-confirmation")});
}

bool ministryWitnessRoll(reports::ExcelContext& excel, const Site& site, const SettingsItems& items,
                         const std::vector<std::string>&, const DocumentChoices& window) {
  return WriteWitnessListMinistry(excel, site, items, window.municipality);
}

// The ids of the tab "地籍" in the order of Chktsk(0..12).
constexpr const char* kCadastralIds[13] = {
    "cadastral-field-sheet", "cadastral-data-sheet", "cadastral-register", "pre-survey-ledger",
    "change-items-list", "district-category-table", "parcel-count-changes", "district-area-counts",
    "result-confirmation", "inspection-record", "category-change-statement", "change-item-counts", "article-14"};

bool cadastralBatch(reports::ExcelContext& excel, const Site& site, const SettingsItems& items,
                    const std::vector<std::string>& ids, const DocumentChoices& window) {
  DocumentChoices choices = window;
  for (size_t i = 0; i < choices.chktsk.size(); ++i) choices.chktsk[i] = chosen(ids, kCadastralIds[i]);
  return RunCadastralBatch(excel, site, items, choices);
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
  // tables (Chk6, Chk61) come in the batch "common" after the land survey table. The tab
  // "国交省" keeps the order of its "EXCEL" button: survey lists and confirmation sheet,
  // land record, second set, witness roll, owner ledger, the remaining tables.
  static const std::vector<DocumentEntry> registry = {
      {"land-survey", "土地調査表", "共通", "Chk1", "common", commonBatch},
      {"survey-list", "土地調査表（一覧）", "国交省", "Chk2k(0)", "ministry-survey", ministrySurvey},
      {"boundary-confirmation", "境界立会確認書", "国交省", "Chk2k(2)", "ministry-survey", ministrySurvey},
      {"witness-roll", "立会人名簿", "国交省", "Chk2k(4)", "ministry-witness-roll", ministryWitnessRoll},
      // The tab "地籍": one run writes the cadastral workbook, then the Article 14 survey.
      {kCadastralIds[0], "地籍調査票（現地調査用）", "地籍", "Chktsk(0)", "cadastral", cadastralBatch},
      {kCadastralIds[1], "地籍調査票（データ出力用）", "地籍", "Chktsk(1)", "cadastral", cadastralBatch},
      {kCadastralIds[2], "地籍簿", "地籍", "Chktsk(2)", "cadastral", cadastralBatch},
      {kCadastralIds[3], "一筆調査前名寄帳", "地籍", "Chktsk(3)", "cadastral", cadastralBatch},
      {kCadastralIds[4], "異動項目別地番一覧表", "地籍", "Chktsk(4)", "cadastral", cadastralBatch},
      {kCadastralIds[5], "地区別地目別集計表", "地籍", "Chktsk(5)", "cadastral", cadastralBatch},
      {kCadastralIds[6], "筆数変動一覧表", "地籍", "Chktsk(6)", "cadastral", cadastralBatch},
      {kCadastralIds[7], "実施地区面積別筆数表", "地籍", "Chktsk(7)", "cadastral", cadastralBatch},
      {kCadastralIds[8], "地籍調査結果閲覧確認書", "地籍", "Chktsk(8)", "cadastral", cadastralBatch},
      {kCadastralIds[9], "土地閲覧調書", "地籍", "Chktsk(9)", "cadastral", cadastralBatch},
      {kCadastralIds[10], "地目別筆数面積変動表等調書", "地籍", "Chktsk(10)", "cadastral", cadastralBatch},
      {kCadastralIds[11], "異動項目別筆数調書", "地籍", "Chktsk(11)", "cadastral", cadastralBatch},
      {kCadastralIds[12], "法14条調査", "地籍", "Chktsk(12)", "cadastral", cadastralBatch},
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
