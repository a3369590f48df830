// zamru-cli sfc: lot-number texts of an SFC drawing become parcel attributes in
// "<drawing>_S.SFC" beside it.
#include <iostream>

#include "cli/command.h"
#include "cli/site_options.h"
#include "exchange/sfc_convert.h"

namespace zamru::cli {
namespace {

int runSfc(const std::vector<std::string>& args) {
  SiteOptions options;
  std::string error;
  if (!parseSiteOptions(args, options, error) || options.positional.size() != 2) {
    std::cerr << "zamru-cli sfc: " << (error.empty() ? "expects SITE DRAWING.SFC" : error) << "\n";
    return kUsage;
  }
  TerminalHost host;
  Site site;
  SettingsItems settings;
  if (const int status = openSite(options, options.positional[0], site, settings, host); status != kOk) return status;
  const std::filesystem::path drawing = options.positional[1];
  const exchange::SfcOutcome outcome = exchange::ConvertSfc(site, exchange::SfcOptionsFrom(settings), drawing, host);
  if (!outcome.ok) return kRefused;
  std::cout << exchange::SfcOutputPath(drawing).string() << "\n"
            << "converted " << outcome.converted << ", without parcel " << outcome.withoutParcel;
  if (outcome.withoutParcel > 0)
    std::cout << " (" << (exchange::SfcOutputPath(drawing).parent_path() / exchange::kErrorLogName).string() << ")";
  std::cout << "\n";
  return kOk;
}

const bool registered = registerCommand(
    {"sfc", "sfc SITE DRAWING.SFC [--settings FILE] [--set ITEM=VALUE]... [--filter A,B]",
     "replaces the lot-number texts of an SFC drawing by parcel attributes (items 104 gap, 105 alignment, "
     "106/107/112 owner options, 113 area suffix, 114-117 tier items)",
     runSfc});

}  // namespace
}  // namespace zamru::cli
