/*
 * The magnitude is scaled, offset by mode and floored before the sign returns, so negatives round
 * like positives.
 */
#include "text/round_area.h"

#include <cmath>

namespace zamru::text {

double roundArea(double value, int decimals, int mode) {
  double offset = 0;
  switch (mode) {
    case 0: offset = 0.0000000001; break;
    case 1: offset = 0.5000000001; break;
    case 2: offset = 0.9000000001; break;
    default: break;
  }
  const double scale = std::pow(10.0, decimals);
  const double sign = value >= 0 ? 1.0 : -1.0;
  // Mode 1, two decimals: 2.345 gives 234.5 + 0.5000000001, floored to 235, so 2.35.
  return sign * std::floor(std::fabs(value) * scale + offset) / scale;
}

}  // namespace zamru::text
