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
  for (const auto& [value, expected] : cases) EXPECT_EQ(formalKanjiNumeral(value), expected) << value;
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
  std::unique_ptr<icu::Transliterator> narrow(icu::Transliterator::createInstance("Fullwidth-Halfwidth", UTRANS_FORWARD, status));
  ASSERT_TRUE(U_SUCCESS(status));
  icu::UnicodeString all;
  for (UChar32 c = 1; c < 0x80; ++c) all.append(c);
  for (UChar32 c = 0x4E00; c <= 0x9FFF; ++c) all.append(c);
  icu::UnicodeString folded = all;
  narrow->transliterate(folded);
  EXPECT_TRUE(folded == all);
  std::string text;
  all.toUTF8String(text);
  EXPECT_EQ(toHalfWidth(text), text);
}
