/*
 * Maps each document id to its tab, check box, batch name and generator, and runs a chosen set of
 * them. The entries live in one static vector built on first call. FindDocument and MakeDocuments
 * both walk it, and MakeDocuments compares chosen entries by address, so callers must pass
 * pointers taken from this registry. Adapters turn the chosen ids of one batch into the choice
 * struct its generator expects, or drop the ids when the batch holds one document. MakeDocuments
 * groups the chosen entries by batch and calls each batch's generator once, in the order the batch
 * first appears in the registry.
 */
#include "reports/document_registry.h"

#include <algorithm>

#include "reports/ministry/bureau_tables.h"
#include "reports/ministry/land_record.h"
#include "reports/ministry/personal_record.h"
#include "reports/ministry/aichi_tables.h"
#include "reports/cadastral/cadastral_batch.h"
#include "reports/ministry/owner_ledger.h"
#include "reports/ministry/register_survey_set.h"
#include "reports/ministry/survey_lists.h"
#include "reports/ministry/witness_list_ministry.h"
#include "reports/prefecture/prefecture_batch.h"
#include "reports/owners/address_labels.h"
#include "reports/owners/inheritance_chart.h"
#include "reports/register/common_batch.h"
#include "reports/witness/confirmation_letters.h"
#include "reports/witness/consent_lists.h"
#include "reports/witness/request_letters.h"
#include "reports/witness/rights_holders.h"
#include "text/shared_messages.h"

namespace zamru::reports {

namespace {

// Exact comparison against the ids the batch was given; a caption never matches here, since
// MakeDocuments fills the list from entry ids only.
bool chosen(const std::vector<std::string>& ids, const char* id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Generators that read only the site and the items, or also the window's state.
template <bool (*Write)(ExcelContext&, const Site&, const SettingsItems&)>
bool plain(ExcelContext& excel, const Site& site, const SettingsItems& items, const std::vector<std::string>&,
           const DocumentChoices&) {
  // Calls the wrapped generator with site and items only; the ids are ignored because each such
  // generator has a batch of its own, so it is reached only when its single document is chosen.
  return Write(excel, site, items);
}
template <bool (*Write)(ExcelContext&, const Site&, const SettingsItems&, const DocumentChoices&)>
bool withWindow(ExcelContext& excel, const Site& site, const SettingsItems& items, const std::vector<std::string>&,
                const DocumentChoices& window) {
  // Same as plain but passes the window state on, for the generators that read it; the ids are
  // again ignored.
  return Write(excel, site, items, window);
}

bool commonBatch(reports::ExcelContext& excel, const Site& site, const SettingsItems& items,
                 const std::vector<std::string>& ids, const DocumentChoices& window) {
  // Each flag comes from the ids alone, so the window's own chk1 to chk61 are not consulted; for
  // ids {"land-survey", "building-list"} only chk1 and chk61 come out true.
  CommonBatchChoices choices;
  choices.chk1 = chosen(ids, "land-survey");
  choices.chk5 = chosen(ids, "witness-list");
  choices.chk6 = chosen(ids, "building-table");
  choices.chk61 = chosen(ids, "building-list");
  choices.municipality = window.municipality;
  return RunCommonBatch(excel, site, items, choices);
}

bool ministrySurvey(reports::ExcelContext& excel, const Site& site, const SettingsItems& items,
                    const std::vector<std::string>& ids, const DocumentChoices&) {
  // The two flags are, in order, whether the survey list and whether the boundary confirmation
  // sheet were chosen.
  return WriteMinistrySurveyLists(excel, site, items, {chosen(ids, "survey-list"), chosen(ids, "boundary-confirmation")});
}

bool ministryLandRecord(reports::ExcelContext& excel, const Site& site, const SettingsItems& items,
                        const std::vector<std::string>& ids, const DocumentChoices& window) {
  // The third value comes from the index of Cmb1, which is -1 when nothing is selected;
  // LandRecordSelectionOf decides what that index means.
  return WriteMinistryLandRecord(excel, site, items,
                                 {chosen(ids, "land-record"), chosen(ids, "land-record-list"), LandRecordSelectionOf(window.cmb1)});
}

bool ministryWitnessRoll(reports::ExcelContext& excel, const Site& site, const SettingsItems& items,
                         const std::vector<std::string>&, const DocumentChoices& window) {
  // A single-document batch; only the municipality is read from the window.
  return WriteWitnessListMinistry(excel, site, items, window.municipality);
}

bool aichiTables(reports::ExcelContext& excel, const Site& site, const SettingsItems& items,
                          const std::vector<std::string>&, const DocumentChoices& window) {
  // Only Cmb2's list index is read from the window.
  return WriteAichiTables(excel, site, items, PrefectureSummaryChosen(window.cmb2));
}

// The ids of the tab "地籍" in the order of Chktsk(0..12).
constexpr const char* kCadastralIds[13] = {
    "cadastral-field-sheet", "cadastral-data-sheet", "cadastral-register", "pre-survey-ledger",
    "change-items-list", "district-category-table", "parcel-count-changes", "district-area-counts",
    "result-confirmation", "inspection-record", "category-change-statement", "change-item-counts", "article-14"};

bool cadastralBatch(reports::ExcelContext& excel, const Site& site, const SettingsItems& items,
                    const std::vector<std::string>& ids, const DocumentChoices& window) {
  // A copy, so the caller's window stays untouched; only chktsk is replaced, and every other field
  // (check3, check4, chkFDU, municipality) passes through.
  DocumentChoices choices = window;
  // Index i of chktsk matches kCadastralIds[i], the same array the registry entries take their ids
  // from, so a chosen "article-14" sets chktsk[12].
  for (size_t i = 0; i < choices.chktsk.size(); ++i) choices.chktsk[i] = chosen(ids, kCadastralIds[i]);
  return RunCadastralBatch(excel, site, items, choices);
}

bool rightsHolders(reports::ExcelContext& excel, const Site& site, const SettingsItems& items,
                   const std::vector<std::string>& ids, const DocumentChoices&) {
  // Flags in order: the list, then the survey.
  return RightsHolderDocuments(excel, site, items,
                               {chosen(ids, "rights-holder-list"), chosen(ids, "rights-holder-survey")});
}

bool prefectureBatch(ExcelContext& excel, const Site& site, const SettingsItems& items,
                     const std::vector<std::string>& ids, const DocumentChoices&) {
  // Built from the ids as in commonBatch; the window is not read.
  PrefectureChoices choices;
  choices.chk2 = chosen(ids, "prefecture-list");
  choices.chk3 = chosen(ids, "transcript");
  choices.chk4 = chosen(ids, "prefecture-land-record");
  choices.chk8 = chosen(ids, "prefecture-confirmation");
  return PrefectureDocuments(excel, site, items, choices);
}

}  // namespace

// Built once, on first call, and never changed afterwards, so the addresses of its entries stay
// valid and can serve as identities.
const std::vector<DocumentEntry>& DocumentRegistry() {
  // A document joins by its line here; the documents of one batch share one workbook. The
  // tab "共通" writes its four in one working copy; the tab "国交省" keeps the order of its
  // "EXCEL" button: survey lists and confirmation sheet, land record, second set, witness
  // roll, owner ledger, the remaining tables.
  static const std::vector<DocumentEntry> registry = {
      {"land-survey", "土地調査表", "共通", "Chk1", "common", commonBatch},
      {"witness-list", "立会人名簿", "共通", "Chk5", "common", commonBatch},
      {"building-table", "建物の登記記録調査表", "共通", "Chk6", "common", commonBatch},
      {"building-list", "建物の登記記録調査表（一覧）", "共通", "Chk61", "common", commonBatch},
      {"survey-list", "土地調査表（一覧）", "国交省", "Chk2k(0)", "ministry-survey", ministrySurvey},
      {"boundary-confirmation", "境界立会確認書", "国交省", "Chk2k(2)", "ministry-survey", ministrySurvey},
      {"land-record", "土地調書（A4・A3・他）", "国交省", "Chk2k(1)", "ministry-land-record", ministryLandRecord},
      {"land-record-list", "土地調書一覧表（北陸地方整備局）", "国交省", "Chk2k(6)", "ministry-land-record", ministryLandRecord},
      {"ministry-set-2", "国交省２ (調査表・立会整理簿・承諾書・承諾書目次）", "国交省", "Chk2k(3)", "ministry-set-2",
       plain<WriteMinistryRegisterSet>},
      {"witness-roll", "立会人名簿", "国交省", "Chk2k(4)", "ministry-witness-roll", ministryWitnessRoll},
      {"owner-ledger", "所有者一覧表（名寄せ）", "国交省", "Chk2k(5)", "owner-ledger", plain<WriteOwnerLedger>},
      {"personal-record", "土地の登記記録調査表（個人）", "国交省", "Chk2k(7)", "ministry-personal-record", plain<WritePersonalRegisterRecord>},
      {"bureau-tables", "土地調査表・一覧表（中部地方整備局）", "国交省", "Chk2k(8)", "ministry-bureau-tables", plain<WriteRegionalBureauTables>},
      {"aichi-tables", "愛知県仕様（調査書・総括）", "国交省", "Chk2k(8)", "ministry-aichi-tables",
       aichiTables},
      // The その他 tab in the order its "EXCEL" button runs them.
      {"request-letters", "立会依頼書(フリーフォーマット) ", "その他", "Chk7", "request-letters", withWindow<WitnessRequestLetters>},
      {"consent-list", "境界確認同意書一覧表", "その他", "Chk9", "consent-list", plain<ConsentLists>},
      {"confirmation-letters", "境界立会確認書（フリーフォーマット) ", "その他", "Chk10", "confirmation-letters",
       plain<ConfirmationLetters>},
      {"rights-holder-list", "権利者確認調書一覧表", "その他", "Chk11", "rights-holder", rightsHolders},
      {"rights-holder-survey", "権利者調査表", "その他", "Chk12", "rights-holder", rightsHolders},
      {"prefecture-list", "土地調査表（一覧表）", "県", "chk2", "prefecture", prefectureBatch},
      {"transcript", "土地登記簿転写簿", "県", "Chk3", "prefecture", prefectureBatch},
      {"prefecture-land-record", "土地調書（A4・A3）", "県", "Chk4", "prefecture", prefectureBatch},
      {"prefecture-confirmation", "土地境界立会確認書", "県", "Chk8", "prefecture", prefectureBatch},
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
      {"labels", "宛名", "その他", "Command4", "labels", withWindow<WriteAddressLabels>},
      {"inheritance-chart", "相続関係説明図", "その他", "Command8", "inheritance-chart", withWindow<WriteInheritanceChart>},
  };
  return registry;
}

const DocumentEntry* FindDocument(std::string_view idOrCaption) {
  // Some captions end in a blank, which nobody types on a command line.
  auto trimmed = [](std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
  };
  // Registry order decides between equal captions: "立会人名簿" names both the common witness list and
  // the ministry witness roll, and a lookup by that caption returns the common one, listed first.
  // Trailing ASCII blanks are trimmed on both sides, so a caption typed without its final blank
  // still matches; an id must match exactly.
  for (const DocumentEntry& e : DocumentRegistry())
    if (e.id == idOrCaption || trimmed(e.caption) == trimmed(idOrCaption)) return &e;
  return nullptr;
}

bool MakeDocuments(ExcelContext& excel, const Site& site, const SettingsItems& items,
                   const std::vector<const DocumentEntry*>& chosenEntries, const DocumentChoices& window) {
  // The witness request letters need the day: without it none of the tab's documents runs.
  const DocumentEntry* requests = FindDocument("request-letters");
  // The entry is matched by address, and the whole run is refused before any batch starts, so no
  // other chosen document is written either.
  if (window.witnessDate.empty() && std::find(chosenEntries.begin(), chosenEntries.end(), requests) != chosenEntries.end()) {
    excel.host().message(MessageIcon::Warning, std::string(text::kConfirmTitle), std::string(kNoWitnessDateMessage));
    return false;
  }
  bool allMade = true;
  std::vector<std::string> done;
  for (const DocumentEntry& e : DocumentRegistry()) {
    // A batch already run is skipped when a later entry of it comes up.
    if (std::find(done.begin(), done.end(), e.batch) != done.end()) continue;
    std::vector<std::string> ids;
    for (const DocumentEntry& other : DocumentRegistry())
      if (other.batch == e.batch && std::find(chosenEntries.begin(), chosenEntries.end(), &other) != chosenEntries.end())
        ids.push_back(other.id);
    // A batch with no chosen entry is not marked done; its later entries only repeat the same
    // empty search.
    if (ids.empty()) continue;
    done.push_back(e.batch);
    // The generator call comes first so that it still runs after an earlier batch failed; with
    // allMade first, && would skip it. Example: chosen {"transcript", "land-survey"} runs the
    // common batch with {"land-survey"}, then the prefecture batch with {"transcript"}.
    allMade = e.generate(excel, site, items, ids, window) && allMade;
  }
  return allMade;
}

}  // namespace zamru::reports
