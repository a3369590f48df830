#include <gtest/gtest.h>

#include <cmath>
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
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(toHalfWidth(in), out) << in;
}
