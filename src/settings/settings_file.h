#pragma once
// The settings file "ZR.INI" in the program folder (also the format of the condition
// files): 200 lines, line n + 1 holding item n in the quoted-list format, CP932, CR LF.
#include <filesystem>
#include <string>

#include "settings/settings_items.h"

namespace zamru {

inline constexpr const char* kSettingsFileName = "ZR.INI";
inline constexpr const char* kSettingsBackupName = "ZR.bak";

// "ZR.INI" in the folder; a file of that name in other letter case (copied over from
// a Windows installation, where "ZR.ini" meant the same file) when only that exists.
std::filesystem::path settingsFilePath(const std::filesystem::path& programFolder);

// The file's text as UTF-8; false with a Japanese message naming the file.
bool readSettingsText(const std::filesystem::path& file, std::string& text, std::string* error);

// Reads items from index 0 until the end of the file; items not in the file are empty.
// A missing, unreadable or malformed file, or one of more than 200 items, leaves all
// items empty and returns false with a Japanese message naming the file (and line).
bool readSettingsFile(const std::filesystem::path& file, SettingsItems& items, std::string* error);

// Writes items 0 to 199, replacing the file whole or not at all. A text that has no
// CP932 form is refused with a message naming the item, and the old file stays.
bool writeSettingsFile(const std::filesystem::path& file, const SettingsItems& items, std::string* error);

// The shutdown save: item 18 becomes the version text, the items go to "ZR.INI" in the
// program folder, and "ZR.bak" becomes a byte copy of it.
bool saveSettingsWithBackup(const std::filesystem::path& programFolder, SettingsItems& items,
                            std::string* error = nullptr);

}  // namespace zamru
