// The owner ledger's keys: their order and what a ledger line reads back from them.
#include "reports/common/owner_ledger_key.h"
#include "survey_fixture.h"

namespace zamru::reports {
namespace {

// Person p1 owns only r4 and sorts first. p2's three parcels then sort by lot, 9 before 12, and
// within lot 12 by branch, -2 before -10, which gives r4, r2, r1, r3.
TEST(OwnerLedgerKeys, SortByPersonPlaceLotBranchAndRow) {
  test::SiteBuilder b;
  const int p1 = b.person({{1, "甲"}});
  const int p2 = b.person({{1, "乙"}});
  const int r1 = b.parcel({{5, "大字上野"}, {8, "12"}, {9, "-2"}, {35, std::to_string(p2)}});
  const int r2 = b.parcel({{5, "大字上野"}, {8, "9"}, {35, std::to_string(p2)}});
  const int r3 = b.parcel({{5, "大字上野"}, {8, "12"}, {9, "-10"}, {35, std::to_string(p2)}});
  const int r4 = b.parcel({{5, "大字川口"}, {8, "1"}, {35, std::to_string(p1)}});
  b.parcel({{5, "大字川口"}, {8, "2"}});  // no owner: no line
  // Each owned parcel also gets its owner as a number cell. The unowned parcel is left alone, so
  // exactly four keys are expected.
  for (int r : {r1, r2, r3}) b.site.land(r, Site::kColOwner) = Cell::fromNumber(p2);
  b.site.land(r4, Site::kColOwner) = Cell::fromNumber(p1);
  // false leaves co-owners out, so each owned parcel gives one key.
  const KeyList keys = OwnerLedgerKeys(b.site, false);
  ASSERT_EQ(keys.count(), 4);
  std::vector<int> rows;
  for (const std::string& k : keys) rows.push_back(ReadLedgerKey(k).row);
  // 9 before 12, and branch 2 before branch 10 (numerically, not as text).
  EXPECT_EQ(rows, (std::vector<int>{r4, r2, r1, r3}));
  // keys is indexed from 1 here, so keys[1] is r4's key. It reads back as person p1 with an empty
  // share, because an owner of record carries none.
  EXPECT_EQ(ReadLedgerKey(keys[1]).person, p1);
  EXPECT_EQ(ReadLedgerKey(keys[1]).share, "");
}

// With co-owners off, the parcel gives one key; with them on, it gives one key per group member,
// and the member without a person (person 0) sorts before the owner.
TEST(OwnerLedgerKeys, CoOwnersOnlyWhenAskedEachWithShareAndRow) {
  test::SiteBuilder b;
  const int owner = b.person({{1, "代表"}});
  const int r = b.parcel({{5, "大字上野"}, {8, "3"}});
  b.site.land(r, Site::kColOwner) = Cell::fromNumber(owner);
  b.coOwned(r, 2);
  b.site.coOwners(1, 2) = Cell::fromNumber(owner);  // the second co-owner has no person
  EXPECT_EQ(OwnerLedgerKeys(b.site, false).count(), 1);
  const KeyList keys = OwnerLedgerKeys(b.site, true);
  ASSERT_EQ(keys.count(), 2);
  const LedgerEntry unknown = ReadLedgerKey(keys[1]);
  EXPECT_EQ(unknown.person, 0);
  EXPECT_EQ(unknown.coOwnerRow, 2);
  EXPECT_EQ(unknown.share, "1/2");
  EXPECT_EQ(ReadLedgerKey(keys[2]).person, owner);
  EXPECT_EQ(ReadLedgerKey(keys[2]).coOwnerRow, 1);
}

}  // namespace
}  // namespace zamru::reports
