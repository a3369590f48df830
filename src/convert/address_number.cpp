/*
 * Rewrites the registry's short house-number notation as Japanese text; text::find gives one-based
 * positions, with 0 for not found.
 */
#include "convert/address_number.h"

#include "text/vbstring.h"

namespace zamru::convert {

std::string ConvertAddressNumber(const std::string& s) {
  using text::find;
  using text::mid;
  if (const int comma = find(s, ",")) {
    if (const int equals = find(s, "=", comma + 1))
      return mid(s, comma + 1, equals - comma - 1) + "番" + mid(s, equals + 1) + "号";
    return s;
  }
  if (const int equals = find(s, "=")) return text::left(s, equals - 1) + "番地" + mid(s, equals + 1);
  return s;
}

}  // namespace zamru::convert
