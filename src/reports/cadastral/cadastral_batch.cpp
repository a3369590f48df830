/*
 * Drives the cadastral batch. RunCadastralBatch first checks that there is data and a ticked box.
 * WriteCadastralWorkbook then opens one working copy of the template and walks kSections in index
 * order. For each ticked entry it shows the progress text, selects the sheet and calls the writer
 * with one shared CadastralRun. It then writes the co-owner list and passes the sheets to delete
 * to finishDocument. The Article 14 survey runs afterwards as a workbook of its own.
 */
#include "reports/cadastral/cadastral_batch.h"
#include "reports/common/start_checks.h"

#include "reports/cadastral/article14_survey.h"
#include "reports/cadastral/cadastral_sheets.h"
#include "reports/engine/report_working_copy.h"
#include "text/shared_messages.h"

namespace zamru::reports {

namespace {

using cadastral::CadastralRun;

constexpr const char* kFieldSheet = "調査票1";
constexpr const char* kBoundarySheet = "境界調査票";
constexpr const char* kCoOwnerSheet = "共有者表";

// The sheets of Chktsk(0..11), in index order.
struct Section {
  const char* sheet;
  const char* progress;
  void (*write)(CadastralRun&);
};
// Entry i must match Chktsk(i), because both the write loop and UnusedCadastralSheets look a
// section up by the checkbox index; reordering the rows would pair a box with the wrong sheet.
const Section kSections[12] = {
    {kFieldSheet, "地籍調査票(現地調査用)を出力中", cadastral::WriteFieldSurveySheet},
    {"調査票2", "地籍調査票(ﾃﾞｰﾀ出力用)を出力中", cadastral::WriteDataSurveySheet},
    {"地籍簿", "地籍簿を出力中", cadastral::WriteCadastralRegister},
    {"一筆名寄", "一筆調査名寄帳を出力中", cadastral::WritePreSurveyLedger},
    {"異動別", "異動項目別地番一覧表を出力中", cadastral::WriteChangeItemsList},
    {"地目別", "地区別地目別集計表を出力中", cadastral::WriteDistrictCategoryTable},
    {"筆数変動", "筆数変動一覧表を出力中", cadastral::WriteParcelCountChanges},
    {"地区別筆数", "実施地区面積別筆数表を出力中", cadastral::WriteDistrictAreaCounts},
    {"結果閲覧", "地積調査結果閲覧確認書を出力中", cadastral::WriteResultConfirmation},
    {"閲覧調書", "土地閲覧調書を出力中", cadastral::WriteInspectionRecord},
    {"筆面変動", "地目別筆数面積変動表等調書を出力中", cadastral::WriteCategoryChanges},
    {"項筆調書", "異動項目別筆数調書を出力中", cadastral::WriteChangeItemCounts},
};

// Only Chktsk(0..11) count here, because index 12 is the Article 14 survey, which writes no sheet
// of this workbook.
bool anySheetChosen(const DocumentChoices& c) {
  for (int i = 0; i < 12; ++i)
    if (c.chktsk[i]) return true;
  return false;
}

}  // namespace

std::vector<std::string> UnusedCadastralSheets(const DocumentChoices& choices) {
  std::vector<std::string> unused;
  // Sheet 0 has two template variants. With Chktsk(0) off, both go: the loop drops "調査票1" and the
  // next step drops "境界調査票". With it on and Check3 ticked, "調査票1" goes. With it on and Check3
  // unticked, "境界調査票" goes.
  for (int i = 11; i >= 0; --i)
    if (!choices.chktsk[i]) unused.emplace_back(kSections[i].sheet);
  // The other variant of the field sheet.
  if (!choices.chktsk[0] || !choices.check3) unused.emplace_back(kBoundarySheet);
  else unused.emplace_back(kFieldSheet);
  return unused;
}

bool WriteCadastralWorkbook(ExcelContext& excel, const Site& site, const SettingsItems& items,
                            const DocumentChoices& choices) {
  excel.startBatch(items);
  try {
    excel.openWorkingCopy(programTemplate("\\地籍ORG.xls"), "\\ORGCOPY.xls");
    CadastralRun run{excel, site, items, choices};
    for (int i = 0; i < 12; ++i) {
      if (!choices.chktsk[i]) continue;
      excel.showProgress(kSections[i].progress);
      // With Check3 the same field-survey writer fills "境界調査票" instead of "調査票1".
      excel.selectSheet(i == 0 && choices.check3 ? kBoundarySheet : kSections[i].sheet);
      kSections[i].write(run);
    }
    excel.showProgress("共有者氏名表を出力中");
    excel.selectSheet(kCoOwnerSheet);
    // The co-owner sheet is added to this list only when WriteCoOwnerList reports that nothing was
    // written.
    std::vector<std::string> unused = UnusedCadastralSheets(choices);
    // A site without co-owned parcels gets no empty list.
    if (!cadastral::WriteCoOwnerList(run)) unused.emplace_back(kCoOwnerSheet);
    excel.finishDocument(unused);
    return true;
  } catch (const std::exception& e) {
    reportGeneratorFailure(excel, e);
    return false;
  }
}

bool RunCadastralBatch(ExcelContext& excel, const Site& site, const SettingsItems& items,
                       const DocumentChoices& choices) {
  Host& host = excel.host();
  if (!HasDataOrWarn(excel.host(), site)) return false;
  const bool sheets = anySheetChosen(choices);
  if (!AnyChosenOrWarn(host, sheets || choices.chktsk[12])) return false;
  // A failed workbook returns before the Article 14 survey, so a ticked 12 is not run then; with
  // only 12 ticked, the workbook is skipped.
  if (sheets && !WriteCadastralWorkbook(excel, site, items, choices)) return false;
  if (choices.chktsk[12]) return TSK_14J(excel, site, items);
  return true;
}

}  // namespace zamru::reports
