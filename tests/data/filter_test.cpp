#include "data/filter.h"

#include <gtest/gtest.h>

#include "site_fixture.h"
#include "support/recording_host.h"

namespace zamru {
namespace {

// Extraction fields of AllLand rows 1..5; two persons loaded, one left in Persons.
Site filterSite() {
  Site site;
  for (const char* field : {"A", "B", " A", "C", "A"})
    test::addParcel(site, {{8, Cell::fromNumber(1)}, {14, Cell::fromText(field)}});
  site.loadedPersonCount = 2;
  site.loadedPersons(1, 1) = Cell::fromText("一");
  site.loadedPersons(2, 1) = Cell::fromText("二");
  site.personCount = 1;
  site.persons(1, 1) = Cell::fromText("古い");
  return site;
}

TEST(ApplyExtractionFilter, KeepsExactMatchesOfUpToFiveValues) {
  struct Case {
    std::string text;
    int landCount;
    std::vector<std::string> fields;  // column 14 of the kept rows, in order
    bool applied;
  };
  const Case cases[] = {
      {"A,B", 3, {"A", "B", "A"}, true},
      {"A,,B", 2, {"A", "A"}, true},  // stops at the empty part
      {" A", 1, {" A"}, true},
      {"Z", 0, {}, true},
      {"Z,Y,X,W,A", 2, {"A", "A"}, true},
      {"", 5, {"A", "B", " A", "C", "A"}, false},
      {",A", 5, {"A", "B", " A", "C", "A"}, false},  // no value before the empty part: all parcels
  };
  for (const Case& c : cases) {
    Site site = filterSite();
    test::RecordingHost host;
    SettingsItems settings;
    // A previous filter never narrows the next one.
    ASSERT_TRUE(ApplyExtractionFilter(site, "C", settings, host));
    ASSERT_TRUE(ApplyExtractionFilter(site, c.text, settings, host)) << c.text;
    EXPECT_TRUE(host.messages.empty());
    ASSERT_EQ(site.landCount, c.landCount) << c.text;
    for (int r = 1; r <= site.landCount; ++r) EXPECT_EQ(site.land(r, 14).asText(), c.fields[r - 1]) << c.text;
    EXPECT_EQ(site.filterApplied, c.applied);
    EXPECT_EQ(site.filterLabel(), std::string(c.applied ? "抽出フィルター適用中！" : "抽出は適用されてません。"));
    EXPECT_EQ(site.placeOrder.count(), c.landCount);
    // Persons are refreshed from the loaded ones only when the filter is cleared.
    EXPECT_EQ(site.personCount, c.applied ? 1 : 2);
    EXPECT_EQ(site.persons(1, 1).asText(), c.applied ? "古い" : "一");
  }
}

TEST(ApplyExtractionFilter, RefusesWithoutDataOrWithSixValues) {
  struct Case {
    bool loaded;
    std::string text, message;
  };
  const Case cases[] = {
      {false, "A", "データがありません。入力呼出しを行なって下さい。"},
      {true, "A,B,C,D,E,F", "抽出条件は最大5個までです。カンマで区切って5個以内で入力して下さい。"},
  };
  for (const Case& c : cases) {
    Site site = c.loaded ? filterSite() : Site{};
    const int before = site.landCount;
    test::RecordingHost host;
    SettingsItems settings;
    EXPECT_FALSE(ApplyExtractionFilter(site, c.text, settings, host));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, "確認");
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(host.messages[0].text, c.message);
    EXPECT_EQ(site.landCount, before);
    EXPECT_FALSE(site.filterApplied);
    EXPECT_TRUE(host.statuses.empty());
  }
}

}  // namespace
}  // namespace zamru
