#pragma once
// The installed version as the updater sees it: the numeric value of item 18 of the
// settings file ("2.15" -> 2.15), compared as a number with the server's version.
#include <filesystem>
#include <string>
#include <string_view>

namespace zamru {

// Numeric value of a version text by the leading-number rule; 0 when none.
double versionValue(std::string_view text);

// True when the server's version is numerically greater (2.2 is newer than 2.15).
inline bool isNewerVersion(double server, double installed) { return server > installed; }

// Reads items 0 to 18 of the settings file in the program folder and gives the value
// of item 18. Without a settings file (a fresh installation) the version is this
// build's own (versionText()); a file that cannot be read or has fewer than 19 items is
// an error with a Japanese message naming the file.
bool readInstalledVersion(const std::filesystem::path& programFolder, double& version, std::string* error);

}  // namespace zamru
