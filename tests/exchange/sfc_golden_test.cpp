// The sample drawing of the sample site, converted with one configuration per alignment
// that together use every tier choice, compared byte for byte with reviewed files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/loader.h"
#include "exchange/sfc_convert.h"
#include "support/paths.h"
#include "support/recording_host.h"

namespace zamru::exchange {
namespace {

// Reads the whole file in binary mode, so line endings and every byte reach the comparison
// unchanged. A file that cannot be opened yields an empty string, not an exception.
std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One parametrised run: name names both the test instance and the golden file, alignment goes
// straight into SfcOptions, and tiers holds the four tier choices in order.
struct GoldenCase {
  const char* name;
  const char* alignment;
  std::array<std::string, 4> tiers;
};

// Lets gtest print only the case name in failure output instead of dumping the struct's bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class SfcGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(SfcGolden, SampleDrawing) {
  const auto& c = GetParam();
  // Each case gets its own scratch folder, so its output drawing and ErrLOG.txt cannot overwrite
  // another case's.
  const auto dir = test::scratchDir(std::string("sfc_golden_") + c.name);
  std::filesystem::copy_file(test::sourceDir() / "examples/drawing/上野地区.SFC", dir / "上野地区.SFC");
  Site site;
  SettingsItems settings;
  test::RecordingHost host;
  ASSERT_EQ(LoadInputData(site, test::binaryDir() / "examples/site/ZamruDAT.xlsx", settings, host),
            LoadOutcome::Loaded);
  SfcOptions o;
  o.owner = {true, true, true};
  o.gap = 1.5;
  o.alignment = c.alignment;
  o.areaSuffix = "㎡";
  o.tiers = c.tiers;
  ASSERT_TRUE(ConvertSfc(site, o, dir / "上野地区.SFC", host).ok);

  // The converter writes its result beside the input drawing, with "_S" added to the stem.
  const std::string produced = readBytes(dir / "上野地区_S.SFC");
  const auto golden = test::sourceDir() / "tests/golden/exchange" / (std::string(c.name) + "_S.SFC");
  // On a first run with no golden file, the output is saved as the new golden file and the case
  // fails. The file has to be reviewed and the test run again.
  if (!std::filesystem::exists(golden)) {
    std::filesystem::create_directories(golden.parent_path());
    std::ofstream(golden, std::ios::binary) << produced;
    FAIL() << "new golden file written for review: " << golden;
  }
  // Compares with == inside EXPECT_TRUE, so a mismatch reports the two paths instead of printing
  // both whole drawings.
  EXPECT_TRUE(produced == readBytes(golden)) << "differs from " << golden << "; produced " << dir;
  // All three cases are held to one shared error log.
  EXPECT_EQ(readBytes(dir / "ErrLOG.txt"), readBytes(test::sourceDir() / "tests/golden/exchange/ErrLOG.txt"));
}

// The name generator uses the plain case names, which gtest accepts as test names.
INSTANTIATE_TEST_SUITE_P(
    Configurations, SfcGolden,
    ::testing::Values(GoldenCase{"left", "左詰", {"所有者", "地目", "公簿面積", "登記簿住所"}},
                      GoldenCase{"centre", "中央", {"地目+現況地目", "地目+公簿面積", "不動産番号", "マスク1+2"}},
                      GoldenCase{"right", "右詰", {"マスク1", "マスク2", "なし", "隣接地CD"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zamru::exchange
