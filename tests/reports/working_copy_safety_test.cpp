// A working copy is written whole by one run at a time and never through a link someone
// placed in the site folder; the last run's document stays until a new one is complete.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "excel/dump.h"
#include "excel/template_fixture.h"
#include "reports/engine/program_folder.h"
#include "reports/engine/report_context.h"
#include "reports/engine/report_working_copy.h"
#include "support/file_bytes.h"
#include "support/paths.h"
#include "support/recording_host.h"
#include "text/file_lock.h"
#include "text/file_replacement.h"

namespace zamru::reports {
namespace {

namespace fs = std::filesystem;

std::string dump(const fs::path& file) {
  std::stringstream out;
  excel::dumpWorkbook(file, "", out);
  return out.str();
}

std::vector<std::string> names(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

class WorkingCopySafety : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    program_ = test::scratchDir("safety-program-" + name);
    site_ = test::scratchDir("safety-site-" + name);
    outside_ = test::scratchDir("safety-outside-" + name) / "victim.txt";
    std::ofstream(outside_) << "outside the site";
    test::buildFormTemplate(program_ / "共通ORG.xlsx");
    setProgramFolder(program_);
  }
  void TearDown() override { setProgramFolder({}); }

  // One document run writing `text` into 台帳!A3, as a generator does.
  bool make(const std::string& text, test::RecordingHost& host) {
    ExcelContext ctx(host, site_);
    return runReport(ctx, [&] {
      ctx.openWorkingCopy(programTemplate("\\共通ORG.xls"), "\\ORGCOPY.xls");
      ctx.selectSheet("台帳");
      ctx.setCell(3, 1, text);
      ctx.finishDocument();
    });
  }

  fs::path copy() const { return site_ / "ORGCOPY.xlsx"; }
  fs::path program_, site_, outside_;
};

// A link in the site folder at a name the program writes or once wrote: the document is
// made (or refused with a message), and the file the link points to stays as it was.
struct PlantedLink {
  std::string name;
  std::string at;  // the link's name in the site folder
  bool made;
};
void PrintTo(const PlantedLink& c, std::ostream* os) { *os << c.name; }

class PlantedLinks : public WorkingCopySafety, public ::testing::WithParamInterface<PlantedLink> {};

TEST_P(PlantedLinks, AreNeverFollowed) {
  fs::create_symlink(outside_, site_ / GetParam().at);
  test::RecordingHost host;
  EXPECT_EQ(make("リンクの先には書かない", host), GetParam().made);
  EXPECT_EQ(zamru::test::fileBytes(outside_), "outside the site");
  if (GetParam().made) {
    EXPECT_NE(dump(copy()).find("台帳!A3\tリンクの先には書かない\n"), std::string::npos);
  } else {
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].text.find(copy().string()), std::string::npos) << host.messages[0].text;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlantedLinks,
                         ::testing::Values(PlantedLink{"oldTemporaryName", "ORGCOPY.xlsx.zamru-tmp", true},
                                           PlantedLink{"workingCopyItself", "ORGCOPY.xlsx", true},
                                           PlantedLink{"lockFile", ".ORGCOPY.xlsx.zamru-lock", false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(WorkingCopySafety, ASecondRunOnTheSameCopyIsRefusedAndTheFirstReportsItsOwnDocument) {
  test::RecordingHost firstHost, secondHost;
  ExcelContext first(firstHost, site_);
  first.openWorkingCopy(programTemplate("\\共通ORG.xls"), "\\ORGCOPY.xls");
  first.selectSheet("台帳");
  first.setCell(3, 1, "一つ目");

  EXPECT_FALSE(make("二つ目", secondHost));
  ASSERT_EQ(secondHost.messages.size(), 1u);
  EXPECT_EQ(secondHost.messages[0].text,
            "作業用のブック「" + copy().string() + "」は、別の処理が作成中です。\nその処理が終わってから、再度作成して下さい。");
  EXPECT_TRUE(secondHost.opened.empty());

  first.finishDocument();
  ASSERT_EQ(firstHost.opened, std::vector<fs::path>{copy()});
  EXPECT_NE(dump(copy()).find("台帳!A3\t一つ目\n"), std::string::npos);
  // Once the first has handed its document over, the next run may write the copy.
  test::RecordingHost thirdHost;
  EXPECT_TRUE(make("三つ目", thirdHost));
  EXPECT_NE(dump(copy()).find("台帳!A3\t三つ目\n"), std::string::npos);
  EXPECT_EQ(names(site_), std::vector<std::string>{"ORGCOPY.xlsx"});
}

TEST_F(WorkingCopySafety, ARunThatEndsBeforeSavingLeavesTheLastDocumentInsteadOfABlankCopy) {
  test::RecordingHost host;
  ASSERT_TRUE(make("前回の調書", host));
  const std::string last = zamru::test::fileBytes(copy());
  {
    ExcelContext killed(host, site_);
    killed.openWorkingCopy(programTemplate("\\共通ORG.xls"), "\\ORGCOPY.xls");
    killed.selectSheet("台帳");
    killed.setCell(3, 1, "書きかけ");
  }  // the run ends here without finishing, as when the process is killed
  EXPECT_EQ(zamru::test::fileBytes(copy()), last);
  EXPECT_EQ(names(site_), std::vector<std::string>{"ORGCOPY.xlsx"});
}

TEST_F(WorkingCopySafety, TemporaryFilesOfADeadRunAreSweptFreshOnesStay) {
  const fs::path dead = site_ / ".ORGCOPY.xlsx.zamru-tmp-999999999-a1B2c3D4e5";
  const fs::path fresh = site_ / ".ORGCOPY.xlsx.zamru-tmp-999999998-a1B2c3D4e5";
  std::ofstream(dead) << std::string(4096, 'x');
  std::ofstream(fresh) << "still being written";
  const timespec twoHoursAgo[2] = {{time(nullptr) - 7200, 0}, {time(nullptr) - 7200, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, dead.c_str(), twoHoursAgo, 0), 0);
  test::RecordingHost host;
  ASSERT_TRUE(make("掃除", host));
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_TRUE(fs::exists(fresh));
}

}  // namespace
}  // namespace zamru::reports
