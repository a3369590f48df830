/*
 * Round-trips text through the Windows-31J encoder and decoder. Each direction must report
 * unmappable characters and invalid byte positions, not hide them, and the byte-length helper must
 * agree with the encoder.
 */
#include <gtest/gtest.h>

#include "text/cp932.h"

using namespace zamru::text;

namespace {
// Builds a raw byte string from ints, casting to char so that values above 0x7F fit.
std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int x : b) s.push_back(static_cast<char>(x));
  return s;
}
}  // namespace

// Characters whose code differs between JIS-minded Shift_JIS tables and Windows-31J.
TEST(Cp932, WindowsSymbolsAndTheirJisTwins) {
  struct Case { const char* text; std::string encoded; const char* decoded; };
  const Case cases[] = {
      {"～", bytes({0x81, 0x60}), "～"}, {"〜", bytes({0x81, 0x60}), "～"},
      {"－", bytes({0x81, 0x7C}), "－"}, {"−", bytes({0x81, 0x7C}), "－"},
      {"∥", bytes({0x81, 0x61}), "∥"},   {"‖", bytes({0x81, 0x61}), "∥"},
      {"￠", bytes({0x81, 0x91}), "￠"},  {"¢", bytes({0x81, 0x91}), "￠"},
      {"￡", bytes({0x81, 0x92}), "￡"},  {"£", bytes({0x81, 0x92}), "￡"},
      {"￢", bytes({0x81, 0xCA}), "￢"},  {"¬", bytes({0x81, 0xCA}), "￢"},
      {"―", bytes({0x81, 0x5C}), "―"},   {"—", bytes({0x81, 0x5C}), "―"},
      {"＼", bytes({0x81, 0x5F}), "＼"}, {"\\~", "\\~", "\\~"},
      {"①", bytes({0x87, 0x40}), "①"},  {"髙﨑", bytes({0xFB, 0xFC, 0xFA, 0xB1}), "髙﨑"},
      {"ｱｲ", bytes({0xB1, 0xB2}), "ｱｲ"},  {"地番", bytes({0x92, 0x6E, 0x94, 0xD4}), "地番"},
  };
  // Both twins of a pair must encode to the same bytes, and decoding always yields the first
  // spelling. The length helper must match the encoded size.
  for (const auto& c : cases) {
    const auto e = encodeCp932(c.text);
    EXPECT_EQ(e.bytes, c.encoded) << c.text;
    EXPECT_TRUE(e.unmappable.empty()) << c.text;
    const auto d = decodeCp932(e.bytes);
    EXPECT_EQ(d.text, c.decoded) << c.text;
    EXPECT_TRUE(d.invalidAt.empty()) << c.text;
    EXPECT_EQ(cp932ByteLength(c.text), c.encoded.size()) << c.text;
  }
}

// Each unmappable character becomes one "?" and is listed in order. cp932ByteLength counts one
// byte for it (3 for 𠮷野).
TEST(Cp932, UnmappableAndInvalidAreReportedNotHidden) {
  const auto e = encodeCp932("𠮷野家🙂");
  EXPECT_EQ(e.bytes, "?" + bytes({0x96, 0xEC, 0x89, 0xC6}) + "?");
  EXPECT_EQ(e.unmappable, (std::vector<std::string>{"𠮷", "🙂"}));
  EXPECT_EQ(cp932ByteLength("𠮷野"), 3u);

  // 0x85 0x40 is an unassigned row; 0x82 alone is a cut double-byte character.
  const auto d = decodeCp932("A" + bytes({0x85, 0x40}) + "B" + bytes({0x82}));
  // The expected offsets 2 and 5 are the 1-based positions of the first byte of the unassigned
  // pair and of the cut byte.
  EXPECT_EQ(d.invalidAt, (std::vector<size_t>{2, 5}));
  EXPECT_EQ(d.text.substr(0, 1), "A");
  EXPECT_NE(d.text.find("B"), std::string::npos);
}
