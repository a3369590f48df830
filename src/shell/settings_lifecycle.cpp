#include "shell/settings_lifecycle.h"

#include <system_error>

#include "settings/atomic_file.h"
#include "settings/settings_file.h"

namespace zamru::shell {

namespace fs = std::filesystem;

StartupSettings readStartupSettings(const fs::path& programFolder, SettingsItems& items) {
  StartupSettings result;
  const fs::path file = settingsFilePath(programFolder);
  std::string error;
  if (readSettingsFile(file, items, &error)) return result;

  std::error_code ec;
  result.fileUnreadable = fs::exists(file, ec);
  std::string notice = error;
  std::string backupError;
  const fs::path backup = programFolder / kSettingsBackupName;
  if (fs::exists(backup, ec) && readSettingsFile(backup, items, &backupError)) {
    notice += "\n設定はバックアップ「" + backup.string() + "」から読み込みました。";
  } else {
    items.clear();
    notice += "\n設定を初期状態にして起動します。";
  }
  if (result.fileUnreadable)
    notice += "\n読めなかったファイルは終了時に「" + std::string(kUnreadableSettingsName) + "」として残します。";
  result.notice = notice;
  return result;
}

bool saveShutdownSettings(const fs::path& programFolder, SettingsItems& items, const StartupSettings& startup,
                          std::string* error) {
  const fs::path file = settingsFilePath(programFolder);
  std::error_code ec;
  if (startup.fileUnreadable && fs::exists(file, ec) &&
      !copyFileAtomically(file, programFolder / kUnreadableSettingsName, error))
    return false;
  return saveSettingsWithBackup(programFolder, items, error);
}

}  // namespace zamru::shell
