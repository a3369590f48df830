// zamru-cli csv: the parcel list of a site as "Export.csv" (or the given file).
#include <iostream>

#include "cli/command.h"
#include "cli/output_folder.h"
#include "cli/site_options.h"
#include "exchange/csv_export.h"

namespace zamru::cli {
namespace {

// Takes the site and an optional output path; without the path the CSV goes to Export.csv in the
// site folder. A non-kOk status from openSite is returned unchanged.
int runCsv(const std::vector<std::string>& args) {
  SiteOptions options;
  std::string error;
  if (!parseSiteOptions(args, options, error)) return usageError("csv", error);
  if (options.positional.empty()) return usageError("csv", kSiteMissing);
  if (options.positional.size() > 2) return usageError("csv", "SITE と OUT.csv のほかに引数があります。");
  TerminalHost host;
  Site site;
  SettingsItems settings;
  if (const int status = openSite(options, options.positional[0], site, settings, host); status != kOk) return status;
  const std::filesystem::path out =
      options.positional.size() == 2 ? std::filesystem::path(options.positional[1]) : site.siteFolder / "Export.csv";
  // The output folder is created before exporting. A failure there or in ExportCsv returns
  // kRefused, and the path is printed only on success.
  if (!ensureOutputFolder(out.parent_path())) return kRefused;
  if (!exchange::ExportCsv(site, exchange::CsvOptionsFrom(settings), out, host)) return kRefused;
  std::cout << out.string() << "\n";
  return kOk;
}

// registerCommand runs during static initialisation of this file; the stored bool only forces that
// call.
const bool registered = registerCommand(
    {"csv", "csv SITE [OUT.csv] [--settings FILE] [--set ITEM=VALUE]... [--filter A,B]",
     "writes the parcels as CSV (CP932, CR LF; default Export.csv in the site folder); items 106, 107, 112, 129 "
     "are the dialog's check boxes",
     "土地の一覧を CSV（Shift-JIS、CR LF。既定は現場フォルダの Export.csv）に書き出します。"
     "項目 106・107・112・129 がダイアログのチェックボックスです",
     runCsv});

}  // namespace
}  // namespace zamru::cli
