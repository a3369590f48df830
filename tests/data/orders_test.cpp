/*
 * Checks BuildOrders and BuildLocationOrder on Sites built in memory with addParcel. The tests
 * cover how settings item 0 orders the place list, the fixed-width text of each order entry and
 * where its row number sits, owner orders that put sole parcels before co-owned groups, and the
 * distinct, ascending witness date and time lists. rowsOf reads back the land row of each entry
 * through Site::rowOfEntry, so the tests compare orders as row sequences.
 */
#include "data/orders.h"

#include <gtest/gtest.h>

#include "site_fixture.h"
#include "text/vbstring.h"
#include "support/recording_host.h"

namespace zamru {
namespace {

using test::addParcel;

// Short cell builders for the table columns passed to addParcel.
Cell T(std::string s) { return Cell::fromText(std::move(s)); }
Cell N(double v) { return Cell::fromNumber(v); }

// Turns an order list into the land rows its entries name, read at the list's row position.
std::vector<int> rowsOf(const KeyList& list, int position) {
  std::vector<int> rows;
  for (const auto& e : list) rows.push_back(Site::rowOfEntry(e, position));
  return rows;
}

// Rows: 1 lot 12-3 字B, 2 lot 12 字B, 3 lot 9 字B, 4 lot 10 字A, 5 甲12 (lot 12) 字A with branch -イ.
Site lotSite() {
  // Columns used: 5 oaza, 6 aza, 7 prefix, 8 lot, 9 branch, 35 owner index, 36 co-owner group.
  Site site;
  addParcel(site, {{5, T("本町")}, {6, T("B")}, {8, N(12)}, {9, T("-3")}, {35, N(2)}});
  // The lot is given as text "12" here and as the number 12 in row 1; the expected orders treat
  // both as 12.
  addParcel(site, {{5, T("本町")}, {6, T("B")}, {8, T("12")}, {35, N(1)}, {36, N(1)}});
  addParcel(site, {{5, T("本町")}, {6, T("B")}, {8, N(9)}, {35, N(1)}});
  addParcel(site, {{5, T("本町")}, {6, T("A")}, {8, N(10)}, {35, N(1)}, {36, N(2)}});
  addParcel(site, {{5, T("本町")}, {6, T("A")}, {7, T("甲")}, {8, N(12)}, {9, T("-イ")}, {35, N(2)}});
  return site;
}

TEST(BuildOrders, PlaceOrderFollowsTheOrderOption) {
  struct Case {
    int option;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {0, {1, 2, 3, 4, 5}},  // input order
      {1, {4, 5, 3, 2, 1}},  // 字 before lot: A 10, A 12-イ, B 9, B 12, B 12-3
      {2, {3, 4, 2, 1, 5}},  // lot only: 9, 10, 12, 12-3, 12-イ (blank branch first, digits before kana)
  };
  // A fresh site per option, because BuildOrders fills lists on the Site it is given.
  for (const Case& c : cases) {
    Site site = lotSite();
    SettingsItems settings;
    settings.setNumber(0, c.option);
    test::RecordingHost host;
    BuildOrders(site, settings, host);
    EXPECT_EQ(rowsOf(site.placeOrder, kPlaceOrderRowAt), c.rows) << "option " << c.option;
  }
}

// Builds two parcels and checks the exact text of each order entry, in fixed-width fields built
// with text::field.
TEST(BuildOrders, EntryLayouts) {
  Site site;
  addParcel(site, {{1, T("青葉県")}, {2, T("北見沢市")}, {3, T("南区")}, {5, T("大字本町三丁目")}, {6, T("字中")},
                   {7, T("甲")}, {8, N(12)}, {9, T("-3")}, {35, N(7)}, {36, N(2)}});
  // Column 4 holds 12 characters and is cut to 10. Lot 1234567 exceeds six digits, and owner 12345
  // fills five digits.
  addParcel(site, {{1, T("青葉県")}, {2, T("北見沢市")}, {3, T("南区")}, {4, T("ABCDEFGHIJKL")}, {5, T("上野")}, {8, T("1234567")}, {35, N(12345)}});
  SettingsItems settings;
  settings.setNumber(0, 1);
  test::RecordingHost host;
  BuildOrders(site, settings, host);
  BuildLocationOrder(site);
  using text::field;
  // The kanji 三 before 丁目 becomes 3 in the oaza key. The lot is padded to six digits, the branch
  // -3 becomes 0003, and the row number takes five digits.
  const std::string place1 = field("南区", 10) + field("", 10) + field("大字本町3丁目", 10) + field("字中", 10) + "000012" "0003" "00001";
  // A lot above six digits sorts last and the fields after it stay in place.
  const std::string place2 = field("南区", 10) + "ABCDEFGHIJ" + field("上野", 10) + field("", 10) + "999999" "    " "00002";
  EXPECT_EQ(site.placeOrder, (KeyList{place1, place2}));
  // Owner (5 digits) and co-owner group (4 digits) placed in front of the whole place entry.
  EXPECT_EQ(site.registerOwnerOrder[1], "00007" "0002" + place1);
  EXPECT_EQ(site.ownerOrder[1], "00007" "0002" "000012" "0003" "00001");
  // Prefecture and city fields of 10, a ward field of 20 and oaza of 10, followed by the
  // owner-order part.
  EXPECT_EQ(site.locationOwnerOrder[1], field("青葉県", 10) + field("北見沢市", 10) +
                                            field("南区", 20) + field("大字本町3丁目", 10) + "00007" "0002" "000012" "0003" "00001");
  // The row number sits where the documents read it.
  EXPECT_EQ(Site::rowOfEntry(site.placeOrder[1], kPlaceOrderRowAt), 1);
  EXPECT_EQ(Site::rowOfEntry(site.placeOrder[2], kPlaceOrderRowAt), 2);
  EXPECT_EQ(Site::rowOfEntry(site.registerOwnerOrder[1], kRegisterOwnerOrderRowAt), 1);
  EXPECT_EQ(Site::rowOfEntry(site.locationOwnerOrder[1], kLocationOwnerOrderRowAt), 1);
}

// Uses the default option. Person 1's rows are 3 (no group), 2 (group 1) and 4 (group 2), so sole
// parcels come first and groups follow in ascending order.
TEST(BuildOrders, OwnerOrdersGroupSoleParcelsBeforeCoOwnedBlocks) {
  Site site = lotSite();
  SettingsItems settings;
  test::RecordingHost host;
  BuildOrders(site, settings, host);
  // Person 1: sole lot 9 (row 3), then group 1 (row 2), then group 2 (row 4); person 2 sole: 12-3, 甲12-イ.
  EXPECT_EQ(rowsOf(site.ownerOrder, kOwnerOrderRowAt), (std::vector<int>{3, 2, 4, 1, 5}));
  EXPECT_EQ(rowsOf(site.registerOwnerOrder, kRegisterOwnerOrderRowAt), (std::vector<int>{3, 2, 4, 1, 5}));
  BuildLocationOrder(site);
  EXPECT_EQ(rowsOf(site.locationOwnerOrder, kLocationOwnerOrderRowAt), (std::vector<int>{3, 2, 4, 1, 5}));
}

// Column 33 holds witness dates and 34 holds times; a date cell's time column gets serial 0.5,
// which shows as 12:00:00.
TEST(BuildOrders, WitnessListsHoldDistinctTextsAscending) {
  Site site;
  const double may1 = 45413;  // 2024-05-01
  // Five parcels: one date twice, one empty text that is left out, and the text 後日, which sorts
  // after the dates.
  for (const Cell& c : {Cell::fromDate(may1 + 1), T(""), Cell::fromDate(may1), Cell::fromDate(may1 + 1), T("後日")})
    addParcel(site, {{8, N(1)}, {33, c}, {34, c.isDate() ? Cell::fromDate(0.5) : c}});
  SettingsItems settings;
  test::RecordingHost host;
  BuildOrders(site, settings, host);
  EXPECT_EQ(site.witnessDates, (KeyList{"2024/05/01", "2024/05/02", "後日"}));
  EXPECT_EQ(site.witnessTimes, (KeyList{"12:00:00", "後日"}));
  // No PERSON rows were added, so the totals line shows 0 owners.
  EXPECT_EQ(host.panel(3), (std::vector<std::string>{"土地= 5 所有者= 0"}));
}

// A second run with landCount 0 must empty the lists the first run filled.
TEST(BuildOrders, EmptyLandLeavesEmptyLists) {
  Site site = lotSite();
  SettingsItems settings;
  test::RecordingHost host;
  BuildOrders(site, settings, host);
  site.landCount = 0;
  BuildOrders(site, settings, host);
  EXPECT_TRUE(site.placeOrder.empty());
  EXPECT_TRUE(site.ownerOrder.empty());
  EXPECT_TRUE(site.witnessDates.empty());
}

}  // namespace
}  // namespace zamru
