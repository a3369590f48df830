#pragma once
// Loading a site: everything after the file dialog of the load button. Reads the input
// workbook's sheets into a fresh set of tables, resolves person codes and co-ownership
// keys, builds the order lists and only then replaces the site, so that a refused or
// failed load leaves the previous site (all tables, lists and folder) in force: documents
// made afterwards never mix two sites' tables, nor land beside a workbook that did not load.
#include <filesystem>

#include "data/site.h"
#include "excel/workbook_view.h"
#include "host/host.h"
#include "settings/settings_items.h"
#include "text/shared_messages.h"

namespace zamru {

enum class LoadOutcome { Loaded, NoLand, NoOwner, Failed };

// Opens the workbook for reading only (it is never modified or saved), reports the
// stages in the status panels and every refusal or failure in a "確認" message box.
// After a successful load the sheet "詳細設定", when present, sets its option items.
LoadOutcome LoadInputData(Site& site, const std::filesystem::path& workbook, SettingsItems& settings, Host& host);

// The same on a workbook already open; `workbook` gives the site folder and the file
// name in messages.
LoadOutcome LoadInputData(Site& site, const excel::WorkbookView& book, const std::filesystem::path& workbook,
                          SettingsItems& settings, Host& host);

// The input workbook of a site given as the workbook itself or as its folder, which holds
// "ZamruDAT.xlsx" (or "ZamruDAT.xls").
std::filesystem::path InputWorkbookOf(const std::filesystem::path& siteOrWorkbook);

inline constexpr const char* kLoadFailedMessage = "読み込みできません。ファイルタイプの種別が違うのでは？ 御確認下さい。";
inline constexpr std::string_view kNoLandMessage = text::kNoParcelDataMessage;
inline constexpr std::string_view kNoOwnerMessage = text::kNoOwnerDataMessage;

}  // namespace zamru
