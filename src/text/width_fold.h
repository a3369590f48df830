#pragma once
// Full-width to half-width folding (the narrow conversion of Japanese Windows): full-width
// letters, digits, signs and the ideographic space become ASCII, full-width katakana become
// half-width katakana (ガ -> ｶﾞ); hiragana and kanji stay as they are.
#include <string>
#include <string_view>

namespace zamru::text {

std::string toHalfWidth(std::string_view text);

}  // namespace zamru::text
