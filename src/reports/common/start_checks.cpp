/*
 * Start checks that return true to go on. On false the warning has already been shown, so the
 * caller only stops.
 */
#include "reports/common/start_checks.h"

#include <string>

#include "text/shared_messages.h"

namespace zamru::reports {

bool HasDataOrWarn(Host& host, const Site& site) {
  if (site.hasData()) return true;
  host.message(MessageIcon::Warning, std::string(text::kConfirmTitle), std::string(text::kNoDataMessage));
  return false;
}

bool AnyChosenOrWarn(Host& host, bool anyChosen) {
  if (anyChosen) return true;
  host.message(MessageIcon::Warning, std::string(text::kConfirmTitle), std::string(text::kNoDocumentChosenMessage));
  return false;
}

}  // namespace zamru::reports
