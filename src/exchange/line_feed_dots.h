#pragma once
// Land category and area cells may hold several lines (a category changed, an area with
// its breakdown); the CSV file and the drawing keep one value per line and show the
// lines joined by "・".
#include <string>

namespace zamru::exchange {

inline std::string lineFeedsAsDots(std::string s) {
  for (auto at = s.find('\n'); at != std::string::npos; at = s.find('\n', at)) s.replace(at, 1, "・");
  return s;
}

}  // namespace zamru::exchange
