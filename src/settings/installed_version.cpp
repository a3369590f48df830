#include "settings/installed_version.h"

#include <system_error>

#include "text/cell.h"
#include "settings/quoted_list.h"
#include "settings/settings_file.h"

namespace zamru {

namespace {
constexpr int kVersionItem = 18;
}

double versionValue(std::string_view text) { return leadingNumber(text); }

bool readInstalledVersion(const std::filesystem::path& programFolder, double& version, std::string* error) {
  // Only the first 19 items are read, so what follows them cannot stop the update.
  SettingsItems items;
  const auto file = settingsFilePath(programFolder);
  // A fresh installation has no settings file until zamru first ends: the installed
  // program is then the one this build made, whose version every program of it carries.
  std::error_code ec;
  if (!std::filesystem::exists(file, ec) && !ec) {
    version = versionValue(versionText());
    return true;
  }
  std::string text, reason;
  if (!readSettingsText(file, text, error)) return false;
  QuotedListReader reader(text);
  for (int index = 0; index <= kVersionItem; ++index) {
    SettingsItems::Item item;
    if (reader.atEnd()) {
      if (error)
        *error = "設定ファイル「" + file.string() + "」にバージョンの項目（" + std::to_string(kVersionItem + 1) +
                 "行目）がありません。";
      return false;
    }
    if (!reader.next(item, &reason)) {
      if (error) *error = "設定ファイル「" + file.string() + "」の" + reason;
      return false;
    }
    items.set(index, std::move(item));
  }
  version = items.number(kVersionItem);
  return true;
}

}  // namespace zamru
