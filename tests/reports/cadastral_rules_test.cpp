// The classification rules of the cadastral statistics: category numbers, count changes,
// change-item codes and the category sums.
#include <gtest/gtest.h>

#include "reports/cadastral/category_area_table.h"
#include "reports/cadastral/land_categories.h"
#include "survey_fixture.h"

namespace zamru::reports::cadastral {
namespace {

// Expected category number and three-digit key for one category name.
struct CategoryCase {
  const char* name;
  const char* category;
  int number;
  const char* key;
};
void PrintTo(const CategoryCase& c, std::ostream* os) { *os << c.name; }

class CategoryNumbers : public ::testing::TestWithParam<CategoryCase> {};

// As the cases show, names outside the list and the empty name both give 0 and key "999".
TEST_P(CategoryNumbers, FollowTheList) {
  const CategoryCase& c = GetParam();
  EXPECT_EQ(CategoryNumber(c.category), c.number);
  EXPECT_EQ(CategoryKey(c.category), c.key);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CategoryNumbers,
    ::testing::Values(CategoryCase{"rice_field_one_character", "田", 1, "001"},
                      CategoryCase{"field_one_character", "畑", 2, "002"},
                      CategoryCase{"building_land", "宅地", 3, "003"},
                      CategoryCase{"long_name_by_its_first_two", "公衆用道路", 19, "019"},
                      CategoryCase{"precincts_by_its_first_two", "境内地", 11, "011"},
                      CategoryCase{"one_character_pond_bank", "堤", 16, "016"},
                      CategoryCase{"road", "道路", 25, "025"},
                      CategoryCase{"waterway_last_slot", "水路", 26, "026"},
                      CategoryCase{"unknown_sorts_last", "ゴルフ場", 0, "999"},
                      CategoryCase{"empty", "", 0, "999"}),
    [](const auto& info) { return std::string(info.param.name); });

// Slots run from 1 to 26; slot 0 and anything past 26 have no name.
TEST(CategorySlots, NamesOfTheListAndNothingBeyond) {
  EXPECT_EQ(CategorySlotName(1), "田");
  EXPECT_EQ(CategorySlotName(3), "宅地");
  EXPECT_EQ(CategorySlotName(16), "堤");
  EXPECT_EQ(CategorySlotName(26), "水路");
  EXPECT_EQ(CategorySlotName(27), "");
  EXPECT_EQ(CategorySlotName(0), "");
}

TEST(CountChanges, CodesAndDirections) {
  // The product puts code and direction into one expected number: 分筆新 gives 3, and 合筆滅 with 一部
  // gives -4, for example code 4 with direction -1; a product of 0 means no count change.
  auto code = [](const char* item, const char* detail) {
    const CountChange c = ParcelCountChange(item, detail);
    return c.code * c.direction;
  };
  EXPECT_EQ(code("分筆新", ""), 3);
  EXPECT_EQ(code("合筆滅", "一部"), -4);
  EXPECT_EQ(code("確認不能", "道路"), -5);
  EXPECT_EQ(code("確認不能", "水路"), -6);
  EXPECT_EQ(code("確認不能", "河川"), -7);
  EXPECT_EQ(code("確認不能", "その他"), -8);
  EXPECT_EQ(code("確認不能", "長狭外"), -14);
  EXPECT_EQ(code("確認不能", "公園"), 0);
  EXPECT_EQ(code("新規登記", ""), 11);
  EXPECT_EQ(code("滅失", ""), -12);
  EXPECT_EQ(code("不存在", ""), -13);
  EXPECT_EQ(code("分筆", ""), 0);
}

// The detail picks the code: 合筆 gives 6 with 一部 and 4 with an empty detail.
TEST(ChangeItemCodes, PartlyAndOtherwise) {
  EXPECT_EQ(ChangeItemCode("合筆", "一部"), 6);
  EXPECT_EQ(ChangeItemCode("合筆", ""), 4);
  EXPECT_EQ(ChangeItemCode("滅失", "一部"), 9);
  EXPECT_EQ(ChangeItemCode("滅失", "道路"), 11);
  EXPECT_EQ(ChangeItemCode("地目変更", "一部"), 19);
  EXPECT_EQ(ChangeItemCode("確認不能", "道路"), 18);
  EXPECT_EQ(ChangeItemCode("地積更正", ""), 0);
  EXPECT_EQ(ChangeItemCode("", ""), 0);
}

TEST(CategorySums, RoadsCountAsWaterwaysAndAreasStayUnrounded) {
  test::SiteBuilder b;
  // Columns 11/12 hold the category and area before the survey and 41/42 after, as the sums below
  // read them.
  b.parcel({{1, "青葉県"}, {11, "道路"}, {12, "100.004"}, {41, "水路"}, {42, "90.5"}});
  b.parcel({{11, "水路"}, {12, "200.004"}});
  b.parcel({{11, "ゴルフ場"}, {12, "5000"}, {41, "宅地"}, {42, "4999.99"}});
  // The false argument leaves every after-survey sum at zero.
  const auto before = SumByCategory(b.site, false);
  EXPECT_EQ(before[25].parcelsBefore, 0);
  // 道路 is counted in slot 26 with 水路 rather than in slot 25: two parcels, 100.004 + 200.004 =
  // 300.008, not rounded.
  EXPECT_EQ(before[26].parcelsBefore, 2);
  EXPECT_DOUBLE_EQ(before[26].areaBefore, 300.008);
  EXPECT_EQ(before[26].parcelsAfter, 0);  // sums after only after the survey
  // Only the first and third parcels have after-survey categories: 水路 goes to slot 26, and 宅地 goes
  // to slot 3 with 4999.99, while ゴルフ場 before the survey falls in no slot.
  const auto after = SumByCategory(b.site, true);
  EXPECT_EQ(after[26].parcelsAfter, 1);
  EXPECT_EQ(after[3].parcelsAfter, 1);
  EXPECT_DOUBLE_EQ(after[3].areaAfter, 4999.99);
  // The district is named after the last parcel with a numbered category.
  EXPECT_EQ(DistrictName(b.site), "K");
}

}  // namespace
}  // namespace zamru::reports::cadastral
