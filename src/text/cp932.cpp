#include "text/cp932.h"

#include <memory>
#include <stdexcept>
#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/utf16.h>

#include "text/vbstring.h"

namespace zamru::text {

namespace {

// The full Windows-31J table under ICU's own name; the bare "Shift_JIS" alias is not
// guaranteed to mean it.
constexpr const char* kCp932 = "ibm-943_P15A-2003";

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

UConverter* converter() {
  thread_local Converter c = [] {
    UErrorCode status = U_ZERO_ERROR;
    Converter opened(ucnv_open(kCp932, &status));
    if (U_FAILURE(status)) throw std::runtime_error(std::string("ICU の CP932 変換表を開けません: ") + u_errorName(status));
    return opened;
  }();
  ucnv_reset(c.get());
  return c.get();
}

// Code points that Windows writes with the bytes of a Windows symbol (its best fit).
int bestFit(char32_t c) {
  switch (c) {
    case 0x301C: return 0x8160;  // 〜 as ～
    case 0x2016: return 0x8161;  // ‖ as ∥
    case 0x2212: return 0x817C;  // − as －
    case 0x00A2: return 0x8191;  // ¢ as ￠
    case 0x00A3: return 0x8192;  // £ as ￡
    case 0x00AC: return 0x81CA;  // ¬ as ￢
    case 0x2014: return 0x815C;  // — as ―
    case 0x00A5: return 0x5C;    // ¥ is what 0x5C shows in Japanese fonts
    case 0x203E: return 0x7E;    // ‾ likewise for 0x7E
    default: return -1;
  }
}

// One code point's bytes, or empty when the code page has none.
std::string encodeOne(char32_t c) {
  if (const int fit = bestFit(c); fit >= 0) {
    std::string out;
    if (fit > 0xFF) out.push_back(static_cast<char>(fit >> 8));
    out.push_back(static_cast<char>(fit & 0xFF));
    return out;
  }
  UChar units[2];
  int32_t n = 0;
  U16_APPEND_UNSAFE(units, n, c);
  UConverter* conv = converter();
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setFromUCallBack(conv, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  char buf[8];
  const int32_t len = ucnv_fromUChars(conv, buf, sizeof buf, units, n, &status);
  if (U_FAILURE(status) || len <= 0) return {};
  return std::string(buf, static_cast<size_t>(len));
}

template <typename Each>
void forEachCodePoint(std::string_view utf8, Each each) {
  const std::u16string units = toUtf16(utf8);
  for (size_t i = 0; i < units.size();) {
    char32_t c = units[i];
    size_t n = 1;
    if (U16_IS_LEAD(c) && i + 1 < units.size() && U16_IS_TRAIL(units[i + 1])) {
      c = U16_GET_SUPPLEMENTARY(c, units[i + 1]);
      n = 2;
    }
    each(c, std::u16string_view(units).substr(i, n));
    i += n;
  }
}

}  // namespace

Cp932Text encodeCp932(std::string_view utf8) {
  Cp932Text out;
  out.bytes.reserve(utf8.size());
  forEachCodePoint(utf8, [&](char32_t c, std::u16string_view units) {
    if (c < 0x80) {
      out.bytes.push_back(static_cast<char>(c));
      return;
    }
    const std::string bytes = encodeOne(c);
    if (bytes.empty()) {
      out.bytes.push_back('?');
      out.unmappable.push_back(toUtf8(units));
    } else {
      out.bytes += bytes;
    }
  });
  return out;
}

Utf8Text decodeCp932(std::string_view bytes) {
  Utf8Text out;
  std::u16string units;
  units.reserve(bytes.size());
  UConverter* conv = converter();
  const char* source = bytes.data();
  const char* const end = bytes.data() + bytes.size();
  // Byte by byte so that each invalid sequence is found and replaced on its own.
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setToUCallBack(conv, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  while (source < end) {
    status = U_ZERO_ERROR;
    const char* start = source;
    const UChar32 c = ucnv_getNextUChar(conv, &source, end, &status);
    if (U_FAILURE(status)) {
      out.invalidAt.push_back(static_cast<size_t>(start - bytes.data()) + 1);
      if (source == start) ++source;
      ucnv_reset(conv);
      units.push_back(u'\uFFFD');
      continue;
    }
    if (c <= 0xFFFF) {
      units.push_back(static_cast<char16_t>(c));
    } else {
      units.push_back(static_cast<char16_t>(U16_LEAD(c)));
      units.push_back(static_cast<char16_t>(U16_TRAIL(c)));
    }
  }
  out.text = toUtf8(units);
  return out;
}

size_t cp932ByteLength(std::string_view utf8) {
  size_t n = 0;
  forEachCodePoint(utf8, [&](char32_t c, std::u16string_view) {
    if (c < 0x80) {
      ++n;
      return;
    }
    const size_t len = encodeOne(c).size();
    n += len == 0 ? 1 : len;
  });
  return n;
}

}  // namespace zamru::text
