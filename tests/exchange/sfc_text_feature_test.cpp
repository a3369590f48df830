/*
 * Checks the helpers that read and rewrite SFC drawing lines. ParseTextFeature splits a
 * text_string_feature line into its parameters, and TextPrefix and InstanceNumber read its head.
 * BuildTextFeature turns a parsed lot-number line into an attribute text placed one or more tiers
 * below it. ScaleOf finds the drawing scale, InstanceNumbers hands out unused instance numbers,
 * and LayerNameOf reads a layer name. Most lines come from textLine, so each case varies only the
 * lot number, its width, its spacing and its angle.
 */
#include "exchange/sfc_text_feature.h"

#include <gtest/gtest.h>

#include "exchange/sfc_drawing.h"
#include "exchange/sfc_error.h"

namespace zamru::exchange {
namespace {

// Builds a text line whose lot number is the fourth parameter, set between \' marks. Position x =
// 10, y = 50 and height 2.5 are fixed, which the placement cases below rely on.
std::string textLine(const std::string& lot, const std::string& width, const std::string& spacing,
                     const std::string& angle) {
  return "#100 = text_string_feature('1','2','3',\\'" + lot + "\\','10.000000','50.000000','2.500000','" + width +
         "','" + spacing + "','" + angle + "','0.000000','1','1')";
}

TEST(ParseTextFeature, SplitsParametersAndSeesBrokenStrings) {
  const std::string line = textLine("102-1", "10.000000", "0.200000", "30.000000");
  const TextFeature t = ParseTextFeature(line);
  EXPECT_FALSE(t.broken);
  // The raw field text is pinned here: f[1] and f[12] keep their quotes, and f[12] also keeps the
  // closing parenthesis. The first, lot, x and angle fields come back bare.
  EXPECT_EQ(t.f[0], "1");
  EXPECT_EQ(t.f[1], "'2'");
  EXPECT_EQ(t.f[3], "102-1");
  EXPECT_EQ(t.f[4], "10.000000");
  EXPECT_EQ(t.f[9], "30.000000");
  EXPECT_EQ(t.f[12], "'1')");
  EXPECT_EQ(InstanceNumber(line), 100);
  // The prefix runs from just after "#100 =" through the \' that opens the lot number, keeping its
  // leading space.
  EXPECT_EQ(TextPrefix(line), " text_string_feature('1','2','3',\\'");

  // A line cut off inside the lot string is flagged broken but still yields the fields read so
  // far.
  const TextFeature broken = ParseTextFeature("#7 = text_string_feature('12','1','1',\\'10");
  EXPECT_TRUE(broken.broken);
  EXPECT_EQ(broken.f[0], "12");
  EXPECT_EQ(broken.f[3], "10");
}

// x, y and textWidth are the expected strings, formatted with six decimals. A scale of 0 stands
// for a drawing with no scale found.
struct PlacementCase {
  const char* name;
  std::string lot, width, spacing, angle, attribute, alignment;
  int tier;
  double scale, gap;
  const char* x;
  const char* y;
  const char* textWidth;
};
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name << ": lot " << c.lot << ", angle " << c.angle << ", tier " << c.tier; }

class BuildTextFeatureTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(BuildTextFeatureTest, PlacesTheTierBelowTheLotNumber) {
  const auto& c = GetParam();
  const std::string line = textLine(c.lot, c.width, c.spacing, c.angle);
  // false keeps the line's own second and third parameters; the co-owner test below shows what
  // true changes. The braces fill alignment, gap and scale.
  const std::string body = BuildTextFeature(ParseTextFeature(line), TextPrefix(line), c.attribute, c.tier, false,
                                            {c.alignment, c.gap, c.scale});
  // The attribute keeps the height (2.5) and the angle. The width parameter becomes the
  // attribute's computed width, and the spacing parameter is written as 0.
  EXPECT_EQ(body, " text_string_feature('1','2','3',\\'" + c.attribute + "\\','" + c.x + "','" + c.y +
                      "','2.500000','" + c.textWidth + "','0.000000','" + c.angle + "','0.000000','1','1')");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildTextFeatureTest,
    ::testing::Values(
        // cw = (6 - 2 * 0.3) / 3 = 1.8 -> 2; no scale: dy = -H.
        PlacementCase{"left", "101", "6.000000", "0.300000", "0.000000", "田", "左詰", 1, 0, 0, "10.000000",
                      "47.500000", "4.000000"},
        // cw = 2.5 -> 2 (halves to even): dx = 5 - 2 * 2 = 1.
        PlacementCase{"right_half_down", "12", "5.000000", "0.000000", "0.000000", "AB", "右詰", 1, 0, 0,
                      "11.000000", "47.500000", "4.000000"},
        // cw = 3.5 -> 4: dx = 7 - 2 * 4 = -1.
        PlacementCase{"right_half_up", "12", "7.000000", "0.000000", "0.000000", "AB", "右詰", 1, 0, 0, "9.000000",
                      "47.500000", "8.000000"},
        // A longer attribute than the lot number moves left of it: dx = (3 - 12) / 2.
        PlacementCase{"centre_negative", "1", "3.000000", "0.000000", "0.000000", "ABCD", "中央", 1, 0, 0,
                      "5.500000", "47.500000", "12.000000"},
        // Full-width characters count two bytes: n = 4, dx = (6 - 8) / 2.
        PlacementCase{"centre_wide", "101", "6.000000", "0.000000", "0.000000", "山林", "中央", 1, 0, 0,
                      "9.000000", "47.500000", "8.000000"},
        // Tier 2 at 1/500 with a 2 mm gap: dy = 2 * (-2.5 - 1000).
        PlacementCase{"scaled_tier2", "101", "6.000000", "0.000000", "0.000000", "田", "左詰", 2, 500, 2,
                      "10.000000", "-1955.000000", "4.000000"},
        // At 90 degrees "below" is to the right: X = x0 + 2.5.
        PlacementCase{"angle90", "101", "6.000000", "0.000000", "90.000000", "田", "左詰", 1, 0, 0, "12.500000",
                      "50.000000", "4.000000"},
        PlacementCase{"unknown_alignment_is_left", "101", "6.000000", "0.000000", "0.000000", "田", "", 1, 0, 0,
                      "10.000000", "47.500000", "4.000000"}),
    [](const auto& info) { return std::string(info.param.name); });

// Passing true writes 6 and 1 into the second and third parameters; the 38-character head covers
// everything up to the closing \' of the attribute. An empty lot number throws SfcError instead of
// producing a line.
TEST(BuildTextFeature, CoOwnersInColourSixFontOneAndEmptyLotRefused) {
  const std::string line = textLine("101", "6.000000", "0.000000", "0.000000");
  const std::string body = BuildTextFeature(ParseTextFeature(line), TextPrefix(line), "A", 1, true, {});
  EXPECT_EQ(body.substr(0, 38), " text_string_feature('1','6','1',\\'A\\'");
  const std::string empty = textLine("", "6.000000", "0.000000", "0.000000");
  EXPECT_THROW(BuildTextFeature(ParseTextFeature(empty), TextPrefix(empty), "A", 1, false, {}), SfcError);
}

// Only a parameter that is "1/" followed by a number, with trailing spaces allowed, counts as the
// scale. It may be quoted either way. "第1/2工区", a date and "1/2工区" are passed over, and a line
// with no such parameter gives 0.
TEST(ScaleOf, ReadsTheScaleParameterBeforeAnyOtherOneSlash) {
  const struct {
    const char* line;
    double scale;
  } cases[] = {
      {"#2 = drawing_attribute_feature(\\'第1/2工区\\',\\'2024/10/15\\',\\'1/500\\',\\'S-01\\')", 500},
      {"#2 = drawing_attribute_feature(\\'1/250\\')", 250},
      {"#2 = drawing_attribute_feature(\\'1/2工区\\',\\'1/1000 \\')", 1000},
      {"#2 = drawing_attribute_feature(\\'図\\','1/600')", 600},
      {"#2 = drawing_attribute_feature(\\'図\\')", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ScaleOf(c.line), c.scale) << c.line;
}

// Spaces around the number and "=" are allowed, and up to 15 digits are read. Sixteen digits,
// values beyond a long, and exponent notation all return −1. A line without "#" returns 0.
TEST(InstanceNumber, ReadsEveryDigitAfterTheHash) {
  const struct {
    const char* line;
    long number;
  } cases[] = {
      {"#100 = text_string_feature('1'", 100},
      {"#100=text_string_feature('1'", 100},
      {"#7 =layer_feature(\\'A\\')", 7},
      {"# 12 = layer_feature(\\'A\\')", 12},
      {"#999999999999999 = text_string_feature('1'", 999999999999999},
      {"SXF*/", 0},
      // Numbers that do not fit, or are no numbers, are told apart from every real one.
      {"#1000000000000000 = text_string_feature('1'", -1},
      {"#9223372036854775808 = text_string_feature('1'", -1},
      {"#1e30 = text_string_feature('1'", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(InstanceNumber(c.line), c.number) << c.line;
}

// after(n) returns n + 1 when that is free, otherwise one above the largest number used; every
// number handed out counts as used afterwards. after(100) finds 101 taken and gives 151.
// after(151) then gives the free 152, after(110) gives 111, and preferred(12) finds 12 taken and
// gives 153. With only 100 used, preferred(12) returns 12 once and then 101.
TEST(InstanceNumbers, FollowWhileFreeElseGoAboveEverythingUsed) {
  InstanceNumbers numbers({12, 100, 101, 150});
  EXPECT_EQ(numbers.after(100), 151);
  EXPECT_EQ(numbers.after(151), 152);
  EXPECT_EQ(numbers.after(110), 111);
  EXPECT_EQ(numbers.preferred(12), 153);
  InstanceNumbers free({100});
  EXPECT_EQ(free.preferred(12), 12);
  EXPECT_EQ(free.preferred(12), 101);
}

// The name is taken from between the first pair of \' marks, so the "1" after it is ignored.
TEST(LayerNameOf, TakesTheFirstStringParameter) {
  const std::string line = "#10 = layer_feature(\\'大字上野\\','1')";
  EXPECT_EQ(LayerNameOf(line), "大字上野");
  EXPECT_EQ(LayerNameStart(line), 23);
}

}  // namespace
}  // namespace zamru::exchange
