/*
 * Parses the options shared by the site subcommands, reads settings from a file and the --set
 * items, loads the site workbook and applies an optional filter. openSite runs readSettings,
 * LoadInputData, the --set items again, then ApplyExtractionFilter, so command-line items override
 * both the settings file and the workbook. TerminalHost answers message boxes without asking: Yes
 * to yes/no questions, Ok otherwise.
 */
#include "cli/site_options.h"

#include <cstdlib>
#include <iostream>
#include <system_error>

#include "cli/command.h"
#include "data/filter.h"
#include "data/loader.h"
#include "settings/settings_file.h"

namespace zamru::cli {

namespace fs = std::filesystem;

fs::path programFolder() {
  std::error_code ec;
  // /proc/self/exe exists only on Linux; when it cannot be read, the current folder is used
  // instead.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

fs::path workbookOf(const fs::path& site) {
  // A path that is not a directory, including one that does not exist, is taken as the workbook
  // itself; a folder with neither workbook yields the .xlsx name, so the load reports on that
  // file.
  if (!fs::is_directory(site)) return site;
  for (const char* name : {"ZamruDAT.xlsx", "ZamruDAT.xls"})
    if (fs::exists(site / name)) return site / name;
  return site / "ZamruDAT.xlsx";
}

bool applySetting(const std::string& arg, SettingsItems& settings) {
  const auto eq = arg.find('=');
  // eq == 0 rejects a text such as "=5" that has no item number.
  if (eq == std::string::npos || eq == 0) return false;
  char* end = nullptr;
  const long item = std::strtol(arg.c_str(), &end, 10);
  // strtol must stop exactly at '=', so "12x=3" is rejected; the item must lie between 0 and
  // kCount - 1.
  if (end != arg.c_str() + eq || item < 0 || item >= SettingsItems::kCount) return false;
  const std::string value = arg.substr(eq + 1);
  if (value.empty()) {
    settings.set(static_cast<int>(item), std::monostate{});
    return true;
  }
  const double number = std::strtod(value.c_str(), &end);
  // "3.5" becomes a number, while "3.5mm" stays text; because strtod skips leading whitespace, a
  // value holding spaces or tabs is kept as text so that " 5" is not stored as a number.
  if (end == value.c_str() + value.size() && value.find_first_of(" \t") == std::string::npos)
    settings.setNumber(static_cast<int>(item), number);
  else
    settings.setText(static_cast<int>(item), value);
  return true;
}

bool parseSiteOptions(const std::vector<std::string>& args, SiteOptions& options, std::string& error) {
  // Each --set is tried on a throwaway SettingsItems so that a bad one is rejected while parsing;
  // the real settings receive them later.
  SettingsItems probe;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An option that is the last argument has no value, falls through to the unknown-option branch
    // and is rejected.
    const bool hasValue = i + 1 < args.size();
    if (a == "--settings" && hasValue) {
      options.settingsFile = args[++i];
    } else if (a == "--set" && hasValue) {
      if (!applySetting(args[i + 1], probe)) {
        error = "--set の指定が正しくありません: " + args[i + 1] + "（ITEM=VALUE の形で、ITEM は 0 から 199）";
        return false;
      }
      options.sets.push_back(args[++i]);
    } else if (a == "--filter" && hasValue) {
      options.filter = args[++i];
    } else if (!a.empty() && a[0] == '-') {
      error = "不明なオプションか、値が足りません: " + a;
      return false;
    } else {
      options.positional.push_back(a);
    }
  }
  return true;
}

int readSettings(const SiteOptions& options, SettingsItems& settings) {
  const fs::path file = options.settingsFile ? *options.settingsFile : settingsFilePath(programFolder());
  std::error_code ec;
  // An explicit --settings file must be readable, while the default file is read only when it
  // exists.
  if (options.settingsFile || fs::exists(file, ec)) {
    std::string error;
    if (!readSettingsFile(file, settings, &error)) {
      std::cerr << error << '\n';
      return kRefused;
    }
  }
  // The result is ignored here because parseSiteOptions has already checked each item.
  for (const auto& s : options.sets) applySetting(s, settings);
  return kOk;
}

int openSite(const SiteOptions& options, const fs::path& site, Site& data, SettingsItems& settings, Host& host) {
  if (const int status = readSettings(options, settings); status != kOk) return status;
  if (LoadInputData(data, workbookOf(site), settings, host) != LoadOutcome::Loaded) return kRefused;
  // The workbook's "詳細設定" sheet may have set items; what the command line says wins.
  for (const auto& s : options.sets) applySetting(s, settings);
  if (options.filter && !ApplyExtractionFilter(data, *options.filter, settings, host)) return kRefused;
  return kOk;
}

void TerminalHost::setStatus(int panel, const std::string& text) {
  // Panels 2 and 3 count records; only the stage texts are worth a line.
  if (panel == 1 && !text.empty()) std::cout << text << '\n';
}

MessageAnswer TerminalHost::message(MessageIcon icon, const std::string& title, const std::string& text,
                                    MessageButtons buttons) {
  std::cerr << "[" << title << "] " << text << '\n';
  return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageAnswer::Yes
                                                                                    : MessageAnswer::Ok;
}

}  // namespace zamru::cli
