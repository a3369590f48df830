#pragma once
// Area columns of a parcel as documents print them: square metres with two decimals,
// integers as written followed by three blanks, an optional land category after "*".
#include <array>
#include <string>
#include <string_view>

namespace zamru::text {

// `AreaAsEntered`: documents that print areas as typed pass true; the default rounds.
struct FormattedArea {
  std::string text;
  std::string note;  // the land category written after "*", or empty
};
FormattedArea formatArea(std::string_view area, bool areaAsEntered = false);

struct AreaBreakdown {
  std::array<std::string, 3> partCategory;
  std::array<std::string, 3> partArea;       // formatted, empty when 0
  double partTotal = 0;
  // Formatted, empty when 0; "-999" in the first when parts are given without remainders:
  // the document then computes the remainder by subtraction (and the total is -999).
  std::array<std::string, 3> remainderArea;
  double remainderTotal = 0;
  int lastPart = 0;
  int remainderCount = 0;
  bool remainderBySubtraction = false;  // parts given but no remainder: the marker is set
};

// Parts P1..P3 ("123.45" or "123.45*宅地"), remainders "a/b/c" and the category used when a
// part names none.
AreaBreakdown areaBreakdown(std::string_view part1, std::string_view part2, std::string_view part3,
                            std::string_view remainders, std::string_view defaultCategory,
                            bool areaAsEntered = false);

}  // namespace zamru::text
