// zamru-cli csv: the parcel list of a site as "Export.csv" (or the given file).
#include <iostream>

#include "cli/command.h"
#include "cli/site_options.h"
#include "exchange/csv_export.h"

namespace zamru::cli {
namespace {

int runCsv(const std::vector<std::string>& args) {
  SiteOptions options;
  std::string error;
  if (!parseSiteOptions(args, options, error) || options.positional.empty() || options.positional.size() > 2) {
    std::cerr << "zamru-cli csv: " << (error.empty() ? "expects SITE [OUT.csv]" : error) << "\n";
    return kUsage;
  }
  TerminalHost host;
  Site site;
  SettingsItems settings;
  if (const int status = openSite(options, options.positional[0], site, settings, host); status != kOk) return status;
  const std::filesystem::path out =
      options.positional.size() == 2 ? std::filesystem::path(options.positional[1]) : site.siteFolder / "Export.csv";
  if (!exchange::ExportCsv(site, exchange::CsvOptionsFrom(settings), out, host)) return kRefused;
  std::cout << out.string() << "\n";
  return kOk;
}

const bool registered = registerCommand(
    {"csv", "csv SITE [OUT.csv] [--settings FILE] [--set ITEM=VALUE]... [--filter A,B]",
     "writes the parcels as CSV (CP932, CR LF; default Export.csv in the site folder); items 106, 107, 112, 129 "
     "are the dialog's check boxes",
     runCsv});

}  // namespace
}  // namespace zamru::cli
