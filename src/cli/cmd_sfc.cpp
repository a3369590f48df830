// zamru-cli sfc: lot-number texts of an SFC drawing become parcel attributes in
// "<drawing>_S.SFC" beside it.
#include <iostream>

#include "cli/command.h"
#include "cli/site_options.h"
#include "exchange/sfc_convert.h"

namespace zamru::cli {
namespace {

// Exactly two positional arguments are required, SITE first and the drawing second; the shared
// options may stand anywhere among them, as parseSiteOptions keeps positionals in their order.
int runSfc(const std::vector<std::string>& args) {
  SiteOptions options;
  std::string error;
  if (!parseSiteOptions(args, options, error)) return usageError("sfc", error);
  if (options.positional.size() != 2) return usageError("sfc", "SITE と図面ファイル（.SFC）を指定してください。");
  TerminalHost host;
  Site site;
  SettingsItems settings;
  if (const int status = openSite(options, options.positional[0], site, settings, host); status != kOk) return status;
  const std::filesystem::path drawing = options.positional[1];
  const exchange::SfcOutcome outcome = exchange::ConvertSfc(site, exchange::SfcOptionsFrom(settings), drawing, host);
  // A refused conversion ends with exit status 1 and prints nothing here.
  if (!outcome.ok) return kRefused;
  std::cout << exchange::SfcOutputPath(drawing).string() << "\n"
            << "converted " << outcome.converted << ", without parcel " << outcome.withoutParcel;
  // The error log path is shown only when some lot-number texts found no parcel; it is placed in
  // the output file's folder.
  if (outcome.withoutParcel > 0)
    std::cout << " (" << (exchange::SfcOutputPath(drawing).parent_path() / exchange::kErrorLogName).string() << ")";
  std::cout << "\n";
  return kOk;
}

// Evaluating this static initialiser adds the command to the registry; the value itself is never
// read.
const bool registered = registerCommand(
    {"sfc", "sfc SITE DRAWING.SFC [--settings FILE] [--set ITEM=VALUE]... [--filter A,B]",
     "replaces the lot-number texts of an SFC drawing by parcel attributes (items 104 gap, 105 alignment, "
     "106/107/112 owner options, 113 area suffix, 114-117 tier items)",
     "SFC 図面の地番文字を土地の属性に置き換え、図面名_S.SFC に書き出します"
     "（項目 104 間隔、105 配置、106・107・112 所有者、113 地積の単位、114〜117 段の項目）",
     runSfc});

}  // namespace
}  // namespace zamru::cli
