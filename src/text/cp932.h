#pragma once
// Text in the Windows Japanese code page (CP932, Windows-31J), the code page of the text
// files the programs exchange. The encoder accepts both the Windows code points of the
// symbols (～ U+FF5E, － U+FF0D, ∥ U+2225, ￠ ￡ ￢, ― U+2015) and the JIS ones that other
// systems produce (〜 U+301C, − U+2212, ‖ U+2016, ¢ £ ¬, — U+2014), and ¥ as the 0x5C it
// shows as; the decoder gives the Windows code points.
#include <string>
#include <string_view>
#include <vector>

namespace zamru::text {

struct Cp932Text {
  std::string bytes;
  // Characters the code page cannot hold, in order of appearance; each was written as "?".
  std::vector<std::string> unmappable;
};
Cp932Text encodeCp932(std::string_view utf8);

struct Utf8Text {
  std::string text;
  // 1-based byte offsets of byte sequences that are not CP932; each was read as U+FFFD.
  std::vector<size_t> invalidAt;
};
Utf8Text decodeCp932(std::string_view bytes);

// Length in CP932 bytes: 1 for ASCII and half-width katakana, 2 for the others, 1 for
// a character that is written as "?".
size_t cp932ByteLength(std::string_view utf8);

}  // namespace zamru::text
