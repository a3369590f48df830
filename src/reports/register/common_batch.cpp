/*
 * Runs the common batch by walking a fixed table of sections, each ticked one showing its progress
 * text and writing its document into one working copy. The witness list can report that it wrote
 * nothing. That result, with the choices, item 102 and the layout setting, decides which template
 * sheets are deleted when the document is finished.
 */
#include "reports/register/common_batch.h"
#include "reports/common/start_checks.h"

#include <algorithm>

#include "reports/engine/report_working_copy.h"
#include "reports/register/building_tables.h"
#include "reports/register/land_survey_table.h"
#include "reports/register/witness_list.h"
#include "text/shared_messages.h"

namespace zamru::reports {

namespace {

// One document of the batch, in the order the batch writes them; `write` says whether it
// wrote anything.
struct BatchSection {
  // Reads this section's box from the choices.
  bool (*ticked)(const CommonBatchChoices&);
  const char* progress;  // ShowProgress text
  bool (*write)(reports::ExcelContext&, const Site&, const SettingsItems&, const CommonBatchChoices&);
};

// Array order is write order: land survey table, witness list, building table, building list.
const BatchSection kSections[] = {
    {[](const CommonBatchChoices& c) { return c.chk1; }, "土地調査表を出力中",
     [](reports::ExcelContext& xl, const Site& site, const SettingsItems& items, const CommonBatchChoices&) {
       WriteLandSurveyTable(xl, site, items);
       return true;
     }},
    {[](const CommonBatchChoices& c) { return c.chk5; }, "立会人名簿を出力中",
     [](reports::ExcelContext& xl, const Site& site, const SettingsItems& items, const CommonBatchChoices& c) {
       // This is the only section that uses the municipality text from the choices.
       return WriteWitnessListCommon(xl, site, items, c.municipality);
     }},
    {[](const CommonBatchChoices& c) { return c.chk6; }, "建物の登記記録調査表を出力中",
     [](reports::ExcelContext& xl, const Site& site, const SettingsItems& items, const CommonBatchChoices&) {
       WriteBuildingTable(xl, site, items);
       return true;
     }},
    {[](const CommonBatchChoices& c) { return c.chk61; }, "建物の登記記録調査表（一覧）を出力中",
     [](reports::ExcelContext& xl, const Site& site, const SettingsItems&, const CommonBatchChoices&) {
       WriteBuildingList(xl, site);
       return true;
     }},
};

}  // namespace

std::vector<std::string> UnusedCommonSheets(const CommonBatchChoices& choices, const SettingsItems& items,
                                            bool witnessWritten) {
  const bool farm = items.integer(102) == 1;
  std::vector<std::string> unused;
  // Land survey sheets: unticked drops all three, and without layout B only kLandSurveySheetA
  // stays. Layout B keeps the farm sheet when item 102 is 1, otherwise the A4 sheet.
  if (!choices.chk1) {
    unused = {kLandSurveySheetA, kLandSurveySheetA4, kLandSurveySheetFarm};
  } else if (!UsesLayoutB(items)) {
    unused = {kLandSurveySheetA4, kLandSurveySheetFarm};
  } else {
    unused = {kLandSurveySheetA, farm ? kLandSurveySheetA4 : kLandSurveySheetFarm};
  }
  // An empty witness list keeps its sheets only as the sole ticked document. With just chk5 ticked
  // and no parcel matched, onlyWitness is true and WitnessSheetsUsed survive, so the workbook
  // still holds a sheet.
  const bool onlyWitness = !choices.chk1 && !choices.chk6 && !choices.chk61;
  const std::vector<std::string> used =
      choices.chk5 && (witnessWritten || onlyWitness) ? WitnessSheetsUsed(items) : std::vector<std::string>{};
  for (const std::string& sheet : WitnessSheets())
    if (std::find(used.begin(), used.end(), sheet) == used.end()) unused.push_back(sheet);
  // Item 102 at 1 keeps the farm building sheet; any other value keeps the plain one.
  if (!choices.chk6) {
    unused.push_back("建物登記簿");
    unused.push_back("建物登記簿農");
  } else {
    unused.push_back(farm ? "建物登記簿" : "建物登記簿農");
  }
  if (!choices.chk61) unused.push_back("建物一覧");
  return unused;
}

bool RunCommonBatch(reports::ExcelContext& excel, const Site& site, const SettingsItems& items,
                    const CommonBatchChoices& choices) {
  Host& host = excel.host();
  if (!HasDataOrWarn(excel.host(), site)) return false;
  excel.startBatch(items);
  if (!AnyChosenOrWarn(host, choices.any())) return false;
  try {
    excel.openWorkingCopy(reports::programTemplate("\\共通ORG.xls"), "\\ORGCOPY.xls");
    // Starts true, and each ticked section's result is folded in, so one false write keeps it
    // false for the rest of the run.
    bool witnessWritten = true;
    for (const BatchSection& section : kSections) {
      if (!section.ticked(choices)) continue;
      excel.showProgress(section.progress);
      const bool written = section.write(excel, site, items, choices);
      witnessWritten = witnessWritten && written;  // only the witness list can come out empty
    }
    excel.finishDocument(UnusedCommonSheets(choices, items, witnessWritten));
    return true;
  } catch (const std::exception& e) {
    reports::reportGeneratorFailure(excel, e);
    return false;
  }
}

}  // namespace zamru::reports
