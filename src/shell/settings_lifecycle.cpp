/*
 * Reads the settings file at start-up, falling back to the backup or to empty items, and saves it
 * with its backup at shutdown. readStartupSettings records in StartupSettings whether the file
 * existed but could not be read, and which kept number was free at that moment.
 * saveShutdownSettings must be given that same StartupSettings: before saving, it copies the
 * still-present unreadable file to that kept name or to the next free one after it. The notice
 * built at start-up tells the user which of these happened.
 */
#include "shell/settings_lifecycle.h"

#include <system_error>

#include "settings/atomic_file.h"
#include "settings/settings_file.h"
#include "text/file_replacement.h"

namespace zamru::shell {

namespace fs = std::filesystem;

namespace {

// Kept files are numbered on, so that no earlier one is ever replaced.
constexpr int kMaxKeptFiles = 1000;

// Number 0 gives the bare name and any other n appends ".n": 0 gives "ZR.INI.unreadable" and 3
// gives "ZR.INI.unreadable.3".
std::string keptName(int n) {
  return n == 0 ? std::string(kUnreadableSettingsName) : std::string(kUnreadableSettingsName) + "." + std::to_string(n);
}

// Counts up from 0 while a name is present in any form, and returns kMaxKeptFiles when all are
// taken. symlink_status does not follow links, so a dangling link still counts as taken.
int firstFreeKeptNumber(const fs::path& programFolder) {
  std::error_code ec;
  int n = 0;
  while (n < kMaxKeptFiles && fs::symlink_status(programFolder / keptName(n), ec).type() != fs::file_type::not_found) ++n;
  return n;
}

// Copies the unreadable file to the first free kept name from `from` on; the name is taken
// only when free at the moment of writing, so a file kept meanwhile by another run stays.
bool keepUnreadable(const fs::path& file, const fs::path& programFolder, int from, std::string* error) {
  // The whole file is read first; if that fails, nothing is kept and the error comes from
  // readWholeFile.
  std::string bytes;
  if (!readWholeFile(file, bytes, error)) return false;
  try {
    // Starts at the number found at start-up, so from 2 tries ".2", ".3" and so on; a false
    // commitAsNew moves on to the next number.
    for (int n = from; n < kMaxKeptFiles; ++n) {
      text::FileReplacement kept(programFolder / keptName(n));
      kept.write(bytes);
      if (kept.commitAsNew()) return true;
    }
  } catch (const text::FileError& e) {
    // A write or commit error stops the search at once instead of trying later numbers.
    if (error) *error = e.what();
    return false;
  }
  // Reached when every name from `from` to kMaxKeptFiles - 1 was refused, or when `from` was
  // already kMaxKeptFiles because no name was free at start-up.
  if (error)
    *error = "読めなかった設定ファイルを残す名前がありません（「" + keptName(kMaxKeptFiles - 1) +
             "」まで使われています）。古いものを整理して下さい。";
  return false;
}

}  // namespace

StartupSettings readStartupSettings(const fs::path& programFolder, SettingsItems& items) {
  StartupSettings result;
  const fs::path file = settingsFilePath(programFolder);
  std::string error;
  // On success the result stays all default: no notice and nothing to keep.
  if (readSettingsFile(file, items, &error)) return result;

  std::error_code ec;
  // A missing file is not unreadable: only an existing one is kept aside at shutdown, so a first
  // run just starts from the backup or from empty items.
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
  if (result.fileUnreadable) {
    // The number is only what was free now; the shutdown save starts from it and skips any number
    // taken in the meantime.
    result.keptNumber = firstFreeKeptNumber(programFolder);
    notice += "\n読めなかったファイルは終了時に「" + keptName(result.keptNumber) + "」として残します。";
  }
  result.notice = notice;
  return result;
}

bool saveShutdownSettings(const fs::path& programFolder, SettingsItems& items, const StartupSettings& startup,
                          std::string* error) {
  const fs::path file = settingsFilePath(programFolder);
  std::error_code ec;
  // Existence is checked again at shutdown, so a file removed meanwhile needs no keeping. A failed
  // keep returns before saving, so the unreadable file is not overwritten.
  if (startup.fileUnreadable && fs::exists(file, ec) && !keepUnreadable(file, programFolder, startup.keptNumber, error))
    return false;
  return saveSettingsWithBackup(programFolder, items, error);
}

}  // namespace zamru::shell
