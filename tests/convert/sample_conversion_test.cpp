// The sample site's registry workbooks converted end to end: the result against its
// reviewed cell dump, in .xlsx and (through LibreOffice) .xls; the result loaded by Zamru;
// refusals and failures that must leave the folder as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "convert/convert_messages.h"
#include "convert/registry_conversion.h"
#include "data/loader.h"
#include "registry_folder.h"
#include "registry_workbook.h"
#include "support/paths.h"
#include "support/recording_host.h"

namespace zamru::convert {
namespace {
namespace fs = std::filesystem;
using test::RecordingHost;

// The reviewed cell dump lives in the source tree, not in a scratch folder. When it is missing,
// the first run writes it and then fails, so a new golden file never passes before someone has
// looked at it.
const fs::path kGolden = test::sourceDir() / "tests/convert/golden/ZamruDAT.dump";

// The converter is normally given this template from the program folder; MissingTemplateIsAFailure
// passes a path inside the sample folder instead.
fs::path templateFile() { return test::programDir() / kTemplateName; }
CategoryList categories() { return CategoryList::load(test::programDir() / "地目.txt"); }

// Read in binary so that the dump and the golden file are compared byte for byte, with no newline
// translation.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The parameter is true for a sample folder of .xls copies made through LibreOffice, false for the
// .xlsx originals.
class SampleConversion : public testing::TestWithParam<bool> {};

TEST_P(SampleConversion, MatchesTheReviewedDump) {
  const bool xls = GetParam();
  // An empty path means the .xls copies could not be made, so the case is skipped rather than
  // failed.
  const fs::path dir = test::sampleRegistryFolder(xls ? "sample-xls" : "sample-xlsx", xls);
  if (dir.empty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed: no .xls copies";
  RecordingHost host;
  // ASSERT, not EXPECT: every later check reads the output workbook.
  ASSERT_EQ(ConvertRegistry(dir, templateFile(), categories(), host), ConvertOutcome::Converted);
  EXPECT_TRUE(host.messages.empty());
  // Panel 1 must have shown these three statuses and nothing else, in this order.
  EXPECT_EQ(host.panel(1), (std::vector<std::string>{kAnalysing, kConverting, kDone}));
  const std::string dump = test::dumpWorkbook(dir / kOutputName);
  if (!fs::exists(kGolden)) {
    fs::create_directories(kGolden.parent_path());
    std::ofstream(kGolden, std::ios::binary) << dump;
    FAIL() << "golden dump written for review: " << kGolden;
  }
  // Both parameters compare against the same golden file, so an .xls source must convert to
  // exactly the same cells as its .xlsx original.
  EXPECT_EQ(dump, readFile(kGolden)) << "compare with: diff " << kGolden << " <(zamru-cli dump "
                                     << (dir / kOutputName) << ")";
}

INSTANTIATE_TEST_SUITE_P(Sources, SampleConversion, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Xls" : "Xlsx"; });

// The converted workbook is fed back through LoadInputData, the path Zamru itself uses, so the
// checks below test what the loader makes of the result.
TEST(SampleConversion, LoadsInZamruWithItsCoOwnershipGroups) {
  const fs::path dir = test::sampleRegistryFolder("round-trip", false);
  RecordingHost host;
  ASSERT_EQ(ConvertRegistry(dir, templateFile(), categories(), host), ConvertOutcome::Converted);
  Site site;
  SettingsItems settings;
  ASSERT_EQ(LoadInputData(site, dir / kOutputName, settings, host), LoadOutcome::Loaded);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(site.allLandCount, 7);
  EXPECT_EQ(site.personCount, 4);
  // 55 co-owner rows in all, across the three blocks of 50, 3 and 2.
  EXPECT_EQ(site.coOwnerCount, 50 + 3 + 2);
  ASSERT_EQ(site.coOwnerGroupCount, 3);
  // Each group is a first..last range of co-owner rows, and the groups follow one another with no
  // gap: 1–50, 51–53, 54–55.
  EXPECT_EQ(site.coOwnerGroups[1], (CoOwnerGroup{1, 50}));
  EXPECT_EQ(site.coOwnerGroups[2], (CoOwnerGroup{51, 53}));
  EXPECT_EQ(site.coOwnerGroups[3], (CoOwnerGroup{54, 55}));
  // Parcels in sheet order: 101 sole, 102 and 103 block 1, 104 block 2, 105 and 106
  // sole ("A9:" names no block), 107 block 3.
  const int groups[] = {0, 1, 1, 2, 0, 0, 3};
  // groups[i - 1] holds the expected group of parcel i; 0 marks a parcel owned alone.
  for (int i = 1; i <= 7; ++i)
    EXPECT_EQ(site.allLand(i, Site::kColCoOwnerGroup).numericValue(), groups[i - 1]) << "parcel " << i;
  // The owner code in the sheet has become the person's number, 1.
  EXPECT_EQ(site.allLand(1, Site::kColOwner).numericValue(), 1);  // P001
  EXPECT_TRUE(site.allLand(1, Site::kColWitnessDate).isDate());
}

// What breaks each folder; the folder holds a ZamruDAT.xlsx from before that must survive.
struct Broken {
  const char* name;
  // Changes the freshly prepared sample folder so that the conversion must refuse or fail.
  void (*breakIt)(const fs::path& dir);
  MessageIcon icon;
  // The message may carry detail after this line; only the first line is compared.
  const char* text;  // first line of the message
};

// The workbook file is named after file, and its single sheet after sheet. Passing "Sheet1"
// therefore gives a workbook that lacks the expected sheet.
void writeSheet(const fs::path& dir, const char* file, const char* sheet, std::vector<std::vector<std::string>> rows) {
  examples::writeRegistryWorkbook(examples::SheetRows{sheet, file, std::move(rows)}, dir / (std::string(file) + ".xlsx"));
}

// Faults that make a file unreadable are errors; folders that read fine but hold no owner or no
// parcel are warnings. The lock file has the name LibreOffice uses for a document it has open.
const Broken kBroken[] = {
    {"CoOwnerWorkbookMissing", [](const fs::path& d) { fs::remove(d / "登記共有.xlsx"); }, MessageIcon::Error, kCannotRead},
    {"LandWorkbookMissing", [](const fs::path& d) { fs::remove(d / "土地ＤＢ.xlsx"); }, MessageIcon::Error, kCannotRead},
    {"OwnerSheetMissing", [](const fs::path& d) { writeSheet(d, "所有ＤＢ", "Sheet1", {{"x"}}); }, MessageIcon::Error,
     kCannotRead},
    {"NotAWorkbook", [](const fs::path& d) { std::ofstream(d / "土地ＤＢ.xlsx") << "text"; }, MessageIcon::Error,
     kCannotRead},
    {"NoOwners", [](const fs::path& d) { writeSheet(d, "所有ＤＢ", "所有ＤＢ", {{}, {}, {}, {}, {"0"}}); },
     MessageIcon::Warning, kNoOwner},
    {"NoLandRows", [](const fs::path& d) { writeSheet(d, "土地ＤＢ", "土地ＤＢ", {{}, {}, {}, {}, {"0"}}); },
     MessageIcon::Warning, kNoLand},
    {"NoParcelAmongTheRows",
     [](const fs::path& d) { writeSheet(d, "土地ＤＢ", "土地ＤＢ", {{}, {}, {}, {}, {"2", "", "県"}, {"", "", "県"}}); },
     MessageIcon::Warning, kNoLand},
    {"OutputOpenInASpreadsheet", [](const fs::path& d) { std::ofstream(d / ".~lock.ZamruDAT.xlsx#") << "x"; },
     MessageIcon::Error, kCannotRead},
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const Broken& b, std::ostream* os) { *os << b.name; }

class BrokenFolder : public testing::TestWithParam<Broken> {};

TEST_P(BrokenFolder, IsReportedAndChangesNothing) {
  const Broken& b = GetParam();
  const fs::path dir = test::sampleRegistryFolder(std::string("broken-") + b.name, false);
  // The earlier result is written before the folder is broken, so the last checks can show that a
  // refusal neither overwrites nor deletes it.
  std::ofstream(dir / kOutputName) << "earlier result";
  b.breakIt(dir);
  RecordingHost host;
  // Any outcome other than Converted is accepted here; the message and the files say which kind it
  // was.
  EXPECT_NE(ConvertRegistry(dir, templateFile(), categories(), host), ConvertOutcome::Converted);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].icon, b.icon);
  EXPECT_EQ(host.messages[0].title, kMessageTitle);
  const std::string& text = host.messages[0].text;
  EXPECT_EQ(text.substr(0, text.find('\n')), b.text);
  // An error must explain itself on a further line; a warning may be a single line.
  if (b.icon == MessageIcon::Error) EXPECT_NE(text.find('\n'), std::string::npos) << "no detail: " << text;
  EXPECT_EQ(readFile(dir / kOutputName), "earlier result");
  // Leftover .tmp files would show that a partial write had been started and not cleaned up.
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenFolder, testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConvertRegistry, MissingTemplateIsAFailure) {
  const fs::path dir = test::sampleRegistryFolder("no-template", false);
  RecordingHost host;
  // The template path points into the sample folder, where no template exists. The conversion
  // fails and creates no output file.
  EXPECT_EQ(ConvertRegistry(dir, dir / kTemplateName, categories(), host), ConvertOutcome::Failed);
  EXPECT_FALSE(fs::exists(dir / kOutputName));
}

}  // namespace
}  // namespace zamru::convert
