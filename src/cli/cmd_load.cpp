// zamru-cli load SITE: the load button without a window. SITE is the input workbook, or
// a site folder holding "ZamruDAT.xlsx" (or "ZamruDAT.xls").
#include <cstdlib>
#include <iostream>
#include <optional>

#include "cli/command.h"
#include "cli/site_options.h"
#include "data/filter.h"
#include "data/loader.h"
#include "data/orders.h"
#include "data/site_dump.h"
#include "settings/settings_file.h"

namespace zamru::cli {

namespace {

namespace fs = std::filesystem;

// Stage texts go to stdout as the status bar shows them; the running row counter of
// panel 3 is not printed, only the panel's final text ("土地= N 所有者= M") at the end.
// Message boxes go to stderr.
class LoadHost : public Host {
 public:
  void setStatus(int panel, const std::string& text) override {
    if (panel == 3) {
      panel3_ = text;
    } else if (!text.empty()) {
      std::cout << text << '\n';
    }
  }
  MessageAnswer message(MessageIcon icon, const std::string& title, const std::string& text,
                        MessageButtons buttons) override {
    std::cerr << "[" << title << "] " << text << '\n';
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageAnswer::Yes
                                                                                      : MessageAnswer::Ok;
  }
  void finish() const {
    if (!panel3_.empty()) std::cout << panel3_ << '\n';
  }

 private:
  std::string panel3_;
};

int usage(const std::string& why) {
  std::cerr << "zamru-cli load: " << why << "\nusage: zamru-cli load SITE [--settings FILE] [--set ITEM=VALUE]... "
               "[--filter A,B] [--dump]\n";
  return kUsage;
}

int runLoad(const std::vector<std::string>& args) {
  std::optional<fs::path> site, settingsFile;
  std::vector<std::string> sets;
  std::optional<std::string> filter;
  bool dump = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--dump") dump = true;
    else if (a == "--settings" && hasValue) settingsFile = args[++i];
    else if (a == "--set" && hasValue) sets.push_back(args[++i]);
    else if (a == "--filter" && hasValue) filter = args[++i];
    else if (!a.empty() && a[0] == '-') return usage("unknown or incomplete option '" + a + "'");
    else if (site) return usage("more than one SITE given");
    else site = a;
  }
  if (!site) return usage("SITE missing");

  SettingsItems settings;
  const fs::path file = settingsFile ? *settingsFile : settingsFilePath(programFolder());
  std::error_code ec;
  if (settingsFile || fs::exists(file, ec)) {
    std::string error;
    if (!readSettingsFile(file, settings, &error)) {
      std::cerr << error << '\n';
      return kRefused;
    }
  }
  for (const auto& s : sets)
    if (!applySetting(s, settings)) return usage("bad --set '" + s + "' (ITEM is 0 to 199)");

  LoadHost host;
  Site data;
  if (LoadInputData(data, workbookOf(*site), settings, host) != LoadOutcome::Loaded) {
    host.finish();
    return kRefused;
  }
  if (filter && !ApplyExtractionFilter(data, *filter, settings, host)) {
    host.finish();
    return kRefused;
  }
  host.finish();
  if (filter) std::cout << data.filterLabel() << '\n';
  if (dump) {
    BuildLocationOrder(data);
    WriteSiteDump(data, std::cout);
  }
  return kOk;
}

const bool registered = registerCommand(
    {"load", "load SITE [--settings FILE] [--set ITEM=VALUE]... [--filter A,B] [--dump]",
     "load a site's input workbook (or the ZamruDAT workbook of a site folder); print the stages, counts and "
     "messages, optionally filter and dump the tables and order lists",
     runLoad});

}  // namespace

}  // namespace zamru::cli
