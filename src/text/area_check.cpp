#include "text/area_check.h"

#include <cmath>

namespace zamru::text {

bool selectTolerance(int precisionClass, AreaTolerance& tolerance) {
  // 甲１ is (0.025 + 0.003·F^(1/4))·√F by the cadastral survey ordinance; a c1 of 0.0003
  // would mark parcels that are within tolerance.
  static constexpr AreaTolerance kClasses[] = {
      {0, 0}, {0.025, 0.003}, {0.05, 0.01}, {0.1, 0.02}, {0.1, 0.04}, {0.25, 0.07}, {0.5, 0.14},
  };
  if (precisionClass < 0 || precisionClass >= static_cast<int>(std::size(kClasses))) return false;
  tolerance = kClasses[precisionClass];
  return true;
}

std::string areaCheckMark(double a, double b, const AreaTolerance& tolerance) {
  if (a == 0 || b == 0 || tolerance.c0 == 0) return {};
  // A negative area is an input error; its size still decides the tolerance.
  const double f = std::fabs(a);
  const double allowed = (tolerance.c0 + tolerance.c1 * std::pow(f, 0.25)) * std::sqrt(f);
  return std::fabs(a - b) > allowed ? "要" : "";
}

}  // namespace zamru::text
