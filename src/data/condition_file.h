#pragma once
// Condition files keep a job's whole option set (all 200 items, in the settings-file
// format) in a file the user names; "RIR.nin" from the program folder travels with them.
#include <array>
#include <filesystem>
#include <string>

#include "settings/settings_items.h"

namespace zamru {

inline constexpr const char* kCompanionFileName = "RIR.nin";

// Sets item 18 to the input kind (0 for "通常ﾃﾞｰﾀ", 1 otherwise) and items 20-28 from
// the main window's Chk1..Chk9, writes items 0-199 to `file` (replacing it whole), then
// copies "RIR.nin" from the program folder beside it. False when either step fails; the
// condition file stays written when only the copy failed. `error` gets the reason.
bool SaveConditionFile(const std::filesystem::path& file, SettingsItems& settings, bool optB1Normal,
                       const std::array<int, 9>& chk1to9, const std::filesystem::path& programFolder,
                       std::string* error = nullptr);

// Reads items from index 0 to the end of `file` over the current ones (items past the
// file's end keep their values), then copies "RIR.nin" from the file's folder into the
// program folder. A malformed file or one of more than 200 items changes no item, so a
// damaged file never leaves one job's options half mixed with another's.
bool LoadConditionFile(const std::filesystem::path& file, SettingsItems& settings,
                       const std::filesystem::path& programFolder, std::string* error = nullptr);

}  // namespace zamru
