#include "text/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "text/cell.h"

namespace zamru::text {

std::string strText(double value) {
  std::string digits = numberText(std::fabs(value));
  if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
  return (value >= 0 ? " " : "-") + digits;
}

std::string formatFixed(double value, int decimals) {
  // Round on the decimal digits the runtime sees (15 significant), not on the binary value:
  // 2.675 * 100 is 267.4999… in binary but 267.500000000000 in 15 digits.
  char buf[64];
  const double scale = std::pow(10.0, decimals);
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value) * scale);
  const double rounded = std::floor(std::strtod(buf, nullptr) + 0.5) / scale;
  std::snprintf(buf, sizeof buf, "%.*f", decimals, rounded);
  return (value < 0 && rounded != 0 ? "-" : "") + std::string(buf);
}

}  // namespace zamru::text
