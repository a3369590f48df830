/*
 * Checks the text helpers that build sort keys from place names with tables of inputs and expected
 * outputs.
 */
#include "text/place_forms.h"

#include <gtest/gtest.h>

namespace zamru::text {
namespace {

// OazaSortForm turns only the first kanji numeral directly before 丁目 into a digit. LotDigits keeps
// only ASCII digits. BranchSortForm drops a leading - or の, zero-pads a number above zero to four
// digits, and left-aligns anything else in four spaces.
TEST(PlaceForms, SortForms) {
  struct Case {
    std::string (*form)(std::string_view);
    std::string in, out;
  };
  const Case cases[] = {
      {OazaSortForm, "本町三丁目", "本町3丁目"},
      {OazaSortForm, "本町十二丁目", "本町十2丁目"},
      {OazaSortForm, "本町3丁目", "本町3丁目"},
      {OazaSortForm, "三丁目", "3丁目"},
      {OazaSortForm, "九丁目東", "9丁目東"},
      {OazaSortForm, "丁目", "丁目"},
      {OazaSortForm, "上野", "上野"},
      {OazaSortForm, "𠀋三丁目二丁目", "𠀋3丁目二丁目"},
      {LotDigits, "12番地の3", "123"},
      {LotDigits, "甲", ""},
      {LotDigits, "１２3", "3"},
      {BranchSortForm, "-4", "0004"},
      {BranchSortForm, "4", "0004"},
      {BranchSortForm, "-123", "0123"},
      {BranchSortForm, "", "    "},
      {BranchSortForm, "-イ", "イ   "},
      {BranchSortForm, "-0", "0   "},
      {BranchSortForm, "の甲乙丙丁", "甲乙丙丁"},
  };
  // The input is printed on failure, so a failing row of the table can be found.
  for (const Case& c : cases) EXPECT_EQ(c.form(c.in), c.out) << c.in;
}

// Everything up to and including the first 大字 or 字 is removed, wherever it stands: 北大字南 gives 南,
// and 中字田 gives 田.
TEST(PlaceForms, StripOazaWords) {
  struct Case {
    std::string oaza, aza, oazaOut, azaOut;
  };
  const Case cases[] = {
      {"大字上野", "字中島", "上野", "中島"},
      {"上野", "中字田", "上野", "田"},
      {"北大字南", "", "南", ""},
      {"", "小字東", "", "東"},
  };
  for (const Case& c : cases) {
    const OazaNames n = StripOazaWords(c.oaza, c.aza);
    EXPECT_EQ(n.oaza, c.oazaOut) << c.oaza;
    EXPECT_EQ(n.aza, c.azaOut) << c.aza;
  }
}

}  // namespace
}  // namespace zamru::text
