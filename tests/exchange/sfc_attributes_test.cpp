/*
 * Checks the attribute texts placed in a drawing. BuildAttributeText gives the text for one tier
 * choice on a parcel, and BuildOwnerText gives the owner text under the co-owner options, with a
 * flag for the co-owner mark.
 */
#include "exchange/sfc_attributes.h"

#include <gtest/gtest.h>

#include "support/param_names.h"

#include "site_fixture.h"

namespace zamru::exchange {
namespace {

const test::ParcelFixture kParcel{{{11, "田\n畑"}, {12, "12.5"}, {19, "宅地"}, {29, "K-7"}, {31, "青葉県'北見沢\\市\r\n本町"},
                                   {32, " 佐藤　一郎 "}, {33, "2024/10/15"}, {34, "9:30"}, {38, "2000000007919"}},
                                  {}};
// Only category and owner are set, so choices that need other fields give partial or empty text.
const test::ParcelFixture kBare{{{11, "山林"}, {32, "鈴木　美智子"}}, {}};

struct TierCase {
  const char* choice;
  int parcel;  // 1 kParcel, 2 kBare
  const char* text;
};
void PrintTo(const TierCase& c, std::ostream* os) { *os << "choice " << c.choice << (c.parcel == 1 ? ", parcel" : ", bare land"); }

class BuildAttributeTextTest : public ::testing::TestWithParam<TierCase> {};

// Only tier 3 holds the choice under test. Neither parcel has co-owners, so no case sets the mark.
TEST_P(BuildAttributeTextTest, TextPerChoice) {
  const Site site = test::makeSite({kParcel, kBare});
  SfcOptions o;
  o.areaSuffix = "㎡";
  o.tiers = {"なし", "なし", GetParam().choice, "なし"};
  const AttributeText a = BuildAttributeText(site, GetParam().parcel, 2, o);
  EXPECT_EQ(a.text, GetParam().text);
  EXPECT_FALSE(a.coOwnerMark);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, BuildAttributeTextTest,
    ::testing::Values(TierCase{"所有者", 1, " 佐藤　一郎 "}, TierCase{"地目", 1, "田・畑"},
                      TierCase{"地目+現況地目", 1, "田・畑(宅地)"}, TierCase{"地目+現況地目", 2, "山林"},
                      TierCase{"地目+公簿面積", 1, "田・畑 12.5㎡"}, TierCase{"地目+公簿面積", 2, "山林"},
                      TierCase{"公簿面積", 1, "12.5㎡"}, TierCase{"公簿面積", 2, "㎡"},
                      // Apostrophe, backslash and line breaks would end the string or the line.
                      TierCase{"登記簿住所", 1, "青葉県’北見沢＼市・本町"}, TierCase{"不動産番号", 1, "2000000007919"},
                      TierCase{"マスク1", 1, "2024/10/15"}, TierCase{"マスク2", 1, "9:30"},
                      TierCase{"マスク1+2", 1, "2024/10/15 9:30"}, TierCase{"マスク1+2", 2, ""},
                      TierCase{"隣接地CD", 1, "K-7"}, TierCase{"なし", 1, ""}), zamru::test::ByIndex());

TEST(BuildOwnerText, CoOwnerOptions) {
  const Site site = test::makeSite({{{{32, "渡辺　直美"}}, {{"渡辺　直美", "1/2"}, {" 山本　和　子", "1/4"}, {"森", "1/4"}}}});
  const struct {
    OwnerOptions options;
    const char* text;
    bool mark;
  } cases[] = {
      {{false, false, false}, "渡辺　直美 外2名", false},
      {{false, true, false}, "渡辺直美 外2名", false},
      {{true, false, false}, "渡辺　直美山本和　子森", true},
      {{true, true, true}, "渡辺直美1/2山本和　子1/4森1/4", true},
  };
  for (const auto& c : cases) {
    const AttributeText a = BuildOwnerText(site, 1, c.options);
    EXPECT_EQ(a.text, c.text);
    EXPECT_EQ(a.coOwnerMark, c.mark) << c.text;
  }
}

}  // namespace
}  // namespace zamru::exchange
