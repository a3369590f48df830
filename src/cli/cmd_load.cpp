// zamru-cli load SITE: the load button without a window. SITE is the input workbook, or
// a site folder holding "ZamruDAT.xlsx" (or "ZamruDAT.xls").
#include <iostream>

#include "cli/command.h"
#include "cli/site_options.h"
#include "data/orders.h"
#include "data/site_dump.h"

namespace zamru::cli {

namespace {

// Stage texts of panels 1 and 2 go to stdout as the status bar shows them; the running
// row counter of panel 3 is not printed, only the panel's final text ("土地= N 所有者= M")
// at the end. Message boxes go to stderr as for every subcommand.
class LoadHost : public TerminalHost {
 public:
  void setStatus(int panel, const std::string& text) override {
    if (panel == 3) {
      panel3_ = text;
    } else if (!text.empty()) {
      std::cout << text << '\n';
    }
  }
  void finish() const {
    if (!panel3_.empty()) std::cout << panel3_ << '\n';
  }

 private:
  std::string panel3_;
};

int usage(const std::string& why) { return usageError("load", why); }

int runLoad(const std::vector<std::string>& args) {
  std::vector<std::string> rest;
  bool dump = false;
  for (const std::string& a : args) {
    if (a == "--dump") dump = true;
    else rest.push_back(a);
  }
  SiteOptions options;
  std::string error;
  if (!parseSiteOptions(rest, options, error)) return usage(error);
  if (options.positional.empty()) return usage(kSiteMissing);
  if (options.positional.size() > 1) return usage(kOneSite);

  LoadHost host;
  Site data;
  SettingsItems settings;
  const int status = openSite(options, options.positional[0], data, settings, host);
  host.finish();
  if (status != kOk) return status;
  if (options.filter) std::cout << data.filterLabel() << '\n';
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
     "現場の入力ワークブック（または現場フォルダの ZamruDAT）を読み込み、処理の段階・件数・メッセージを表示します。"
     "--filter で抽出し、--dump で表と並び順を出力します",
     runLoad});

}  // namespace

}  // namespace zamru::cli
