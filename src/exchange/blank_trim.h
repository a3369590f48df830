#pragma once
// Trim and LTrim as the old runtime did them: ASCII blanks only; a full-width space
// (U+3000) is part of the text.
#include <string>
#include <string_view>

namespace zamru::exchange {

inline std::string trimLeftBlanks(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

inline std::string trimBlanks(std::string_view s) {
  std::string t = trimLeftBlanks(s);
  t.erase(t.find_last_not_of(' ') + 1);
  return t;
}

}  // namespace zamru::exchange
