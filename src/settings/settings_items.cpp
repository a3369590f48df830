/*
 * Converts a stored item to the number, integer, text or emptiness that callers ask for, and
 * builds the version text that is saved in item 18.
 */
#include "settings/settings_items.h"

#include <climits>
#include <cmath>

#include "text/cell.h"

namespace zamru {

double SettingsItems::number(int index) const {
  const Item& item = get(index);
  if (const auto* v = std::get_if<double>(&item)) return *v;
  if (const auto* s = std::get_if<std::string>(&item)) return leadingNumber(*s);
  if (const auto* d = std::get_if<DateItem>(&item)) return d->serial;
  // True counts as -1 and False as 0; errors, Null and empty items give 0.
  if (const auto* b = std::get_if<BoolItem>(&item)) return b->value ? -1 : 0;
  return 0;
}

int SettingsItems::integer(int index) const {
  // CInt rounds halves to the even neighbour; out-of-range values are held at the
  // limits instead of overflowing (the old runtime raised an error there).
  const double v = std::nearbyint(number(index));
  // The negated test also catches NaN, which gives 0. With the default rounding mode 2.5 rounds to
  // 2 and 3.5 to 4, and 1e10 gives INT_MAX.
  if (!(v > INT_MIN)) return v != v ? 0 : INT_MIN;
  if (v > INT_MAX) return INT_MAX;
  return static_cast<int>(v);
}

std::string SettingsItems::text(int index) const {
  const Item& item = get(index);
  if (const auto* v = std::get_if<double>(&item)) return numberText(*v);
  if (const auto* s = std::get_if<std::string>(&item)) return *s;
  if (const auto* d = std::get_if<DateItem>(&item)) return serialDateText(d->serial);
  if (const auto* b = std::get_if<BoolItem>(&item)) return b->value ? "True" : "False";
  if (const auto* e = std::get_if<ErrorItem>(&item)) return "Error " + std::to_string(e->code);
  return {};
}

bool SettingsItems::isEmpty(int index) const {
  const Item& item = get(index);
  // Null counts as empty like a missing item, but a zero number or False does not.
  if (std::holds_alternative<std::monostate>(item) || std::holds_alternative<NullItem>(item)) return true;
  if (const auto* s = std::get_if<std::string>(&item)) return s->empty();
  return false;
}

std::string versionText() {
  // The minor and patch numbers are joined without a dot, so 2, 1, 5 gives "2.15", which
  // versionValue reads as 2.15.
  return std::to_string(ZAMRU_VERSION_MAJOR) + "." + std::to_string(ZAMRU_VERSION_MINOR) +
         std::to_string(ZAMRU_VERSION_PATCH);
}

}  // namespace zamru
