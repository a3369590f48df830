/*
 * Builds and reads fixed-width key fields, so that sorting the joined keys as text orders them
 * field by field.
 */
#include "reports/common/key_fields.h"

#include "text/vbstring.h"

namespace zamru::reports {

std::string FixedText(std::string_view text, int width) { return text::field(text, width); }

std::string FixedNumber(long long value, int width) {
  // A negative value becomes all zeros.
  if (value < 0) return std::string(static_cast<size_t>(width), '0');
  const std::string digits = std::to_string(value);
  // A value too wide for the field becomes all nines: FixedNumber(12345, 4) gives "9999".
  if (static_cast<int>(digits.size()) > width) return std::string(static_cast<size_t>(width), '9');
  return text::zeroPad(value, width);
}

std::string KeyField(std::string_view key, int start, int width) {
  std::string s = text::mid(key, start, width);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace zamru::reports
