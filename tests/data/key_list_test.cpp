/*
 * Checks the key-list helpers against reference results. SortKeyList and FindKey are compared with
 * std::sort under text::less, in a table of fixed cases and in seeded random rounds.
 * SplitCommaList is checked for empty and untrimmed parts, and RoundArea for its rounding modes.
 * KeyList positions are 1-based throughout, so a sort range of 1..count covers the whole list.
 */
#include "data/key_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "text/vbstring.h"

namespace zamru {
namespace {

// Reference order: std::sort under text::less, the same comparison the sort under test must
// follow.
std::vector<std::string> sortedCopy(std::vector<std::string> v) {
  std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return text::less(a, b); });
  return v;
}

KeyList toList(const std::vector<std::string>& v) {
  KeyList l;
  for (const auto& s : v) l.push_back(s);
  return l;
}

std::vector<std::string> toVector(const KeyList& l) { return {l.begin(), l.end()}; }

TEST(SortKeyList, OrdersByUtf16CodeUnits) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"一"},
      {"b", "b", "b"},
      {"0002", "0001"},
      // Blank before digits before letters before kana and kanji; a character beyond the
      // basic plane sorts by its lead surrogate, i.e. before U+E000 and the full-width forms.
      {"Ａ", "𠀋", "ア", "a", "1", " ", "山", "Z"},
  };
  for (const auto& c : cases) {
    KeyList l = toList(c);
    SortKeyList(l, 1, l.count());
    EXPECT_EQ(toVector(l), sortedCopy(c));
  }
  // "𠀋" is stored as a surrogate pair whose lead unit, 0xD840, is below the 0xFF21 of "Ａ", so it
  // must come first.
  KeyList l = toList({"𠀋", "Ａ"});
  SortKeyList(l, 1, 2);
  EXPECT_EQ(l[1], "𠀋");
}

TEST(SortKeyList, SortsOnlyTheGivenRangeOfLargeMixedLists) {
  // Fixed seeds keep every round repeatable.
  std::mt19937 rng(7);
  const std::vector<std::string> alphabet = {" ", "0", "9", "A", "z", "あ", "ア", "本", "町", "𠀋", "Ａ"};
  for (int round = 0; round < 20; ++round) {
    std::vector<std::string> v(1 + rng() % 300);
    for (auto& s : v)
      for (int k = rng() % 4; k >= 0; --k) s += alphabet[rng() % alphabet.size()];
    // Presorted runs, as input order produces them.
    if (round % 3 == 0) v = sortedCopy(v);
    KeyList l = toList(v);
    // With more than four elements, the first and last stay outside the range. The expected vector
    // leaves them where they were, which shows that only first..last was sorted.
    const int first = v.size() > 4 ? 2 : 1, last = static_cast<int>(v.size()) - (v.size() > 4 ? 1 : 0);
    SortKeyList(l, first, last);
    std::vector<std::string> expected = v;
    std::sort(expected.begin() + first - 1, expected.begin() + last,
              [](const auto& a, const auto& b) { return text::less(a, b); });
    ASSERT_EQ(toVector(l), expected) << "round " << round;
  }
}

TEST(FindKey, FindsEveryPresentKeyAtItsFirstEntry) {
  std::mt19937 rng(3);
  for (int count : {1, 2, 3, 7, 100, 2000}) {
    KeyList l;
    std::vector<std::string> keys;
    for (int i = 1; i <= count; ++i) {
      // Keys come from only count/2 + 1 values, so duplicates occur and the test can check that
      // the first matching record is returned.
      keys.push_back("C" + std::to_string(rng() % (count / 2 + 1)));
      // Each entry pairs the key, compared over width 8, with record number i.
      l.push_back(MakeKeyEntry(keys.back(), 8, i));
    }
    SortKeyList(l, 1, count);
    for (int i = 1; i <= count; ++i) {
      const KeyMatch m = FindKey(l, count, keys[static_cast<size_t>(i - 1)], 8);
      ASSERT_TRUE(m.found) << keys[static_cast<size_t>(i - 1)];
      // Equal keys sort in record order, so the first is the smallest record of that key.
      const auto first = std::find(keys.begin(), keys.end(), keys[static_cast<size_t>(i - 1)]) - keys.begin() + 1;
      ASSERT_EQ(m.record, first);
    }
    EXPECT_FALSE(FindKey(l, count, "D", 8).found);
    // "C-1" is never generated, since the suffix is always a non-negative number.
    EXPECT_FALSE(FindKey(l, count, "C-1", 8).found);
  }
}

TEST(FindKey, EdgeCases) {
  // The entries are deliberately out of order, so the lookups below depend on SortKeyList.
  KeyList l{MakeKeyEntry("", 8, 4), MakeKeyEntry("B", 8, 2), MakeKeyEntry("ABCDEFGH", 8, 9),
            MakeKeyEntry("山田", 8, 1)};
  SortKeyList(l, 1, 4);
  struct Case {
    std::string key;
    KeyMatch expected;
  };
  const Case cases[] = {
      {"", {4, true}},              // an empty key is eight blanks
      {"ABCDEFGH-long", {9, true}},  // only the first 8 characters count
      {"山田", {1, true}},
      {"B ", {2, true}},
      {"A", {4, false}},             // missing: the record of the nearest smaller entry
      {"ｚ", {1, false}},            // beyond all entries: the last one's
  };
  for (const Case& c : cases) {
    const KeyMatch m = FindKey(l, 4, c.key, 8);
    EXPECT_EQ(m.found, c.expected.found) << c.key;
    EXPECT_EQ(m.record, c.expected.record) << c.key;
  }
  KeyList none;
  EXPECT_FALSE(FindKey(none, 0, "A", 8).found);
  // An empty list has no nearest entry, so it reports record 0.
  EXPECT_EQ(FindKey(none, 0, "A", 8).record, 0);
  KeyList one{MakeKeyEntry("B", 8, 5)};
  EXPECT_FALSE(FindKey(one, 1, "A", 8).found);
  EXPECT_EQ(FindKey(one, 1, "A", 8).record, 5);  // before every entry: entry 1's record
}

// When there are too many parts, only kCapacity of them are kept: 32 values, each followed by a
// comma, come back as exactly the first 30. Any slot past count reads as empty.
TEST(SplitCommaList, KeepsEmptyAndUntrimmedParts) {
  struct Case {
    std::string text;
    std::vector<std::string> parts;
  };
  std::string many;
  for (int i = 1; i <= 32; ++i) many += std::to_string(i) + ",";
  std::vector<std::string> thirty;
  for (int i = 1; i <= 30; ++i) thirty.push_back(std::to_string(i));
  const Case cases[] = {
      {"", {""}},
      {"A", {"A"}},
      {"A,B", {"A", "B"}},
      {"A,,B", {"A", "", "B"}},
      {" A ,B,", {" A ", "B", ""}},
      {"山田,佐藤", {"山田", "佐藤"}},
      {many, thirty},
  };
  for (const Case& c : cases) {
    const CommaParts p = SplitCommaList(c.text);
    ASSERT_EQ(p.count, static_cast<int>(c.parts.size())) << c.text;
    for (int i = 1; i <= CommaParts::kCapacity; ++i)
      EXPECT_EQ(p[i], i <= p.count ? c.parts[static_cast<size_t>(i - 1)] : "") << c.text << " part " << i;
  }
}

TEST(RoundArea, Modes) {
  struct Case {
    double value;
    int decimals, mode;
    double expected;
  };
  // Mode 1 rounds half away from zero (12.345 → 12.35, 2.5 → 3), and mode 0 truncates toward zero
  // (-12.349 → -12.34). Mode 2 rounds up only when the first dropped digit is nonzero: 12.301 →
  // 12.31, but 12.3009 → 12.30 and 2.05 → 2. The unknown mode 7 truncates like mode 0.
  const Case cases[] = {
      {12.345, 2, 1, 12.35},  {12.349, 2, 0, 12.34},  {12.301, 2, 2, 12.31}, {12.3009, 2, 2, 12.30},
      {-12.345, 2, 1, -12.35}, {-12.349, 2, 0, -12.34}, {2.5, 0, 1, 3},       {2.4, 0, 2, 3},
      {2.05, 0, 2, 2},        {12.349, 2, 7, 12.34},   {0, 2, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(RoundArea(c.value, c.decimals, c.mode), c.expected) << c.value << " mode " << c.mode;
}

}  // namespace
}  // namespace zamru
