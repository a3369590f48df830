#pragma once
// The whole conversion behind the button "Kobrel→Zamruデータ変換" and `zamru-util
// --convert`: the three registry workbooks of a folder become the input workbook
// "ZamruDAT.xlsx" in the same folder. Stages go to status panel 1 (the window's label),
// refusals and failures to a "確認" message box.
#include <filesystem>

#include "convert/category_list.h"
#include "host/host.h"

namespace zamru::convert {

inline constexpr const char* kTemplateName = "ZamruDORG.xlsx";
inline constexpr const char* kOutputName = "ZamruDAT.xlsx";

enum class ConvertOutcome { Converted, NoOwner, NoLand, Failed };

// Reads everything before writing anything: on any outcome but Converted no file is
// written or changed. `templateFile` is the program folder's "ZamruDORG.xlsx".
ConvertOutcome ConvertRegistry(const std::filesystem::path& folder, const std::filesystem::path& templateFile,
                               const CategoryList& categories, Host& host);

}  // namespace zamru::convert
