/*
 * Maps a land-category text to its two-character slot in kLandCategoryList and back, and maps
 * change items to the codes the count sheets use. The category number yields a sort key, and the
 * slot yields the printed name.
 */
#include "reports/cadastral/land_categories.h"

#include <array>

#include "text/vbstring.h"

namespace zamru::reports::cadastral {

int CategoryNumber(std::string_view category) {
  std::u16string two = text::toUtf16(category).substr(0, 2);
  if (two.empty()) return 0;
  // A one-character name is stored with a trailing blank, so "田" is looked up as "田 ".
  if (two.size() == 1) two += u' ';
  const size_t p = kLandCategoryList.find(two);
  if (p == std::u16string_view::npos) return 0;
  // An aligned match at p gives p / 2 + 1: "宅地" at p = 4 gives 5 / 2 + 1 = 3.
  return static_cast<int>((p + 1) / 2) + 1;
}

std::string CategoryKey(std::string_view category) {
  const int n = CategoryNumber(category);
  // "宅地" gives "003", and an unknown text gives "999", so it sorts after every listed category.
  return n == 0 ? std::string("999") : text::zeroPad(n, 3);
}

std::string CategorySlotName(int slot) {
  const size_t at = static_cast<size_t>(2 * slot - 2);
  // Slot 3 reads from position 4 ("宅地"), while slot 0 or a slot past the list gives an empty text.
  if (slot < 1 || at >= kLandCategoryList.size()) return {};
  std::u16string name(kLandCategoryList.substr(at, 2));
  while (!name.empty() && name.back() == u' ') name.pop_back();
  return text::toUtf8(name);
}

CountChange ParcelCountChange(std::string_view item, std::string_view detail) {
  if (item == "分筆新") return {3, +1};
  if (item == "合筆滅") return {4, -1};
  if (item == "新規登記") return {11, +1};
  if (item == "滅失") return {12, -1};
  if (item == "不存在") return {13, -1};
  // Only for 確認不能 does the detail choose the code; any other pair gives code 0.
  if (item == "確認不能") {
    if (detail == "道路") return {5, -1};
    if (detail == "水路") return {6, -1};
    if (detail == "河川") return {7, -1};
    if (detail == "その他") return {8, -1};
    if (detail == "長狭外") return {14, -1};
  }
  return {};
}

int ChangeItemCode(std::string_view item, std::string_view detail) {
  struct Row {
    std::string_view item;
    int partly, otherwise;
  };
  static constexpr std::array<Row, 15> kCodes = {{{"無し", 1, 1},     {"分筆", 2, 2},      {"分筆新", 3, 3},
                                                  {"合筆", 6, 4},     {"合筆滅", 7, 5},    {"地番変更", 8, 8},
                                                  {"滅失", 9, 11},    {"不存在", 10, 10},  {"地目変更", 19, 12},
                                                  {"住所変更", 13, 13}, {"氏名変更", 14, 14}, {"新規登記", 15, 15},
                                                  {"備考訂正", 16, 16}, {"筆界未定", 17, 17}, {"確認不能", 18, 18}}};
  for (const Row& r : kCodes)
    if (r.item == item) return detail == "一部" ? r.partly : r.otherwise;
  return 0;
}

}  // namespace zamru::reports::cadastral
