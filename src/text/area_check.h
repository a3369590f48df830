#pragma once
// The accuracy classes of cadastral surveys and the mark "要" for a surveyed area that
// differs from the registered one by more than the class allows:
// tolerance = (c0 + c1 · F^(1/4)) · √F square metres for an area of F square metres.
#include <string>

namespace zamru::text {

struct AreaTolerance {
  double c0 = 0;
  double c1 = 0;
};

// `PrecisionClass` 0 "なし" to 6 "乙３" (settings item 130). Any other class leaves the
// tolerance as it was and returns false.
bool selectTolerance(int precisionClass, AreaTolerance& tolerance);

// "要" when |a − b| exceeds the tolerance for a; empty when a or b is 0 or no class is chosen.
std::string areaCheckMark(double a, double b, const AreaTolerance& tolerance);

}  // namespace zamru::text
