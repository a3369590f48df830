#pragma once
// What the site subcommands share: the options --settings FILE, --set ITEM=VALUE and
// --filter A,B, loading the site with them, and a host that reports on the terminal.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/site.h"
#include "host/host.h"
#include "settings/settings_items.h"

namespace zamru::cli {

// Reasons of the usage errors that every site command shares.
inline constexpr const char* kSiteMissing = "SITE（入力ワークブックまたは現場フォルダ）を指定してください。";
inline constexpr const char* kOneSite = "SITE は1つだけ指定してください。";

// The folder of the running program (where "ZR.INI" and the templates are).
std::filesystem::path programFolder();

// SITE is the input workbook, or a site folder holding "ZamruDAT.xlsx" (or ".xls").
std::filesystem::path workbookOf(const std::filesystem::path& site);

// "--set ITEM=VALUE": a value that reads wholly as a number is stored as a number, an
// empty one empties the item. False when ITEM is not 0 to 199.
bool applySetting(const std::string& arg, SettingsItems& settings);

struct SiteOptions {
  std::optional<std::filesystem::path> settingsFile;  // default: "ZR.INI" of the program folder, if any
  std::vector<std::string> sets;
  std::optional<std::string> filter;
  std::vector<std::string> positional;  // arguments that are not options, in order
};

// False with a one-line reason on an unknown or incomplete option or a bad --set.
bool parseSiteOptions(const std::vector<std::string>& args, SiteOptions& options, std::string& error);

// The settings file (--settings or the program folder's) and the --set items; the exit status.
int readSettings(const SiteOptions& options, SettingsItems& settings);
// Settings, the --set items, the input workbook and the filter, reporting through host;
// the exit status (kOk when the site is ready).
int openSite(const SiteOptions& options, const std::filesystem::path& site, Site& data, SettingsItems& settings,
             Host& host);

// Stage texts on stdout as the status bar shows them, message boxes on stderr.
class TerminalHost : public Host {
 public:
  void setStatus(int panel, const std::string& text) override;
  MessageAnswer message(MessageIcon icon, const std::string& title, const std::string& text,
                        MessageButtons buttons) override;
};

}  // namespace zamru::cli
