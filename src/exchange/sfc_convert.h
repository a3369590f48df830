#pragma once
// Lot-number texts of an SFC drawing become attribute texts of their parcels: each lot
// number of a layer named after a 大字 is replaced by up to four stacked lines (owner,
// land category, area ...), texts without a parcel are left out and logged, and every
// layer gets the prefix "S_". The result is a new drawing "<name>_S.SFC" beside the input.
#include <filesystem>

#include "exchange/exchange_options.h"

namespace zamru {
struct Site;
class Host;
}  // namespace zamru

namespace zamru::exchange {

inline constexpr const char* kErrorLogName = "ErrLOG.txt";

// "<folder>/<name>_S.SFC" for "<folder>/<name>.<ext>".
std::filesystem::path SfcOutputPath(const std::filesystem::path& drawing);

struct SfcOutcome {
  bool ok = false;
  int converted = 0;      // lot numbers replaced
  int withoutParcel = 0;  // texts left out and listed in ErrLOG.txt
};

// Broken (line-split) and duplicated lot numbers are shown, listed in ErrLOG.txt and end
// the run before anything is written; any other fault ends it with its reason. The
// converted drawing is written whole or not at all.
SfcOutcome ConvertSfc(const Site& site, const SfcOptions& options, const std::filesystem::path& drawing,
                      Host& host);

}  // namespace zamru::exchange
