/*
 * Loads the example site workbook from the build tree and checks the invariants the tables and
 * orders must keep. It also converts that workbook to legacy .xls with LibreOffice and requires
 * both formats to produce identical site dumps. The dumps must match as well once the sheet names
 * are given in mixed case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <sstream>

#include "data/loader.h"
#include "data/orders.h"
#include "data/site_dump.h"
#include "support/paths.h"
#include "support/xls_reader.h"
#include "support/recording_host.h"
#include "text/vbstring.h"

namespace zamru {
namespace {

namespace fs = std::filesystem;

// The example workbook that the build places under the binary directory.
fs::path sampleSite() { return test::binaryDir() / "examples" / "site" / "ZamruDAT.xlsx"; }

// Reads a file as raw bytes, so the .xls records can be edited in memory.
std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sorted, so that comparing the result with 1..n proves each row appears exactly once.
std::vector<int> sortedRows(const KeyList& list, int position) {
  std::vector<int> rows;
  for (const auto& e : list) rows.push_back(Site::rowOfEntry(e, position));
  std::sort(rows.begin(), rows.end());
  return rows;
}

TEST(SampleSite, LoadsWithConsistentTablesAndOrders) {
  ASSERT_TRUE(fs::exists(sampleSite())) << sampleSite();
  Site site;
  SettingsItems settings;
  settings.setNumber(0, 1);
  test::RecordingHost host;
  ASSERT_EQ(LoadInputData(site, sampleSite(), settings, host), LoadOutcome::Loaded);
  // gtest builds the streamed text only when the check fails, and then messages is not empty, so
  // index 0 is there to read.
  EXPECT_TRUE(host.messages.empty()) << host.messages[0].text;
  ASSERT_GT(site.landCount, 0);
  ASSERT_GT(site.coOwnerGroupCount, 0);
  ASSERT_GT(site.heirGroupCount, 0);
  EXPECT_EQ(site.siteFolder, sampleSite().parent_path());
  // LoadInputData leaves locationOwnerOrder to this separate call, which orders_test also makes
  // after BuildOrders.
  BuildLocationOrder(site);

  // Every order list names every Land row exactly once, at its documented position.
  std::vector<int> all(static_cast<size_t>(site.landCount));
  std::iota(all.begin(), all.end(), 1);
  EXPECT_EQ(sortedRows(site.placeOrder, kPlaceOrderRowAt), all);
  EXPECT_EQ(sortedRows(site.registerOwnerOrder, kRegisterOwnerOrderRowAt), all);
  EXPECT_EQ(sortedRows(site.ownerOrder, kOwnerOrderRowAt), all);
  EXPECT_EQ(sortedRows(site.locationOwnerOrder, kLocationOwnerOrderRowAt), all);
  for (const KeyList* list : {&site.registerOwnerOrder, &site.ownerOrder, &site.locationOwnerOrder})
    EXPECT_TRUE(std::is_sorted(list->begin(), list->end(), [](const auto& a, const auto& b) { return text::less(a, b); }));

  // Every reference points into its table; a co-owned parcel's group carries its owner.
  for (int r = 1; r <= site.landCount; ++r) {
    const int owner = static_cast<int>(site.land(r, Site::kColOwner).number);
    const int group = static_cast<int>(site.land(r, Site::kColCoOwnerGroup).number);
    EXPECT_TRUE(owner >= 0 && owner <= site.personCount) << r;
    // An ASSERT, because the group is used as an index into coOwnerGroups just below.
    ASSERT_TRUE(group >= 0 && group <= site.coOwnerGroupCount) << r;
    if (group > 0) {
      const CoOwnerGroup& g = site.coOwnerGroups[group];
      bool ownerInGroup = false;
      // Column 2 of a co-owner entry holds the person index, so the parcel's owner must be one of
      // its group's entries.
      for (int c = g.first; c <= g.last; ++c) ownerInGroup |= site.coOwners(c, 2).number == owner;
      EXPECT_TRUE(ownerInGroup) << "parcel " << r << " group " << group;
    }
  }
  for (int g = 1; g <= site.heirGroupCount; ++g)
    for (int r = site.heirGroups[g].first; r <= site.heirGroups[g].last; ++r)
      EXPECT_EQ(site.heirs(r, 1).asText(), site.heirGroups[g].key);
}

// The same site saved as a legacy .xls by LibreOffice loads to the same tables.
TEST(SampleSite, LegacyXlsLoadsLikeXlsx) {
  // Skips the test unless the shell finds soffice.
  if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "LibreOffice is not installed";
  test::useBuiltXlsReader();
  ASSERT_TRUE(fs::exists(sampleSite()));
  const fs::path dir = test::scratchDir("sample_site_xls");
  // Gives the headless converter its own profile in the scratch folder and writes ZamruDAT.xls
  // there.
  const std::string command = "cd '" + dir.string() + "' && soffice -env:UserInstallation=file://" + dir.string() +
                              "/profile --headless --convert-to xls --outdir '" + dir.string() + "' '" +
                              sampleSite().string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  ASSERT_TRUE(fs::exists(dir / "ZamruDAT.xls"));

  // Loads a file and returns the text dump of the resulting Site, so the two formats can be
  // compared as strings.
  auto dumpOf = [](const fs::path& file) {
    Site site;
    SettingsItems settings;
    test::RecordingHost host;
    EXPECT_EQ(LoadInputData(site, file, settings, host), LoadOutcome::Loaded) << file;
    std::ostringstream out;
    WriteSiteDump(site, out);
    return out.str();
  };
  const std::string xlsx = dumpOf(sampleSite()), xls = dumpOf(dir / "ZamruDAT.xls");
  EXPECT_FALSE(xlsx.empty());
  EXPECT_EQ(xls, xlsx);

  // Sheets named "Land" and "Person" are found as Excel finds them, whatever the case.
  std::string bytes = contentOf(dir / "ZamruDAT.xls");
  // Each pair has the same byte length, so replacing one with the other moves nothing else in the
  // file.
  for (const auto& [from, to] : {std::pair<std::string, std::string>{std::string("\x04\x00LAND", 6), std::string("\x04\x00Land", 6)},
                                 {std::string("\x06\x00PERSON", 8), std::string("\x06\x00Person", 8)}}) {
    const auto at = bytes.find(from);  // the sheet's name in its BOUNDSHEET record
    ASSERT_NE(at, std::string::npos) << to;
    // The name must occur exactly once, so the replacement changes only the sheet's name and no
    // other bytes.
    ASSERT_EQ(bytes.find(from, at + 1), std::string::npos) << to;
    bytes.replace(at, from.size(), to);
  }
  // The edited bytes become a new workbook whose sheets are named Land and Person.
  std::ofstream(dir / "MixedCase.xls", std::ios::binary) << bytes;
  EXPECT_EQ(dumpOf(dir / "MixedCase.xls"), xlsx);
}

}  // namespace
}  // namespace zamru
