// The user-template module: how the layout sheet's column C reads, which layouts are refused
// with which cell named, and that a refused run writes nothing.
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <fstream>

#include "data/fake_workbook.h"
#include "reports/common/user_template.h"
#include "reports/engine/report_working_copy.h"
#include "settings/settings_items.h"
#include "support/paths.h"
#include "support/recording_host.h"

namespace zamru::test {
namespace {

using reports::LayoutSheet;
using reports::LayoutSlot;

// One value of column C read as a slot ("row,column") in a letter of 10 rows.
struct SlotCase {
  // This name labels the generated test and the case in failure output.
  const char* name;
  Cell value;
  // Checked only when the value is accepted.
  int row, col;      // what is read (0,0 = off)
  const char* fault;  // a part of the fault text, or nullptr when the value is accepted
};
void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }

class LayoutSlotTest : public testing::TestWithParam<SlotCase> {};

TEST_P(LayoutSlotTest, ReadsOrNamesTheCell) {
  const SlotCase& c = GetParam();
  FakeSheet sheet;
  // Row 4, column 3 is cell C4, the address every fault text must name.
  sheet.rows[4][3] = c.value;
  // This label begins every fault text recorded by the layout.
  LayoutSheet layout(sheet, "雛形「A.xlsx」のシート「設定」");
  const LayoutSlot slot = layout.slot(4);
  // The letter is 10 rows tall, so row 10 is the last accepted row. requireSlot records a fault
  // instead of throwing.
  layout.requireSlot(4, slot, 10);
  if (!c.fault) {
    EXPECT_TRUE(layout.ok()) << layout.faults().front();
    EXPECT_EQ(slot.row, c.row);
    EXPECT_EQ(slot.col, c.col);
  } else {
    // A refused value gives exactly one fault, with the label and cell first and then the reason.
    ASSERT_EQ(layout.faults().size(), 1u);
    EXPECT_NE(layout.faults()[0].find("雛形「A.xlsx」のシート「設定」 セル C4: "), std::string::npos) << layout.faults()[0];
    EXPECT_NE(layout.faults()[0].find(c.fault), std::string::npos) << layout.faults()[0];
  }
}

// Accepted values show the reading rules: full-width digits and comma fold to ASCII, blanks around
// a part are trimmed, each part takes its leading number ("3行" → 3), and a zero part or an empty
// cell switches the slot off. 16384 is the last sheet column, so 16385 is refused. A lone number
// without a comma is refused even when it is a valid row.
INSTANTIATE_TEST_SUITE_P(
    Slots, LayoutSlotTest,
    testing::Values(SlotCase{"plain", T("3,5"), 3, 5, nullptr},
                    SlotCase{"full_width_digits_and_comma", T("３，５"), 3, 5, nullptr},
                    SlotCase{"blanks_around_the_parts", T(" 3 , 12 "), 3, 12, nullptr},
                    SlotCase{"empty_is_off", Cell{}, 0, 0, nullptr},
                    SlotCase{"row_zero_is_off", T("0,5"), 0, 5, nullptr},
                    SlotCase{"column_zero_is_off", T("4,0"), 4, 0, nullptr},
                    SlotCase{"leading_number_rule", T("3行,5列"), 3, 5, nullptr},
                    SlotCase{"last_row_of_the_letter", T("10,16384"), 10, 16384, nullptr},
                    SlotCase{"row_below_the_letter", T("11,2"), 0, 0, "行 11 が1通の行数 10 を超えています"},
                    SlotCase{"column_beyond_the_sheet", T("2,16385"), 0, 0, "列 16385"},
                    SlotCase{"fraction", T("2.5,3"), 0, 0, "0 以上の整数ではありません"},
                    SlotCase{"negative_column", T("2,-3"), 0, 0, "0 以上の整数ではありません"},
                    SlotCase{"number_without_comma", N(3), 0, 0, "「行,列」の形"},
                    SlotCase{"text_without_comma", T("3"), 0, 0, "「行,列」の形"}),
    [](const testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.name); });

TEST(LayoutSheet, HeightMustBeAWholeNumberOfOneOrMore) {
  FakeSheet sheet;
  sheet.rows[2][3] = N(42);
  sheet.rows[3][3] = T("０");
  sheet.rows[5][3] = T("4.5");
  LayoutSheet layout(sheet, "S");
  // ok() is still true because no fault has been recorded yet. Faults accumulate in call order.
  EXPECT_EQ(layout.height(2), 42);
  EXPECT_TRUE(layout.ok());
  EXPECT_EQ(layout.height(3), 0);
  // Empty C4 reads as 0 and is refused like "０" in C3, so it gives the second fault.
  EXPECT_EQ(layout.height(4), 0);  // empty
  EXPECT_EQ(layout.height(5), 0);
  // Three faults, not four: "4.5" gives only the fraction fault, without the extra "not 1 or more"
  // one.
  ASSERT_EQ(layout.faults().size(), 3u);
  EXPECT_EQ(layout.faults()[0], "S セル C3: 1通の行数が 1 以上ではありません。");
  EXPECT_EQ(layout.faults()[1], "S セル C4: 1通の行数が 1 以上ではありません。");
  // A fraction is reported once, as a fraction.
  EXPECT_EQ(layout.faults()[2], "S セル C5: 値「4.5」は 0 以上の整数ではありません。");
}

TEST(LayoutSheet, SingleNumbersFoldAndReadTheLeadingNumber) {
  FakeSheet sheet;
  sheet.rows[2][3] = T("１２");
  sheet.rows[3][3] = T("なし");
  sheet.rows[4][3] = T("7 列目");
  LayoutSheet layout(sheet, "S");
  // Full-width "１２" folds to 12. Text without a leading number ("なし") and an empty cell give 0,
  // and number() records no fault, so ok() stays true.
  EXPECT_EQ(layout.number(2), 12);
  EXPECT_EQ(layout.number(3), 0);
  EXPECT_EQ(layout.number(4), 7);
  EXPECT_EQ(layout.number(5), 0);
  EXPECT_TRUE(layout.ok());
}

// A user template on disk: sheet 1 a letter of `height` rows, sheet 2 the layout values.
std::filesystem::path writeTemplate(const std::filesystem::path& file, const std::vector<std::string>& columnC,
                                    bool withLayoutSheet = true) {
  // The letter sheet holds one text cell. Row count and layout are not written here.
  lxw_workbook* book = workbook_new(file.c_str());
  lxw_worksheet* letter = workbook_add_worksheet(book, "依頼書");
  worksheet_write_string(letter, 0, 0, "立会のお願い", nullptr);
  if (withLayoutSheet) {
    lxw_worksheet* layout = workbook_add_worksheet(book, "設定");
    for (size_t i = 0; i < columnC.size(); ++i)
      if (!columnC[i].empty()) worksheet_write_string(layout, static_cast<int>(i) + 1, 2, columnC[i].c_str(), nullptr);
  }
  workbook_close(book);
  return file;
}

// The tests put the template path in settings item 87. The file name reappears as 立会依頼書.xlsx in
// the run folder, and the text begins every layout refusal message.
constexpr reports::UserTemplateKind kKind{87, "\\立会依頼書.xls", "立会依頼書の設定条件が正しくありません。"};

struct OpenRun {
  RecordingHost host;
  std::filesystem::path dir;
  bool opened = false;
  std::filesystem::path output() const { return dir / "立会依頼書.xlsx"; }
};

// The check callback reads the letter height from C2 and then requires C3 and C4 to be slots
// within that height. It runs only when a template is chosen.
std::unique_ptr<OpenRun> open(const std::string& name, const std::string& templatePath) {
  auto run = std::make_unique<OpenRun>();
  run->dir = scratchDir("user-template-" + name);
  SettingsItems items;
  items.setText(87, templatePath);
  reports::ExcelContext excel(run->host, run->dir);
  run->opened = reports::OpenUserTemplate(excel, items, kKind, [](LayoutSheet& layout) {
    const int e = layout.height(2);
    for (int cellRow = 3; cellRow <= 4; ++cellRow) layout.requireSlot(cellRow, layout.slot(cellRow), e);
  });
  if (run->opened) {
    // After a successful open, the letter sheet is the current sheet. finishDocument writes the
    // working copy whose existence the tests check.
    EXPECT_EQ(excel.sheet().name(), "依頼書");
    excel.finishDocument();
  }
  return run;
}

TEST(OpenUserTemplate, AGoodLayoutGivesTheWorkingCopy) {
  const auto dir = scratchDir("user-template-source-good");
  // Height 20 with slots 3,2 and full-width ５，４, both inside the letter.
  const auto templ = writeTemplate(dir / "依頼書.xlsx", {"20", "3,2", "５，４"});
  auto run = open("good", templ.string());
  EXPECT_TRUE(run->opened);
  EXPECT_TRUE(run->host.messages.empty());
  EXPECT_TRUE(std::filesystem::exists(run->output()));
  // The source template is still present after the run.
  EXPECT_TRUE(std::filesystem::exists(templ));
}

// Each refusal: the message box, and no working copy written.
struct RefusalCase {
  const char* name;
  std::vector<std::string> columnC;
  bool layoutSheet;
  // When true, the template is written at the very path the working copy would take.
  bool templateIsOutput;
  const char* message;  // the start of the warning text
  const char* detail;   // a part of it naming the fault
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class OpenUserTemplateRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(OpenUserTemplateRefusal, WritesNothing) {
  const RefusalCase& c = GetParam();
  const auto source = scratchDir(std::string("user-template-source-") + c.name);
  auto runDir = scratchDir(std::string("user-template-") + c.name);
  std::filesystem::path templ = source / "依頼書.xlsx";
  // The template takes the output's place in the run folder, which gives the
  // template_is_the_working_copy refusal.
  if (c.templateIsOutput) templ = runDir / "立会依頼書.xlsx";
  writeTemplate(templ, c.columnC, c.layoutSheet);
  // The template's write time is recorded to show that a refused run leaves it untouched.
  const auto before = std::filesystem::last_write_time(templ);

  RecordingHost host;
  SettingsItems items;
  items.setText(87, templ.string());
  reports::ExcelContext excel(host, runDir);
  const bool opened = reports::OpenUserTemplate(excel, items, kKind, [](LayoutSheet& layout) {
    const int e = layout.height(2);
    for (int cellRow = 3; cellRow <= 4; ++cellRow) layout.requireSlot(cellRow, layout.slot(cellRow), e);
  });
  EXPECT_FALSE(opened);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].title, "確認");
  EXPECT_EQ(host.messages[0].icon, MessageIcon::Warning);
  // rfind from position 0 is a prefix test: the message must start with the case's text.
  EXPECT_EQ(host.messages[0].text.rfind(c.message, 0), 0u) << host.messages[0].text;
  EXPECT_NE(host.messages[0].text.find(c.detail), std::string::npos) << host.messages[0].text;
  EXPECT_EQ(std::filesystem::last_write_time(templ), before);
  // This is skipped when the template is the output path, because that file exists by
  // construction.
  if (!c.templateIsOutput) EXPECT_FALSE(std::filesystem::exists(runDir / "立会依頼書.xlsx"));
  // Nothing is opened for the user after a refusal.
  EXPECT_TRUE(host.opened.empty());
}

// The first three cases are layout faults under the common heading, each naming its cell or the
// missing second sheet. The last is a separate message about choosing another template.
INSTANTIATE_TEST_SUITE_P(
    Refusals, OpenUserTemplateRefusal,
    testing::Values(
        RefusalCase{"height_missing", {"", "3,2"}, true, false, "立会依頼書の設定条件が正しくありません。",
                    "雛形「依頼書.xlsx」のシート「設定」 セル C2: 1通の行数が 1 以上ではありません。"},
        RefusalCase{"slot_below_the_letter", {"20", "3,2", "21,1"}, true, false, "立会依頼書の設定条件が正しくありません。",
                    "セル C4: 行 21 が1通の行数 20 を超えています。"},
        RefusalCase{"no_layout_sheet", {}, false, false, "立会依頼書の設定条件が正しくありません。",
                    "設定を入れる2枚目のシートがありません。"},
        RefusalCase{"template_is_the_working_copy", {"20", "3,2"}, true, true,
                    "雛形に出力ファイルと同じファイルが選ばれています。別の雛形を選択して下さい。", "別の雛形"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST(OpenUserTemplate, NoTemplateChosen) {
  auto run = open("none", "");
  EXPECT_FALSE(run->opened);
  ASSERT_EQ(run->host.messages.size(), 1u);
  // An empty item 87 is refused with its own message before any file is read.
  EXPECT_EQ(run->host.messages[0].text, "雛形が選択されてません。雛形選択ボタンを押して出力する雛形を指示して下さい。");
}

TEST(OpenUserTemplate, AMissingTemplateIsATemplateError) {
  const auto dir = scratchDir("user-template-missing");
  // A path that does not exist throws TemplateError instead of giving a message box.
  EXPECT_THROW(open("missing", (dir / "ない.xlsx").string()), reports::TemplateError);
}

}  // namespace
}  // namespace zamru::test
