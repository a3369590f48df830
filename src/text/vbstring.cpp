#include "text/vbstring.h"

#include <algorithm>
#include <cmath>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace zamru::text {

std::u16string toUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  int32_t i = 0;
  const auto n = static_cast<int32_t>(utf8.size());
  const auto* p = reinterpret_cast<const uint8_t*>(utf8.data());
  while (i < n) {
    UChar32 c;
    U8_NEXT(p, i, n, c);
    if (c < 0) c = 0xFFFD;
    if (c <= 0xFFFF) {
      out.push_back(static_cast<char16_t>(c));
    } else {
      out.push_back(static_cast<char16_t>(U16_LEAD(c)));
      out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
    }
  }
  return out;
}

std::string toUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size() * 3);
  int32_t i = 0;
  const auto n = static_cast<int32_t>(utf16.size());
  while (i < n) {
    UChar32 c;
    U16_NEXT(utf16.data(), i, n, c);
    if (U_IS_SURROGATE(c)) c = 0xFFFD;
    uint8_t buf[4];
    int32_t k = 0;
    U8_APPEND_UNSAFE(buf, k, c);
    out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(k));
  }
  return out;
}

namespace {
bool isAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Characters `from` to `from + count` of well-formed UTF-8 whose characters up to there
// are each one UTF-16 unit (Japanese text is), found without converting the text: false
// for anything else, which goes through UTF-16. `count` npos: to the end. Past the end:
// empty, with `length` the text's length in characters.
bool bmpSpan(std::string_view s, size_t from, size_t count, std::string_view& span, size_t& length) {
  const auto* p = reinterpret_cast<const uint8_t*>(s.data());
  const auto n = static_cast<int32_t>(s.size());
  int32_t i = 0, begin = -1;
  size_t index = 0;
  while (i < n) {
    if (index == from) begin = i;
    if (begin >= 0 && count != std::string_view::npos && index - from == count) break;
    UChar32 c;
    U8_NEXT(p, i, n, c);
    if (c < 0 || c > 0xFFFF) return false;
    ++index;
  }
  length = index;
  span = begin < 0 ? std::string_view() : s.substr(static_cast<size_t>(begin), static_cast<size_t>(i - begin));
  return true;
}
}  // namespace

int len(std::string_view s) {
  if (isAscii(s)) return static_cast<int>(s.size());
  std::string_view span;
  size_t length = 0;
  if (bmpSpan(s, std::string_view::npos, std::string_view::npos, span, length)) return static_cast<int>(length);
  return static_cast<int>(toUtf16(s).size());
}

std::string mid(std::string_view s, int start, int n) {
  if (start < 1) start = 1;
  if (isAscii(s)) {
    const auto from = static_cast<size_t>(start - 1);
    if (from >= s.size()) return {};
    return std::string(s.substr(from, n < 0 ? std::string_view::npos : static_cast<size_t>(n)));
  }
  const auto from = static_cast<size_t>(start - 1);
  std::string_view span;
  size_t length = 0;
  if (bmpSpan(s, from, n < 0 ? std::string_view::npos : static_cast<size_t>(n), span, length)) return std::string(span);
  const std::u16string u = toUtf16(s);
  if (from >= u.size()) return {};
  return toUtf8(std::u16string_view(u).substr(from, n < 0 ? std::u16string_view::npos : static_cast<size_t>(n)));
}

std::string left(std::string_view s, int n) { return n <= 0 ? std::string() : mid(s, 1, n); }

std::string right(std::string_view s, int n) {
  const int l = len(s);
  if (n >= l) return std::string(s);
  if (n <= 0) return {};
  return mid(s, l - n + 1, n);
}

void appendField(std::string& out, std::string_view s, int width) {
  if (width <= 0) return;
  std::string_view cut;
  size_t length = 0;
  if (isAscii(s)) {
    cut = s.substr(0, static_cast<size_t>(width));
    length = cut.size();
  } else if (!bmpSpan(s, 0, static_cast<size_t>(width), cut, length)) {
    const std::string converted = left(s, width);
    out += converted;
    const int l = len(converted);
    if (l < width) out.append(static_cast<size_t>(width - l), ' ');
    return;
  }
  out += cut;
  out.append(static_cast<size_t>(width) - length, ' ');
}

std::string field(std::string_view s, int width) {
  std::string out;
  appendField(out, s, width);
  return out;
}

std::string zeroPad(long long value, int width) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

std::string keyDigits(double value, int width) {
  const double largest = std::pow(10.0, width) - 1;
  const double rounded = std::round(value);
  const long long n = rounded >= 0 ? static_cast<long long>(std::min(rounded, largest)) : 0;  // NaN: 0
  return zeroPad(n, width);
}

namespace {
// UTF-16 order of a code point: supplementary characters sort as their lead surrogate,
// i.e. between U+D7FF and U+E000.
uint32_t utf16Rank(UChar32 c) { return c > 0xFFFF ? 0xD800u + static_cast<uint32_t>(c - 0x10000) / 0x400u : static_cast<uint32_t>(c); }
}  // namespace

int compare(std::string_view a, std::string_view b) {
  // A loop, not a recursion: two texts of undecodable bytes would otherwise recurse once
  // for each byte they differ in, and a cell may hold 32 767 characters.
  for (;;) {
    const size_t n = std::min(a.size(), b.size());
    size_t i = 0;
    while (i < n && a[i] == b[i]) ++i;
    if (i == n) return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    // Back up to the start of the differing characters and compare them as UTF-16.
    while (i > 0 && (static_cast<unsigned char>(a[i]) & 0xC0) == 0x80) --i;
    const auto* pa = reinterpret_cast<const uint8_t*>(a.data());
    const auto* pb = reinterpret_cast<const uint8_t*>(b.data());
    int32_t ia = static_cast<int32_t>(i), ib = static_cast<int32_t>(i);
    UChar32 ca, cb;
    U8_NEXT(pa, ia, static_cast<int32_t>(a.size()), ca);
    U8_NEXT(pb, ib, static_cast<int32_t>(b.size()), cb);
    const uint32_t ra = utf16Rank(ca), rb = utf16Rank(cb);
    if (ra != rb) return ra < rb ? -1 : 1;
    // Same lead surrogate: the trail surrogates follow code point order.
    if (ca != cb) return ca < cb ? -1 : 1;
    a.remove_prefix(static_cast<size_t>(ia));
    b.remove_prefix(static_cast<size_t>(ib));
  }
}

int find(std::string_view s, std::string_view needle, int start) {
  const std::u16string hs = toUtf16(s), nd = toUtf16(needle);
  if (start < 1) start = 1;
  if (static_cast<size_t>(start - 1) > hs.size()) return 0;
  const auto pos = hs.find(nd, static_cast<size_t>(start - 1));
  return pos == std::u16string::npos ? 0 : static_cast<int>(pos) + 1;
}

}  // namespace zamru::text
