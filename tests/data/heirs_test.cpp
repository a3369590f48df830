#include "data/heirs.h"

#include <gtest/gtest.h>

namespace zamru {
namespace {

// Heir rows: 1-2 key H1 (row 2 presumed), 3 key H2 (nobody presumed), 4 key H1 again
// (presumed), 5 key H2 again (presumed). Persons: 1 with H1, 2 with H2, 3 without key, 4 with a key nobody has.
Site heirSite() {
  Site site;
  const char* rows[][2] = {{"H1", ""}, {"H1", "推定相続人"}, {"H2", "相続人"}, {"H1", "推定相続人"}, {"H2", "推定相続人"}};
  for (const auto& r : rows) {
    ++site.heirCount;
    site.heirs(site.heirCount, 1) = Cell::fromText(r[0]);
    site.heirs(site.heirCount, kHeirColStatus) = Cell::fromText(r[1]);
  }
  site.heirGroups = {{"H1", 1, 2}, {"H2", 3, 3}, {"H1", 4, 4}, {"H2", 5, 5}};
  site.heirGroupCount = 4;
  site.personCount = 4;
  for (const auto& [p, key] : std::vector<std::pair<int, std::string>>{{1, "H1"}, {2, "H2"}, {3, ""}, {4, "H9"}})
    site.persons(p, Site::kColInheritanceKey) = Cell::fromText(key);
  return site;
}

TEST(HeirLookup, GroupsAndPresumedHeir) {
  struct Case {
    int person;
    std::vector<int> groups;
    int presumed;
    int addressee;
  };
  const Case cases[] = {
      {1, {1, 3}, 2, 2},  // both runs of H1; the presumed heir of the first
      {2, {2, 4}, 0, 5},  // the first run marks nobody; letters find the second run's heir
      {3, {}, 0, 0},
      {4, {}, 0, 0},
      {0, {}, 0, 0},
      {5, {}, 0, 0},  // beyond PersonCount
  };
  const Site site = heirSite();
  for (const Case& c : cases) {
    EXPECT_EQ(HeirGroupsOf(site, c.person), c.groups) << c.person;
    EXPECT_EQ(PresumedHeirRow(site, c.person), c.presumed) << c.person;
    EXPECT_EQ(PresumedHeirInAnyGroup(site, c.person), c.addressee) << c.person;
  }
}

TEST(HeirLookup, ALoadWithoutHeirsFindsNoneOfAnEarlierSite) {
  Site site = heirSite();
  site.heirGroupCount = 0;  // stale groups stay in storage but are not searched
  EXPECT_TRUE(HeirGroupsOf(site, 1).empty());
}

}  // namespace
}  // namespace zamru
