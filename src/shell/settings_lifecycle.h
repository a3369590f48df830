#pragma once
// "ZR.INI" at start-up and shutdown, with what the window must tell the user when the
// file cannot be used. A file that cannot be read is never silently overwritten: it is
// kept beside the new one as "ZR.INI.unreadable", a later one as "ZR.INI.unreadable.1",
// ".2" and so on, each kept file left as it is.
#include <filesystem>
#include <string>

#include "settings/settings_items.h"

namespace zamru::shell {

inline constexpr const char* kUnreadableSettingsName = "ZR.INI.unreadable";

struct StartupSettings {
  bool fileUnreadable = false;  // "ZR.INI" exists but could not be used
  int keptNumber = 0;           // kept as "ZR.INI.unreadable" (0) or "ZR.INI.unreadable.n" (n)
  std::string notice;           // to show the user; empty when all went well
};

// Reads "ZR.INI"; when it is missing or unusable the items come from "ZR.bak" if that
// reads, otherwise they stay empty.
StartupSettings readStartupSettings(const std::filesystem::path& programFolder, SettingsItems& items);

// Shutdown: keeps an unreadable start-up file aside, then item 18, "ZR.INI", "ZR.bak".
bool saveShutdownSettings(const std::filesystem::path& programFolder, SettingsItems& items,
                          const StartupSettings& startup, std::string* error);

}  // namespace zamru::shell
