/*
 * Exercises the Excel report context end to end: a context opens a working copy of a form template
 * into a site folder, writes cells and pages, and on finishing saves the copy, drops the named
 * template sheets and hands the file to a host that records messages, progress panels and opened
 * files. Before each test the fixture builds the template in that test's own program folder and
 * points the program folder at it, and resets it afterwards. Tests read the saved copy back
 * through a text dump or a Workbook. Failures go through reportGeneratorFailure or runReport, and
 * the box shown depends on the context's generator state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "excel/dump.h"
#include "reports/engine/pdf_copy.h"
#include "reports/engine/program_folder.h"
#include "reports/engine/report_context.h"
#include "reports/engine/report_working_copy.h"
#include "excel/package_fixture.h"
#include "settings/settings_items.h"
#include "support/paths.h"
#include "support/recording_host.h"
#include "excel/template_fixture.h"
#include "excel/workbook.h"
#include "text/file_replacement.h"
#include "text/vbstring.h"

namespace zamru::reports {
using namespace excel;
namespace {

// Counts bringDocumentToFront calls so a test can see whether the finished document was raised;
// everything else is recorded by RecordingHost.
class FrontHost : public test::RecordingHost {
 public:
  int broughtToFront = 0;
  void bringDocumentToFront() override { ++broughtToFront; }
};

// Program and site folders are named after the running test, so no two tests share a template or a
// working copy.
class ReportRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    program_ = test::scratchDir("report-program-" + name);
    site_ = test::scratchDir("report-site-" + name);
    // Built under the .xlsx name although tests ask for 共通ORG.xls; the lookup maps the old name
    // onto the .xlsx one, as WorkingCopyNames checks.
    test::buildFormTemplate(program_ / "共通ORG.xlsx");
    // The override is process-wide; TearDown puts back the empty path so later tests see the
    // running program's folder again.
    setProgramFolder(program_);
  }
  void TearDown() override { setProgramFolder({}); }
  // The dump writes lines of the form "sheet!A1<tab>value", plus lines such as breaks and merge,
  // so tests check it with find.
  std::string dump(const std::filesystem::path& file) {
    std::stringstream out;
    dumpWorkbook(file, "", out);
    return out.str();
  }
  std::filesystem::path program_, site_;
  FrontHost host_;
};

TEST_F(ReportRun, GrowsAPageFinishesAndHandsTheDocumentOver) {
  const auto templateBytes = test::readAllParts(program_ / "共通ORG.xlsx");
  ExcelContext ctx(host_, site_);
  // A successful open leaves the context in the Writing state, which decides the error box if a
  // later step fails.
  ctx.openWorkingCopy(programTemplate("\\共通ORG.xls"), "\\ORGCOPY.xls");
  EXPECT_EQ(ctx.state, GeneratorState::Writing);
  ctx.showProgress("土地調査表を出力中");
  ctx.selectSheet("台帳");
  ctx.rowsPerPage = 30;
  // The first addPage copies the 30-row template page below itself, so pageRow(3) is row 33 here.
  // deleteRows("1:30") later removes the template page and moves every row up 30, which is why the
  // dump is searched for A3, B3, A33 and merge D33:E34.
  ctx.addPage();
  ctx.showRecordNumber(1);
  // No startBatch ran, so the separator is empty and the cell holds "山田 持分".
  ctx.setCell(ctx.pageRow(3), 1, "山田" + ctx.shareSeparator + " 持分");
  ctx.setCell(ctx.pageRow(3), 2, 12.5);
  ctx.setCell(ctx.pageRow(1), 1, std::string());  // clears the copied title, keeps its format
  ctx.addPage(true);  // a continuation page repeats what the page above holds
  // pageRow is now 63; clearing B63:B90 removes the copied 12.5, so no B33 remains after the
  // shift.
  ctx.clearRange("B63:B90");
  ctx.mergeRange("D63:E64");
  // A range without an end cell throws ExcelError.
  EXPECT_THROW(ctx.mergeRange("D63:"), ExcelError);
  ctx.deleteRows("1:30");
  ctx.selectTopLeft();
  // 別紙 is dropped from the saved copy, and naming a sheet the workbook lacks leaves no message.
  ctx.finishDocument({"別紙", "存在しない"});

  const auto copy = site_ / "ORGCOPY.xlsx";
  ASSERT_EQ(host_.opened, std::vector<std::filesystem::path>{copy});
  // Finishing writes an empty entry to each panel, so the last entry of both is "".
  EXPECT_EQ(host_.panel(1), (std::vector<std::string>{"土地調査表を出力中", ""}));
  EXPECT_EQ(host_.panel(2), (std::vector<std::string>{"1", ""}));
  EXPECT_TRUE(host_.messages.empty());
  // Nothing asked for the document to be raised, because startBatch never read setting 19.
  EXPECT_EQ(host_.broughtToFront, 0);
  const auto d = dump(copy);
  EXPECT_NE(d.find("台帳!A3\t山田 持分\n"), std::string::npos) << d;
  EXPECT_NE(d.find("台帳!B3\t12.5\n"), std::string::npos);
  EXPECT_EQ(d.find("台帳!A1\t"), std::string::npos);
  EXPECT_NE(d.find("台帳!A33\t山田 持分\n"), std::string::npos) << "the second page copied the first";
  EXPECT_EQ(d.find("台帳!B33\t"), std::string::npos);
  EXPECT_NE(d.find("台帳!breaks\t30,60\n"), std::string::npos);
  EXPECT_NE(d.find("台帳!merge\tD33:E34\n"), std::string::npos);
  EXPECT_EQ(d.find("別紙!"), std::string::npos) << "the unused template sheet is gone";
  EXPECT_NE(d.find("集計!"), std::string::npos);
  // The template's parts are compared before and after, so writing happens only in the copy.
  EXPECT_EQ(test::readAllParts(program_ / "共通ORG.xlsx"), templateBytes) << "the template itself never changes";
  EXPECT_FALSE(ctx.isOpen());
}

// Excel refuses a workbook with a cell of more than 32 767 characters (it counts UTF-16
// code units). Longer texts are cut to fit and the user is told once, the first cell named.
TEST_F(ReportRun, TextsLongerThanACellHoldsAreCutAndToldOnce) {
  struct Case {
    const char* name;
    std::string text;
    // UTF-16 code units expected to survive in each of the two written cells.
    size_t keptUnits;
  };
  // Lies outside the Basic Multilingual Plane, so it is a surrogate pair of two UTF-16 units.
  const std::string wide = "𠮷";  // two code units
  const Case cases[] = {
      {"AtTheLimit", std::string(32767, 'a'), 32767},
      {"OneOver", std::string(32768, 'a'), 32767},
      {"Japanese", [] { std::string s; for (int i = 0; i < 40000; ++i) s += "長"; return s; }(), 32767},
      // A character of two units is not split in half at the limit.
      {"PairAtTheLimit", std::string(32766, 'a') + wide + "b", 32766},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FrontHost host;
    ExcelContext ctx(host, site_);
    ctx.openWorkingCopy(programTemplate("\\共通ORG.xls"), "\\ORGCOPY.xls");
    ctx.selectSheet("台帳");
    ctx.setCell(12, 4, c.text);
    // Both the string and the Cell overloads are cut, so each over-long case has two cut cells,
    // D12 and D13.
    ctx.setCell(13, 4, Cell::fromText(c.text));
    ctx.finishDocument();
    Workbook book(site_ / "ORGCOPY.xlsx");
    for (int row : {12, 13}) {
      const std::string kept = book.sheet("台帳").cell(row, 4).text;
      EXPECT_EQ(text::toUtf16(kept).size(), c.keptUnits) << row;
      EXPECT_EQ(c.text.rfind(kept, 0), 0u) << "the text is kept from its start";
    }
    // Only AtTheLimit keeps every unit, and then no message may appear.
    if (c.keptUnits == text::toUtf16(c.text).size()) {
      EXPECT_TRUE(host.messages.empty());
      continue;
    }
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Warning);
    EXPECT_NE(host.messages[0].text.find("台帳!D12"), std::string::npos) << host.messages[0].text;
    // The message names the first cut cell and counts the second as one other cell.
    EXPECT_NE(host.messages[0].text.find("ほかに 1 セル"), std::string::npos) << host.messages[0].text;
  }
}

// Setting 1 chooses a line feed as the share separator and setting 19 makes finishDocument raise
// the document; both are read by startBatch.
TEST_F(ReportRun, BatchOptionsComeFromTheSettings) {
  for (int item : {0, 1}) {
    SettingsItems settings;
    settings.setNumber(1, item);
    settings.setNumber(19, item);
    FrontHost host;
    ExcelContext ctx(host, site_);
    ctx.startBatch(settings);
    EXPECT_EQ(ctx.shareSeparator, item ? "\n" : "");
    ctx.openWorkingCopy(programTemplate("\\共通ORG.xls"), "\\ORGCOPY.xls");
    ctx.finishDocument();
    EXPECT_EQ(host.broughtToFront, item);
  }
}

// kPdfBesideItem asks for a PDF next to the workbook; with the converter missing, finishing
// reports one message and still keeps the saved workbook.
TEST_F(ReportRun, AFailedPdfIsToldAndLeavesTheWorkbookWhole) {
  SettingsItems settings;
  settings.setNumber(kPdfBesideItem, 1);
  ExcelContext ctx(host_, site_);
  ctx.startBatch(settings);
  ctx.openWorkingCopy(programTemplate("\\共通ORG.xls"), "\\ORGCOPY.xls");
  // The original PATH is saved and restored right after finishDocument so later tests can still
  // find programs.
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", "/nonexistent", 1);  // no LibreOffice to be found
  ctx.finishDocument();
  setenv("PATH", path.c_str(), 1);
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_NE(host_.messages[0].text.find("PDFを作成できませんでした"), std::string::npos);
  EXPECT_NE(host_.messages[0].text.find("LibreOffice"), std::string::npos);
  EXPECT_FALSE(dump(site_ / "ORGCOPY.xlsx").empty());
  EXPECT_FALSE(std::filesystem::exists(site_ / "ORGCOPY.pdf"));
}

TEST_F(ReportRun, AWorkingCopyStillOpenIsLeftAloneWithTheStateFourMessage) {
  // Both lock-file spellings are tried; either one must stop the open without touching the
  // existing copy.
  for (const std::string lock : {".~lock.ORGCOPY.xlsx#", "~$ORGCOPY.xlsx"}) {
    // A user's own file stands where the copy would be written and must survive byte for byte.
    std::ofstream(site_ / "ORGCOPY.xlsx") << "the user's document";
    std::ofstream(site_ / std::filesystem::u8path(lock)) << "lock";
    test::RecordingHost host;
    ExcelContext ctx(host, site_);
    try {
      ctx.openWorkingCopy(programTemplate("\\共通ORG.xls"), "\\ORGCOPY.xls");
      ADD_FAILURE() << lock;
    } catch (const std::exception& e) {
      // The state reached while opening picks kCopyStillOpen, the same box ErrorReport expects for
      // OpeningCopy.
      reportGeneratorFailure(ctx, e);
    }
    ASSERT_EQ(host.messages.size(), 1u) << lock;
    EXPECT_EQ(host.messages[0].text, messages::kCopyStillOpen);
    EXPECT_EQ(host.messages[0].title, "確認");
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(host.opened.empty());
    std::ifstream in(site_ / "ORGCOPY.xlsx");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the user's document");
    // Removing this pass's lock lets the next pass test its spelling alone.
    std::filesystem::remove(site_ / std::filesystem::u8path(lock));
  }
}

// runReport catches the throw from selecting a missing sheet, returns false, shows the
// failed-while-writing box and opens the partly written copy so "書きかけ" can be checked.
TEST_F(ReportRun, AFailureWhileWritingShowsWhatWasWrittenThenTheErrorBox) {
  ExcelContext ctx(host_, site_);
  EXPECT_FALSE(runReport(ctx, [&] {
    ctx.openWorkingCopy(programTemplate("\\共通ORG.xls"), "\\ORGCOPY.xls");
    ctx.showProgress("土地調査表を出力中");
    ctx.selectSheet("台帳");
    ctx.setCell(3, 1, "書きかけ");
    ctx.selectSheet("無いシート");
  }));
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text, messages::kFailedWhileWriting);
  ASSERT_EQ(host_.opened.size(), 1u);
  EXPECT_NE(dump(host_.opened[0]).find("台帳!A3\t書きかけ\n"), std::string::npos);
  EXPECT_EQ(host_.panel(1).back(), "");
  EXPECT_FALSE(ctx.isOpen());
}

// A missing template gives a message naming its .xlsx name rather than the open-copy box, and no
// copy is created.
TEST_F(ReportRun, AMissingTemplateIsNamedInsteadOfBlamedOnAnOpenDocument) {
  ExcelContext ctx(host_, site_);
  try {
    ctx.openWorkingCopy(programTemplate("\\国交省ORG.xls"), "\\ORGCOPY.xls");
    FAIL();
  } catch (const std::exception& e) {
    reportGeneratorFailure(ctx, e);
  }
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_NE(host_.messages[0].text.find("国交省ORG.xlsx"), std::string::npos) << host_.messages[0].text;
  EXPECT_FALSE(std::filesystem::exists(site_ / "ORGCOPY.xlsx"));
}

// The texts users see, written out character for character.
TEST(ErrorReport, ChoosesTheBoxByTheGeneratorState) {
  // The state is set directly, so each case checks only how the box is chosen: the two no-data
  // states give warnings, OpeningCopy the still-open text, and Writing and Idle share the
  // failed-while-writing text.
  const struct {
    GeneratorState state;
    MessageIcon icon;
    const char* text;
  } cases[] = {
      {GeneratorState::NoOwnerData, MessageIcon::Warning, "所有者データがありません。入力データを確認して下さい。"},
      {GeneratorState::NoLandData, MessageIcon::Warning, "出力する土地データがありません。入力データを確認して下さい。"},
      {GeneratorState::OpeningCopy, MessageIcon::Error,
       "予期せぬエラーが発生しました。ご迷惑をおかけ致します。\n\n既に同調書(EXCEL}が開かれているのではないでしょうか？\nその調書を閉じて、再度作成して下さい。"},
      {GeneratorState::Writing, MessageIcon::Error,
       "予期せぬエラーが発生しました。ご迷惑をおかけ致します。\n\n途中経過のEXCELを表示しますので、原因を調べてからEXCELを閉じて下さい。"},
      {GeneratorState::Idle, MessageIcon::Error,
       "予期せぬエラーが発生しました。ご迷惑をおかけ致します。\n\n途中経過のEXCELを表示しますので、原因を調べてからEXCELを閉じて下さい。"},
  };
  for (const auto& c : cases) {
    test::RecordingHost host;
    ExcelContext ctx(host, test::scratchDir("error-report"));
    ctx.state = c.state;
    reportGeneratorFailure(ctx, std::runtime_error("failure"));
    ASSERT_EQ(host.messages.size(), 1u) << int(c.state);
    EXPECT_EQ(host.messages[0].icon, c.icon) << int(c.state);
    EXPECT_EQ(host.messages[0].title, "確認");
    EXPECT_EQ(host.messages[0].text, c.text) << int(c.state);
  }
}

TEST(WorkingCopyNames, OldNamesBecomeXlsxNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"\\ORGCOPY.xls", "ORGCOPY.xlsx"}, {"\\共通ORG.xls", "共通ORG.xlsx"}, {"\\記録調査表（個人）.xls", "記録調査表（個人）.xlsx"},
      {"\\法14条.XLS", "法14条.xlsx"}, {"ZamruDORG.xlsx", "ZamruDORG.xlsx"}};
  // A leading backslash is dropped and .xls in either case becomes .xlsx; a name already ending in
  // .xlsx is kept.
  for (const auto& [old, now] : cases) EXPECT_EQ(xlsxName(old), now) << old;
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgramUnlessOverridden) {
  // By default the folder holds the excel_tests program; an empty path put back restores that
  // default.
  EXPECT_TRUE(std::filesystem::exists(programFolder() / "excel_tests"));
  setProgramFolder("/somewhere");
  EXPECT_EQ(programFolder(), "/somewhere");
  setProgramFolder({});
}


TEST_F(ReportRun, ATemplateThatIsNotAWorkbookIsRefusedAndTheLastCopyStays) {
  // A good first run leaves a working copy whose parts are compared after every broken template.
  ExcelContext first(host_, site_);
  first.openWorkingCopy(programTemplate("\\共通ORG.xls"), "\\ORGCOPY.xls");
  first.finishDocument();
  const auto copy = site_ / "ORGCOPY.xlsx";
  const auto lastRun = test::readAllParts(copy);
  // Three broken templates: plain text, a short file that begins like a zip package, and an empty
  // file.
  for (const std::string& bytes : {std::string("not a workbook"), std::string("PK\x03\x04 broken", 12), std::string()}) {
    const auto broken = program_ / "壊れた雛形.xlsx";
    std::ofstream(broken, std::ios::binary) << bytes;
    test::RecordingHost host;
    ExcelContext ctx(host, site_);
    EXPECT_FALSE(runReport(ctx, [&] { ctx.openWorkingCopy(broken, "\\ORGCOPY.xls"); }));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].text.find("雛形「" + broken.string() + "」はExcelブック(xlsx)として開けません"), std::string::npos) << host.messages[0].text;
    EXPECT_TRUE(host.opened.empty());
    EXPECT_EQ(test::readAllParts(copy), lastRun) << "the last working copy stays as it was";
    // No temporary file may be left in the site folder after a refused template.
    for (const auto& e : std::filesystem::directory_iterator(site_))
      EXPECT_FALSE(text::IsTempName(e.path().filename().string())) << e.path();
  }
}

// Excel prints at most 1026 manual page breaks a sheet: a longer document goes on over
// continuation sheets when it is saved, one page block a page, pages numbered on.
TEST_F(ReportRun, ADocumentOfMorePagesThanExcelBreaksGoesOnOverASecondSheet) {
  ExcelContext ctx(host_, site_);
  ctx.openWorkingCopy(programTemplate("\\共通ORG.xls"), "\\ORGCOPY.xls");
  ctx.selectSheet("台帳");
  ctx.rowsPerPage = test::kBlockRows;
  constexpr int kPages = 1030;
  ctx.setCell(ctx.pageRow(3), 1, 1.0);
  // Each page stores its own number in its row 3, so after the split every cell shows which page
  // it came from; the loop stops once 1030 pages exist.
  while (ctx.pageCounter + 1 < kPages) {
    ctx.addPage();
    ctx.setCell(ctx.pageRow(3), 1, ctx.pageCounter + 1.0);
  }
  ctx.finishDocument({"別紙"});

  Workbook wb(site_ / "ORGCOPY.xlsx");
  EXPECT_EQ(wb.sheetNames(), (std::vector<std::string>{"台帳", "台帳(2)", "集計"}));
  auto& first = wb.sheet("台帳");
  auto& second = wb.sheet("台帳(2)");
  EXPECT_EQ(first.rowBreaks().size(), Workbook::kMaxRowBreaks);
  EXPECT_EQ(first.rowBreaks().back(), 1026 * test::kBlockRows);
  EXPECT_EQ(first.cell(1026 * test::kBlockRows + 3, 1), Cell::fromNumber(1027));
  EXPECT_EQ(second.cell(3, 1), Cell::fromNumber(1028));
  EXPECT_EQ(second.cell(2 * test::kBlockRows + 3, 1), Cell::fromNumber(1030));
  EXPECT_EQ(second.cell(1, 1), Cell::fromText("土地調査表"));
  EXPECT_EQ(second.firstPageNumber(), 1028);
}

}  // namespace
}  // namespace zamru::reports
