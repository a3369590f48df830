/*
 * Pins the text layer's numeral and width conversions by table: formal kanji numerals from
 * doubles, full-width to half-width folding, kanji for digit runs in vertical text, and plain
 * kanji block numbers. Each row is checked with its input streamed into the failure message, so a
 * failure names the row. One test asks ICU's own Fullwidth-Halfwidth transliterator about all of
 * ASCII and the U+4E00 to U+9FFF block. This keeps toHalfWidth's path that skips the
 * transliterator equal to what the transliterator would give.
 */
#include <gtest/gtest.h>
#include <unicode/translit.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "text/kanji_numeral.h"
#include "text/width_fold.h"

using namespace zamru::text;

TEST(FormalKanjiNumeral, AsTheSpreadsheetWritesThem) {
  const std::pair<double, const char*> cases[] = {
      {1, "壱"},          {5, "伍"},           {10, "壱拾"},            {11, "壱拾壱"},
      {20, "弐拾"},       {100, "壱百"},       {110, "壱百壱拾"},       {1000, "壱阡"},
      {1234, "壱阡弐百参拾四"}, {1985, "壱阡九百八拾伍"}, {2024, "弐阡弐拾四"}, {10000, "壱萬"},
      {100000, "壱拾萬"}, {110000, "壱拾壱萬"}, {1000000, "壱百萬"},   {10010, "壱萬壱拾"},
      {0, "零"},          {2.5, "参"},         {-3, "マイナス参"},
  };
  // 2.5 is expected as three, so fractions are rounded rather than cut, and -3 gets a prefix
  // before the numeral. 10010 shows that the empty thousands and hundreds places are left out.
  for (const auto& [value, expected] : cases) EXPECT_EQ(formalKanjiNumeral(value), expected) << value;
  // Values beyond the range the numeral can carry, in either sign, and NaN must throw
  // std::runtime_error rather than return text.
  for (double tooLarge : {1e19, -1e19, std::nan("")}) EXPECT_THROW(formalKanjiNumeral(tooLarge), std::runtime_error);
}

TEST(HalfWidth, FoldsLikeTheNarrowConversion) {
  const std::pair<const char*, const char*> cases[] = {
      {"ＡＢＣ１２３", "ABC123"},
      {"東京都港区１－２－３", "東京都港区1-2-3"},
      {"ガギグパピ", "ｶﾞｷﾞｸﾞﾊﾟﾋﾟ"},
      {"コーポ　ヴィラ", "ｺｰﾎﾟ ｳﾞｨﾗ"},
      {"「あいう」、。", "｢あいう｣､｡"},
      {"漢字ひらがな abc", "漢字ひらがな abc"},
      {"令和6年5月1日", "令和6年5月1日"},
      {"令和６年", "令和6年"},
      {"\xE4\xB8", "\xEF\xBF\xBD"},  // a cut kanji reads as the replacement character
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(toHalfWidth(in), out) << in;
}

// ASCII and the common kanji skip the transliterator; it must agree that they stay.
TEST(HalfWidth, WhatSkipsTheTransliteratorItWouldKeep) {
  UErrorCode status = U_ZERO_ERROR;
  // createInstance hands back an owned pointer, so unique_ptr frees it. The status is checked
  // before the pointer is used.
  std::unique_ptr<icu::Transliterator> narrow(icu::Transliterator::createInstance("Fullwidth-Halfwidth", UTRANS_FORWARD, status));
  ASSERT_TRUE(U_SUCCESS(status));
  icu::UnicodeString all;
  // Code points 1 to 0x7F, skipping NUL, then every code point of U+4E00 to U+9FFF.
  for (UChar32 c = 1; c < 0x80; ++c) all.append(c);
  for (UChar32 c = 0x4E00; c <= 0x9FFF; ++c) all.append(c);
  icu::UnicodeString folded = all;
  narrow->transliterate(folded);
  // The transliterator must return the string unchanged, and so must toHalfWidth. Skipping it for
  // these ranges therefore changes no output.
  EXPECT_TRUE(folded == all);
  std::string text;
  all.toUTF8String(text);
  EXPECT_EQ(toHalfWidth(text), text);
}

TEST(VerticalTextNumerals, EveryNumberReadsAsKanji) {
  const std::pair<const char*, const char*> cases[] = {
      {"10", "拾"},
      {"23", "弐拾参"},
      {"1985", "千九百八拾五"},
      {"105", "百五"},
      {"1100", "千百"},
      {"本町3丁目", "本町三丁目"},
      {"本町12丁目4番", "本町十二丁目四番"},        // the whole number before 丁目, plainly
      {"本町２０丁目", "本町二十丁目"},
      {"上野1-2-3", "上野壱ー弐ー参"},              // a hyphen splits the run
      {"上野１２－３", "上野拾弐ー参"},             // full-width digits and hyphen
      {"昭和8年4月10日", "昭和八年四月拾日"},
      {"電話022-300-1000", "電話弐拾弐ー参百ー千"},
      {"0", "零"},
      {"数字なし", "数字なし"},
      {"", ""},
      {"12345678901234567890番", "一二三四五六七八九〇一二三四五六七八九〇番"},  // no amount
  };
  // Digit runs are read as amounts, and a hyphen, half- or full-width, splits runs and becomes ー.
  // The twenty-digit run is read digit by digit, with 〇 for zero. Empty input and text without
  // digits come back as they are.
  for (const auto& [in, out] : cases) EXPECT_EQ(verticalTextNumerals(in), out) << in;
}

TEST(PlainKanjiNumeral, AsBlockNumbersAreWritten) {
  // Unlike the formal form, a leading one is left out: 10 gives 十 where formalKanjiNumeral gives
  // 壱拾, and 105 gives 百五.
  const std::pair<long long, const char*> cases[] = {{3, "三"}, {10, "十"}, {12, "十二"}, {20, "二十"}, {105, "百五"}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(plainKanjiNumeral(value), expected) << value;
}
