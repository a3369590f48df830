/*
 * Locates, reads and writes the settings file. readSettingsText decodes the CP932 bytes to UTF-8,
 * and readSettingsFile feeds that text through QuotedListReader into numbered items.
 * writeSettingsFile encodes every item back and hands the whole content to writeFileAtomically.
 * saveSettingsWithBackup stamps the version, writes, then copies the written file to the backup.
 * Each failed read empties the items through fail.
 */
#include "settings/settings_file.h"

#include <algorithm>
#include <system_error>

#include "settings/atomic_file.h"
#include "settings/quoted_list.h"
#include "text/cp932.h"

namespace zamru {

namespace fs = std::filesystem;

namespace {

constexpr int kVersionItem = 18;

// Emptying the items means a failed read never leaves a mix of newly read and older items.
bool fail(SettingsItems& items, std::string* error, std::string text) {
  items.clear();
  if (error) *error = std::move(text);
  return false;
}

}  // namespace

fs::path settingsFilePath(const fs::path& programFolder) {
  const fs::path exact = programFolder / kSettingsFileName;
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  // A folder that cannot be listed sets ec, which gives an end iterator, so the loop does not run.
  for (const auto& entry : fs::directory_iterator(programFolder, ec)) {
    std::string name = entry.path().filename().string();
    // Only ASCII letters are upper-cased, so "zr.ini" and "Zr.Ini" both match.
    for (char& c : name)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (name == kSettingsFileName) return entry.path();
  }
  // The exact path is returned even when no such file exists.
  return exact;
}

bool readSettingsText(const fs::path& file, std::string& text, std::string* error) {
  std::string bytes, reason;
  if (!readWholeFile(file, bytes, &reason)) {
    if (error) *error = "設定ファイル" + reason;
    return false;
  }
  auto decoded = text::decodeCp932(bytes);
  if (!decoded.invalidAt.empty()) {
    // The line is one plus the count of newline bytes before the first position that decodeCp932
    // reports.
    const auto line = 1 + std::count(bytes.begin(), bytes.begin() + static_cast<long>(decoded.invalidAt.front() - 1), '\n');
    if (error)
      *error = "設定ファイル「" + file.string() + "」の" + std::to_string(line) + "行目にShift-JISでない文字があります。";
    return false;
  }
  text = std::move(decoded.text);
  return true;
}

bool readSettingsFile(const fs::path& file, SettingsItems& items, std::string* error) {
  const std::string where = "設定ファイル「" + file.string() + "」";
  std::string text, reason;
  // readSettingsText has already written the message, so fail gets no error pointer and only
  // empties the items.
  if (!readSettingsText(file, text, error)) return fail(items, nullptr, {});
  items.clear();
  QuotedListReader reader(text);
  for (int index = 0; !reader.atEnd(); ++index) {
    // This is checked before reading, so exactly kCount items are accepted. The first item past
    // them fails with the line it starts on.
    if (index == SettingsItems::kCount)
      return fail(items, error,
                  where + "の項目が" + std::to_string(SettingsItems::kCount) + "個を超えています（" +
                      std::to_string(reader.line()) + "行目）。");
    SettingsItems::Item item;
    if (!reader.next(item, &reason)) return fail(items, error, where + "の" + reason);
    items.set(index, std::move(item));
  }
  return true;
}

bool writeSettingsFile(const fs::path& file, const SettingsItems& items, std::string* error) {
  std::string bytes;
  for (int index = 0; index < SettingsItems::kCount; ++index) {
    // Every item gets its own CR LF line, empty items included.
    auto line = text::encodeCp932(formatQuotedItem(items.get(index)) + "\r\n");
    // A "?" in place of a character would turn a template path into another one; the
    // message names the item so that the user can change that option.
    if (!line.unmappable.empty()) {
      if (error)
        *error = "設定ファイル「" + file.string() + "」に保存できません。項目" + std::to_string(index) + "の文字「" +
                 line.unmappable.front() + "」はShift-JISで表せません。";
      return false;
    }
    // The bytes for all items are gathered first, so a refused item leaves the file on disk as it
    // was.
    bytes += line.bytes;
  }
  return writeFileAtomically(file, bytes, error);
}

bool saveSettingsWithBackup(const fs::path& programFolder, SettingsItems& items, std::string* error) {
  // The version is stamped before writing, and readInstalledVersion reads it back from this item.
  items.setText(kVersionItem, versionText());
  const fs::path file = settingsFilePath(programFolder);
  // The backup is copied from the written file only if the write succeeded, and always goes into
  // the program folder under the exact backup name.
  return writeSettingsFile(file, items, error) &&
         copyFileAtomically(file, programFolder / kSettingsBackupName, error);
}

}  // namespace zamru
