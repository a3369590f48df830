#include "text/width_fold.h"

#include <memory>
#include <stdexcept>
#include <unicode/translit.h>

namespace zamru::text {

std::string toHalfWidth(std::string_view text) {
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
