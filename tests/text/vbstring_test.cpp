#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "text/cell.h"
#include "text/serial_date.h"
#include "text/vbstring.h"

using namespace zamru;

TEST(VbString, PositionsCountUtf16CodeUnits) {
  EXPECT_EQ(text::len("大字青木"), 4);
  EXPECT_EQ(text::len("𠮷野"), 3);  // a supplementary character is two code units
  EXPECT_EQ(text::mid("大字青木", 3, 2), "青木");
  EXPECT_EQ(text::left("abc", 5), "abc");
  EXPECT_EQ(text::right("大字青木", 2), "青木");
  EXPECT_EQ(text::field("青木", 4), "青木  ");
  EXPECT_EQ(text::field("青木一丁目", 3), "青木一");
  EXPECT_EQ(text::zeroPad(12, 6), "000012");
  EXPECT_EQ(text::zeroPad(1234567, 6), "1234567");
  EXPECT_EQ(text::find("大字青木", "青"), 3);
}

// Japanese text is cut without converting it; whatever the text, the cut is the one of
// its UTF-16 form (supplementary characters, broken bytes, positions past the end).
TEST(VbString, CutsAsInUtf16WhateverTheText) {
  const std::string texts[] = {"大字青木一丁目", "𠮷野家の青木", "青木の𠮷野家", "青\xE6\x9C木", "青木\xFF", "ab青", ""};
  for (const auto& s : texts) {
    const std::u16string u = text::toUtf16(s);
    EXPECT_EQ(text::len(s), static_cast<int>(u.size())) << s;
    for (int start = 1; start <= static_cast<int>(u.size()) + 2; ++start)
      for (int n = -1; n <= 4; ++n) {
        const auto from = static_cast<size_t>(start - 1);
        const std::string expected =
            from >= u.size() ? std::string() : text::toUtf8(std::u16string_view(u).substr(from, n < 0 ? std::u16string_view::npos : static_cast<size_t>(n)));
        EXPECT_EQ(text::mid(s, start, n), expected) << s << " " << start << " " << n;
      }
    // A key field: the same cut from the start, padded to its width.
    for (int width = 0; width <= 8; ++width) {
      const std::string cut = text::toUtf8(std::u16string_view(u).substr(0, static_cast<size_t>(width)));
      const std::string expected = cut + std::string(static_cast<size_t>(std::max(0, width - text::len(cut))), ' ');
      EXPECT_EQ(text::field(s, width), expected) << s << " " << width;
      std::string appended = "key:";
      text::appendField(appended, s, width);
      EXPECT_EQ(appended, "key:" + expected) << s << " " << width;
    }
  }
}

TEST(VbString, ComparesByUtf16CodeUnitNotCodePoint) {
  EXPECT_LT(text::compare(" ", "0"), 0);
  EXPECT_LT(text::compare("9", "A"), 0);
  EXPECT_LT(text::compare("Z", "青"), 0);
  EXPECT_LT(text::compare("ab", "abc"), 0);
  // U+FF10 (full-width 0) is above any supplementary character in UTF-16 order.
  EXPECT_GT(text::compare("０", "𠮷"), 0);
  EXPECT_EQ(text::compare("青木", "青木"), 0);
}

TEST(CellText, AsOnJapaneseWindows) {
  EXPECT_EQ(Cell::fromNumber(12.5).asText(), "12.5");
  EXPECT_EQ(Cell::fromNumber(0.1 + 0.2).asText(), "0.3");
  EXPECT_EQ(Cell::fromNumber(-3).asText(), "-3");
  // Whole numbers print every digit up to fifteen, then go over to the exponent.
  EXPECT_EQ(Cell::fromNumber(999999999999999).asText(), "999999999999999");
  EXPECT_EQ(Cell::fromNumber(-120045).asText(), "-120045");
  EXPECT_EQ(Cell::fromNumber(1e15).asText(), "1E+15");
  EXPECT_EQ(Cell::fromNumber(-2e20).asText(), "-2E+20");
  // Fractions keep fifteen significant digits; small ones go over to the exponent.
  EXPECT_EQ(Cell::fromNumber(123456.789012345678).asText(), "123456.789012346");
  EXPECT_EQ(Cell::fromNumber(1.5e-7).asText(), "1.5E-07");
  EXPECT_EQ(Cell::fromNumber(0.0001).asText(), "0.0001");
  EXPECT_EQ(Cell::fromDate(text::serialFromDate(2024, 5, 1)).asText(), "2024/05/01");
  EXPECT_EQ(Cell::fromDate(text::serialFromTime(9, 30, 0)).asText(), "9:30:00");
  EXPECT_EQ(Cell::fromDate(text::serialFromDate(2024, 5, 1) + text::serialFromTime(13, 5, 0)).asText(),
            "2024/05/01 13:05:00");
  EXPECT_EQ(Cell::fromDate(60).asText(), "1900/02/29");
  EXPECT_EQ(Cell::fromDate(1).asText(), "1900/01/01");
  EXPECT_EQ(Cell::fromDate(61).asText(), "1900/03/01");
}

TEST(CellText, LeadingNumberRule) {
  EXPECT_DOUBLE_EQ(leadingNumber("  12.5ab"), 12.5);
  EXPECT_DOUBLE_EQ(leadingNumber("1 2 3"), 123);
  EXPECT_DOUBLE_EQ(leadingNumber("-6"), -6);
  EXPECT_DOUBLE_EQ(leadingNumber("甲"), 0);
  EXPECT_DOUBLE_EQ(leadingNumber("1.5E2"), 150);
  EXPECT_DOUBLE_EQ(leadingNumber("2.15"), 2.15);
  // Beyond a double: infinite when huge (a 30 000-digit lot is no lot 0), 0 when tiny.
  EXPECT_EQ(leadingNumber(std::string(30000, '9')), HUGE_VAL);
  EXPECT_EQ(leadingNumber("-1E400"), -HUGE_VAL);
  EXPECT_EQ(leadingNumber("0.00012E-400"), 0);
  EXPECT_EQ(leadingNumber("0.00012E+400"), HUGE_VAL);
  EXPECT_EQ(leadingNumber("1E-99999999999999999999"), 0);
}

// Fixed-layout keys must keep their width whatever the number, or every field after
// them moves and the documents read the wrong row.
TEST(VbString, KeyDigitsKeepTheirWidth) {
  struct Case {
    double value;
    const char* expected;
  };
  const Case cases[] = {{12, "000012"},     {12.5, "000013"},  {999999, "999999"},   {1234567, "999999"},
                        {1e308, "999999"},  {HUGE_VAL, "999999"}, {-5, "000000"}, {-9999999999, "000000"},
                        {std::nan(""), "000000"}};
  for (const auto& c : cases) EXPECT_EQ(text::keyDigits(c.value, 6), c.expected) << c.value;
}
