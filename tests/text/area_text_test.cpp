/*
 * Checks the text helpers that turn raw numbers, area entries and tolerance classes into printed
 * text, by feeding each one a table of inputs and comparing against the exact strings or values
 * expected. Each test stands alone and shares no state with the others.
 */
#include <gtest/gtest.h>

#include "text/area_check.h"
#include "text/area_text.h"
#include "text/number_format.h"
#include "text/round_area.h"

using namespace zamru::text;

// strText writes a leading blank for non-negative values, drops the zero before the decimal point
// and switches to E+ notation for 1e20. formatFixed rounds 2.675 to 2.68 even though the nearest
// double lies just below 2.675, and it prints -0.001 as 0.00 with no minus sign.
TEST(NumberText, StrAndFixedFormatsOfTheRuntime) {
  struct Case { double value; const char* str; const char* fixed2; };
  const Case cases[] = {
      {123.456, " 123.456", "123.46"}, {0.5, " .5", "0.50"},   {-0.5, "-.5", "-0.50"},
      {2.675, " 2.675", "2.68"},       {12, " 12", "12.00"},   {-3.004, "-3.004", "-3.00"},
      {-0.001, "-.001", "0.00"},       {0, " 0", "0.00"},      {1e20, " 1E+20", "100000000000000000000.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(strText(c.value), c.str) << c.value;
    EXPECT_EQ(formatFixed(c.value, 2), c.fixed2) << c.value;
  }
}

// Mode 0 cuts, mode 1 rounds half away from zero (-12.345 gives -12.35), and mode 2 raises.
// Raising looks only at the next digit: 12.301 goes up to 12.31, but 12.3009 stays 12.30. Mode 7,
// which is none of these, turns 7.9 into 7, the same as cutting.
TEST(RoundArea, ModesCutRoundAndRaise) {
  struct Case { double value; int decimals, mode; double expected; };
  const Case cases[] = {
      {12.345, 2, 1, 12.35},  {12.349, 2, 0, 12.34}, {12.301, 2, 2, 12.31}, {12.3009, 2, 2, 12.30},
      {-12.345, 2, 1, -12.35}, {2.5, 0, 1, 3},       {7.9, 0, 7, 7},        {0.285, 2, 1, 0.29},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(roundArea(c.value, c.decimals, c.mode), c.expected) << c.value << " mode " << c.mode;
}

// Whole numbers are padded with three blanks so they line up under two decimals ("123   "), and
// text after "*" moves to the note. With asEntered the strText form is kept instead. Text
// containing a line break passes through unchanged.
TEST(FormatArea, RoundsIntegersAndNotes) {
  struct Case { const char* in; bool asEntered; const char* text; const char* note; };
  const Case cases[] = {
      {"123", false, "123   ", ""},         {"123.456", false, "123.46", ""},
      {"100.5*宅地", false, "100.50", "宅地"}, {"100*山林", false, "100   ", "山林"},
      {"123.456", true, " 123.456", ""},     {"0.5", true, " .5", ""},
      {"12.3\n(公簿)", false, "12.3\n(公簿)", ""}, {"12.345", false, "12.35", ""},
  };
  for (const auto& c : cases) {
    const auto f = formatArea(c.in, c.asEntered);
    EXPECT_EQ(f.text, c.text) << c.in;
    EXPECT_EQ(f.note, c.note) << c.in;
  }
}

// The arguments are three part areas, a slash-separated remainder list and the category used when
// a part has none. Part two takes 田, and lastPart counts the parts up to the last filled one (2
// here).
TEST(AreaBreakdown, PartsRemaindersAndTheSubtractionMarker) {
  const auto split = areaBreakdown("100.456*宅地", "50", "", "30.129/20/10/5", "田");
  EXPECT_EQ(split.partArea[0], "100.46");
  EXPECT_EQ(split.partCategory[0], "宅地");
  EXPECT_EQ(split.partArea[1], "50   ");
  EXPECT_EQ(split.partCategory[1], "田");
  EXPECT_EQ(split.partArea[2], "");
  EXPECT_EQ(split.partCategory[2], "");
  EXPECT_DOUBLE_EQ(split.partTotal, 150.46);
  EXPECT_EQ(split.lastPart, 2);
  // Remainders are cut off, not rounded; a fourth one is ignored.
  EXPECT_EQ(split.remainderArea[0], "30.12");
  EXPECT_EQ(split.remainderArea[1], "20.00");
  EXPECT_EQ(split.remainderArea[2], "10.00");
  EXPECT_EQ(split.remainderCount, 3);
  EXPECT_DOUBLE_EQ(split.remainderTotal, 60.12);
  EXPECT_FALSE(split.remainderBySubtraction);

  // With parts but no remainders, -999 stands in every remainder field and remainderBySubtraction
  // is set.
  const auto noRemainder = areaBreakdown("80.5", "", "", "", "畑");
  EXPECT_EQ(noRemainder.remainderArea[0], "-999");
  EXPECT_TRUE(noRemainder.remainderBySubtraction);
  EXPECT_DOUBLE_EQ(noRemainder.remainderTotal, -999);
  EXPECT_EQ(noRemainder.remainderCount, 0);

  // An empty first part blanks every part and every remainder, even though a second part and a
  // remainder were given.
  const auto nothing = areaBreakdown("", "12", "", "5", "田");
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(nothing.partArea[k], "");
    EXPECT_EQ(nothing.remainderArea[k], "");
  }
  EXPECT_DOUBLE_EQ(nothing.remainderTotal, 0);
  EXPECT_EQ(nothing.lastPart, 0);

  // A part that is 0 after rounding and a zero remainder both print empty.
  const auto tiny = areaBreakdown("0.001", "", "", "", "田");
  EXPECT_EQ(tiny.partArea[0], "");
  EXPECT_EQ(tiny.remainderArea[0], "");
  EXPECT_FALSE(tiny.remainderBySubtraction);
  const auto zeroRemainder = areaBreakdown("10.5", "", "", "12/0.001", "田");
  EXPECT_EQ(zeroRemainder.remainderArea[1], "");
  EXPECT_EQ(zeroRemainder.remainderCount, 2);

  // The sixth argument keeps the entered digits in strText form instead of rounding or cutting
  // them.
  const auto asEntered = areaBreakdown("10.555", "", "", "3.25", "田", true);
  EXPECT_EQ(asEntered.partArea[0], " 10.555");
  EXPECT_EQ(asEntered.remainderArea[0], " 3.25");
}

// Class 0 never marks, and a zero on either side never marks, even with a difference of 50.
TEST(AreaCheckMark, ToleranceOfEachClass) {
  struct Case { int precisionClass; double a, b; const char* mark; };
  const Case cases[] = {
      {0, 100, 500, ""},
      // 甲１ allows (0.025 + 0.003·100^¼)·√100 = 0.345 on 100 ㎡; 0.0003 would allow only 0.259.
      {1, 100, 100.30, ""}, {1, 100, 100.35, "要"}, {1, 100, 99.70, ""},
      {2, 100, 100.8, ""},  {2, 100, 100.9, "要"},   // 0.816
      {6, 400, 422, ""},    {6, 400, 423, "要"},     // 22.5
      {3, 0, 50, ""},       {3, 50, 0, ""},
  };
  for (const auto& c : cases) {
    AreaTolerance t;
    ASSERT_TRUE(selectTolerance(c.precisionClass, t));
    EXPECT_EQ(areaCheckMark(c.a, c.b, t), c.mark) << "class " << c.precisionClass << " " << c.a << " " << c.b;
  }
}

// A refused class returns false and leaves t exactly as the last accepted class (4) set it.
TEST(AreaCheckMark, UnknownClassKeepsTheTolerance) {
  AreaTolerance t;
  ASSERT_TRUE(selectTolerance(4, t));
  for (int bad : {-1, 7, 130}) EXPECT_FALSE(selectTolerance(bad, t));
  EXPECT_DOUBLE_EQ(t.c0, 0.1);
  EXPECT_DOUBLE_EQ(t.c1, 0.04);
}
