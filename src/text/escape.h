#pragma once
// Texts in tab-separated dumps: a tab, line feed or backslash inside a value would break
// the line apart, so they are written as \t, \n and \\.
#include <string>
#include <string_view>

namespace zamru::text {

inline std::string escapeForDump(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\\': out += "\\\\"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

}  // namespace zamru::text
