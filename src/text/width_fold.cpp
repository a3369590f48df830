#include "text/width_fold.h"

#include <memory>
#include <stdexcept>
#include <unicode/translit.h>

namespace zamru::text {

namespace {
// Text of ASCII and the common kanji (U+4E00-U+9FFF, well-formed) has nothing to fold: the
// transliterator, which takes tens of milliseconds to set up, is left alone for it.
bool nothingToFold(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  for (size_t i = 0; i < text.size();) {
    const auto b = byte(i);
    if (b < 0x80) {
      ++i;
      continue;
    }
    if (b < 0xE4 || b > 0xE9 || i + 2 >= text.size()) return false;
    if (byte(i + 1) < (b == 0xE4 ? 0xB8 : 0x80) || byte(i + 1) > 0xBF || byte(i + 2) < 0x80 || byte(i + 2) > 0xBF) return false;
    i += 3;
  }
  return true;
}
}  // namespace

std::string toHalfWidth(std::string_view text) {
  if (nothingToFold(text)) return std::string(text);
  thread_local std::unique_ptr<icu::Transliterator> narrow = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> t(
        icu::Transliterator::createInstance("Fullwidth-Halfwidth", UTRANS_FORWARD, status));
    if (U_FAILURE(status) || !t) throw std::runtime_error("ICU の全角半角変換を開けません");
    return t;
  }();
  auto s = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  narrow->transliterate(s);
  std::string out;
  s.toUTF8String(out);
  return out;
}

}  // namespace zamru::text
