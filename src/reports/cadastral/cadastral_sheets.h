#pragma once
// The writers of the cadastral workbook's sheets. Each fills its selected sheet and
// removes the template page block; the batch chooses the sheet and shows the progress.
#include <vector>

#include "data/site.h"
#include "reports/document_choices.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"

namespace zamru::reports::cadastral {

struct CadastralRun {
  ExcelContext& excel;
  const Site& site;
  const SettingsItems& items;
  const DocumentChoices& choices;
};

void WriteFieldSurveySheet(CadastralRun& run);      // 0: "調査票1" / "境界調査票"
void WriteDataSurveySheet(CadastralRun& run);       // 1: "調査票2"
void WriteCadastralRegister(CadastralRun& run);     // 2: "地籍簿"
void WritePreSurveyLedger(CadastralRun& run);       // 3: "一筆名寄"
void WriteChangeItemsList(CadastralRun& run);       // 4: "異動別"
void WriteDistrictCategoryTable(CadastralRun& run); // 5: "地目別"
void WriteParcelCountChanges(CadastralRun& run);    // 6: "筆数変動"
void WriteDistrictAreaCounts(CadastralRun& run);    // 7: "地区別筆数"
void WriteResultConfirmation(CadastralRun& run);    // 8: "結果閲覧"
void WriteInspectionRecord(CadastralRun& run);      // 9: "閲覧調書"
void WriteCategoryChanges(CadastralRun& run);       // 10: "筆面変動"
void WriteChangeItemCounts(CadastralRun& run);      // 11: "項筆調書"
// "共有者表": true when a co-owned parcel was written (the sheet is dropped otherwise).
bool WriteCoOwnerList(CadastralRun& run);

}  // namespace zamru::reports::cadastral
