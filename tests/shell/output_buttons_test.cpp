// The "EXCEL" buttons: their refusals on the window, and which generators run in which order.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/paths.h"
#include "window_fixture.h"

namespace zamru::shell {
namespace {

using test::ShownMessage;

// Buttons and boxes are looked up by object name, so each case names a widget as the window names
// it. Each test gets its own scratch folder keyed by the test name.
class OutputButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fixture = std::make_unique<test::WindowFixture>(test::scratchDir("shell-output-" + name),
                                                    QString::fromStdString("zamru-test-" + name));
    ASSERT_NE(fixture->start(), nullptr);
    fixture->messages.clear();  // the start-up notice about the missing ZR.INI
  }
  MainWindow& window() { return fixture->window(); }
  // Fails the test with the name when no button carries it, then clicks the button.
  void click(const QString& name) {
    auto* button = window().findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // Sets a box's state by object name; on=false unticks it.
  void tick(const QString& name, bool on = true) {
    auto* box = window().findChild<QCheckBox*>(name);
    ASSERT_NE(box, nullptr) << name.toStdString();
    box->setChecked(on);
  }
  std::unique_ptr<test::WindowFixture> fixture;
};

// Messages are compared whole: icon, title and text.
const ShownMessage kNoData{MessageIcon::Warning, "確認", "データがありません。入力呼出しを行なって下さい。"};
const ShownMessage kNothing{MessageIcon::Warning, "確認", "どれか１つ以上の調書を選択して下さい。"};
const ShownMessage kNoDate{MessageIcon::Warning, "確認", "立会依頼書の出力では、必ず立会日を指定して下さい。"};

TEST_F(OutputButtonsTest, EveryButtonRefusesBeforeLoadingAndWithNothingTicked) {
  struct Case {
    const char* button;
    const char* box;  // one of its documents: ticked, it must not get past the data check
    std::vector<ShownMessage> whenNothingTicked;
  };
  // Cmd4 is the one button that shows nothing when nothing is ticked; the others ask for at least
  // one document.
  const Case cases[] = {
      {"Cmd1", "Chk61", {kNothing}}, {"Cmd2", "Chk2k_8", {kNothing}},    {"Cmd3", "Chk8", {kNothing}},
      {"Cmd4", "Chk12", {}},         {"Cmnd5", "Chktsk_12", {kNothing}},
  };
  std::vector<OutputJob> ran;
  // Every generator from the first job up to Article14Survey is swapped for one that only records
  // its job, so the tests see which jobs would run without making workbooks.
  for (int job = 0; job <= static_cast<int>(OutputJob::Article14Survey); ++job)
    window().generators()[static_cast<OutputJob>(job)] = [&ran, job](const DocumentChoices&) {
      ran.push_back(static_cast<OutputJob>(job));
    };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Ticked but with no data loaded, each button shows only the no-data warning. The box is then
    // unticked so the next phase meets an empty tab.
    tick(c.box);
    fixture->messages.clear();
    click(c.button);
    EXPECT_EQ(fixture->messages, std::vector<ShownMessage>{kNoData});
    tick(c.box, false);
  }
  // Marking the site loaded moves every button past the data check to the nothing-ticked check.
  test::pretendLoaded(fixture->session().site());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    fixture->messages.clear();
    click(c.button);
    EXPECT_EQ(fixture->messages, c.whenNothingTicked);
  }
  // No generator ran in either phase.
  EXPECT_TRUE(ran.empty());
}

TEST_F(OutputButtonsTest, TickedDocumentsRunTheirGeneratorsInOrderWithTheWindowState) {
  test::pretendLoaded(fixture->session().site());
  std::vector<OutputJob> ran;
  std::string dateSeen;
  for (int job = 0; job <= static_cast<int>(OutputJob::Article14Survey); ++job)
    window().generators()[static_cast<OutputJob>(job)] = [&, job](const DocumentChoices& c) {
      ran.push_back(static_cast<OutputJob>(job));
      dateSeen = c.witnessDate;
    };
  for (const char* box : {"Chk2k_8", "Chk2k_5", "Chk2k_2", "Chk2k_6"}) tick(box);
  // With Cmb2 at index 1 the ministry press runs PrefectureFormTables and no RegionalBureauTables
  // job, unlike the MinistryBureauAtDam plan case at index 0.
  window().findChild<QComboBox*>("Cmb2")->setCurrentIndex(1);
  click("Cmd2");
  EXPECT_EQ(ran, (std::vector{OutputJob::MinistrySurveyTables, OutputJob::MinistryLandRecord,
                              OutputJob::MinistryOwnerList, OutputJob::PrefectureFormTables}));

  ran.clear();
  tick("Chk7");
  tick("Chk11");
  click("Cmd4");  // letters without a witness date: refused, nothing runs
  EXPECT_EQ(fixture->messages, std::vector<ShownMessage>{kNoDate});
  // The refusal stops the whole press, so Chk11's rights-holder job does not run either.
  EXPECT_TRUE(ran.empty());
  // Adding a date and choosing it lets the letters through, and the generators receive the combo's
  // text as DocumentChoices.witnessDate.
  auto* dates = window().findChild<QComboBox*>("TICMB");
  dates->addItem("令和6年5月1日");
  dates->setCurrentIndex(0);
  click("Cmd4");
  EXPECT_EQ(ran, (std::vector{OutputJob::WitnessRequestLetters, OutputJob::RightsHolderDocuments}));
  EXPECT_EQ(dateSeen, "令和6年5月1日");
}

// A ticked document without a generator in this version is named, whether or not other
// ticked documents are made.
TEST_F(OutputButtonsTest, ADocumentThatCannotBeMadeIsNamed) {
  test::pretendLoaded(fixture->session().site());
  std::vector<OutputJob> ran;
  for (int job = 0; job <= static_cast<int>(OutputJob::Article14Survey); ++job)
    window().generators()[static_cast<OutputJob>(job)] = [&ran, job](const DocumentChoices&) {
      ran.push_back(static_cast<OutputJob>(job));
    };
  // Without a ConsentList generator, Chk9's document cannot be made. With Chk11 also ticked, the
  // message adds a note after a blank line and the other document is still made.
  window().generators().erase(OutputJob::ConsentList);
  const std::string cannot = "次の調書は、この版ではまだ作成できません。\n・境界確認同意書一覧表";
  tick("Chk9");
  tick("Chk11");
  click("Cmd4");
  const std::vector<ShownMessage> withOthers{
      {MessageIcon::Warning, "確認", cannot + "\n\nほかの選択された調書は作成します。"}};
  EXPECT_EQ(fixture->messages, withOthers);
  EXPECT_EQ(ran, std::vector<OutputJob>{OutputJob::RightsHolderDocuments});

  fixture->messages.clear();
  ran.clear();
  // Ticked alone, the same document gives the bare message and nothing runs.
  tick("Chk11", false);
  click("Cmd4");
  const std::vector<ShownMessage> alone{{MessageIcon::Warning, "確認", cannot}};
  EXPECT_EQ(fixture->messages, alone);
  EXPECT_TRUE(ran.empty());
}

// The order rules without the window: one row per combination that matters.
struct PlanCase {
  const char* name;
  OutputButton button;
  void (*set)(DocumentChoices&);
  std::vector<OutputJob> jobs;
  const char* refusal;
};

void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

class PlanOutputTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanOutputTest, GivesTheJobsOrTheRefusal) {
  DocumentChoices choices;
  // set fills in only the choices that matter for the case; the rest keep DocumentChoices's
  // defaults.
  GetParam().set(choices);
  const OutputPlan plan = planOutput(GetParam().button, true, choices);
  EXPECT_EQ(plan.refusal.value_or(""), GetParam().refusal);
  EXPECT_EQ(plan.jobs, GetParam().jobs);
}

using J = OutputJob;
// In set, the comma operator lets one statement make both assignments. chk2k[8] with cmb2 at -1
// plans the same as at index 0. The consent list alone needs no witness date, while the request
// letters do. Boxes 0 and 2 together give MinistrySurveyTables once, and chktsk[11] puts
// CadastralBatch before Article14Survey.
INSTANTIATE_TEST_SUITE_P(
    Rules, PlanOutputTest,
    ::testing::Values(
        PlanCase{"CommonOneBox", OutputButton::Cmd1, [](DocumentChoices& c) { c.chk6 = true; }, {J::CommonEdition}, ""},
        PlanCase{"MinistryBureauAtDam", OutputButton::Cmd2,
                 [](DocumentChoices& c) { c.chk2k[8] = true, c.cmb2 = 0; }, {J::RegionalBureauTables}, ""},
        PlanCase{"MinistryTable8WithoutSelection", OutputButton::Cmd2,
                 [](DocumentChoices& c) { c.chk2k[8] = true, c.cmb2 = -1; }, {J::RegionalBureauTables}, ""},
        PlanCase{"MinistrySurveyOnceForBoth", OutputButton::Cmd2,
                 [](DocumentChoices& c) { c.chk2k[0] = c.chk2k[2] = c.chk2k[7] = c.chk2k[3] = c.chk2k[4] = true; },
                 {J::MinistrySurveyTables, J::MinistrySecondSet, J::MinistryWitnessRoll, J::MinistryPersonalRecord},
                 ""},
        PlanCase{"PrefectureOneBox", OutputButton::Cmd3, [](DocumentChoices& c) { c.chk3 = true; },
                 {J::PrefectureEdition}, ""},
        PlanCase{"ConsentWithoutDate", OutputButton::Cmd4, [](DocumentChoices& c) { c.chk9 = true; },
                 {J::ConsentList}, ""},
        PlanCase{"WitnessAllInOrder", OutputButton::Cmd4,
                 [](DocumentChoices& c) {
                   c.chk12 = c.chk10 = c.chk9 = c.chk7 = true;
                   // With a date set, chk7's request letters are allowed, unlike in
                   // LettersNeedADate.
                   c.witnessDate = "R6.5.1";
                 },
                 {J::WitnessRequestLetters, J::ConsentList, J::ConfirmationLetters, J::RightsHolderDocuments}, ""},
        PlanCase{"LettersNeedADate", OutputButton::Cmd4, [](DocumentChoices& c) { c.chk7 = c.chk9 = true; }, {},
                 "立会依頼書の出力では、必ず立会日を指定して下さい。"},
        PlanCase{"CadastralOnlyArticle14", OutputButton::Cmnd5, [](DocumentChoices& c) { c.chktsk[12] = true; },
                 {J::Article14Survey}, ""},
        PlanCase{"CadastralSheetThenArticle14", OutputButton::Cmnd5,
                 [](DocumentChoices& c) { c.chktsk[12] = c.chktsk[11] = true; }, {J::CadastralBatch, J::Article14Survey},
                 ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Command2 ticks the first twelve cadastral boxes and leaves box 12, the Article 14 survey.
// Command3 clears all thirteen, and each tab's clear button then unticks only that tab's
// documents.
TEST_F(OutputButtonsTest, ClearAndSelectAllButtons) {
  QList<QCheckBox*> cadastral;
  for (int i = 0; i < 13; ++i) cadastral << window().findChild<QCheckBox*>(QStringLiteral("Chktsk_%1").arg(i));
  click("Command2");  // 全選択: all but 法14条調査
  for (int i = 0; i < 13; ++i) EXPECT_EQ(cadastral[i]->isChecked(), i < 12) << i;
  cadastral[12]->setChecked(true);
  click("Command3");  // 全解除: all
  for (QCheckBox* box : cadastral) EXPECT_FALSE(box->isChecked());

  struct Clear {
    const char* button;
    std::vector<const char*> boxes;
  };
  const Clear clears[] = {{"Command5", {"Chk1", "Chk5", "Chk6", "Chk61"}},
                          {"Command9", {"Chk2k_0", "Chk2k_4", "Chk2k_8"}},
                          {"Command10", {"chk2", "Chk3", "Chk4", "Chk8"}},
                          {"Command11", {"Chk7", "Chk9", "Chk10", "Chk11", "Chk12"}}};
  tick("Check2");  // 旧書式 is an option, not a document: its tab's clear leaves it
  for (const Clear& c : clears) {
    for (const char* b : c.boxes) tick(b);
    click(c.button);
    for (const char* b : c.boxes) EXPECT_FALSE(window().findChild<QCheckBox*>(b)->isChecked()) << b;
  }
  EXPECT_TRUE(window().findChild<QCheckBox*>("Check2")->isChecked());
}

TEST_F(OutputButtonsTest, EachButtonOpensItsFamilysDialog) {
  const std::pair<const char*, WindowDialog> buttons[] = {
      {"Cmd11", WindowDialog::Dialog1}, {"Cmd12", WindowDialog::Dialog5},      {"Cmd21", WindowDialog::DialogK1},
      {"Cmd31", WindowDialog::Dialog2}, {"Cmd32", WindowDialog::Dialog3},      {"Cmd33", WindowDialog::Dialog4},
      {"Cmd34", WindowDialog::Dialog6}, {"Cmd41", WindowDialog::Dialog7},      {"Cmd51", WindowDialog::DialogT1},
      {"Command4", WindowDialog::PSNDialog}, {"Command8", WindowDialog::SZKDialog}, {"BOTAN7", WindowDialog::DialogCSV},
  };
  std::vector<WindowDialog> opened;
  for (const auto& [name, dialog] : buttons)
    window().dialogs()[dialog] = [&opened, dialog = dialog](QWidget* parent) {
      EXPECT_NE(parent, nullptr);
      opened.push_back(dialog);
    };
  for (const auto& [name, dialog] : buttons) {
    SCOPED_TRACE(name);
    opened.clear();
    click(name);
    EXPECT_EQ(opened, std::vector<WindowDialog>{dialog});
  }
  // With no factory registered, Cmd11 only shows a message saying the family cannot be used yet.
  window().dialogs().clear();  // a family not joined yet: the button says so
  click("Cmd11");
  ASSERT_EQ(fixture->messages.size(), 1u);
  EXPECT_NE(fixture->messages[0].text.find("この版ではまだ使えません"), std::string::npos) << fixture->messages[0].text;
}

TEST_F(OutputButtonsTest, AFailureInsideAButtonIsReportedAndTheWindowStays) {
  test::pretendLoaded(fixture->session().site());
  // The window catches the exception, shows an error with the fixed first line and the exception's
  // text on the next line, and stays shown. show() runs first so isVisible can tell.
  window().generators()[OutputJob::CommonEdition] = [](const DocumentChoices&) {
    throw std::runtime_error("ORGCOPY.xlsx: 書き込めません");
  };
  window().show();
  tick("Chk1");
  click("Cmd1");
  const std::vector<ShownMessage> expected{
      {MessageIcon::Error, "確認", "処理を完了できませんでした。\nORGCOPY.xlsx: 書き込めません"}};
  EXPECT_EQ(fixture->messages, expected);
  EXPECT_TRUE(window().isVisible());
}

TEST_F(OutputButtonsTest, JoinedFamiliesOpenTheirDialogsModally) {
  window().show();
  for (const auto& [button, dialog] :
       {std::pair{"Cmd11", "Dialog1"}, std::pair{"Cmd12", "Dialog5"}, std::pair{"Cmd21", "DialogK1"}, std::pair{"BOTAN7", "DialogCSV"},
        std::pair{"Cmd31", "Dialog2"}, std::pair{"Cmd32", "Dialog3"}, std::pair{"Cmd33", "Dialog4"},
        std::pair{"Cmd34", "Dialog6"}}) {
    SCOPED_TRACE(button);
    QString seen;
    // Queued before the click, this runs once the dialog's own event loop starts. It records the
    // modal widget's object name and closes it so the click returns; with no modal dialog, seen
    // stays empty and the check fails.
    QTimer::singleShot(0, [&seen] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        seen = modal->objectName();
        modal->close();
      }
    });
    click(button);
    EXPECT_EQ(seen, dialog);
  }
}

TEST_F(OutputButtonsTest, TemplateChoiceStoresThePathAndShowsIt) {
  struct Case {
    const char* button;
    int item;
    const char* label;
    const char* title;
  };
  // Command6 stores its template in item 87 and shows it in Label8; Command7 uses item 88 and
  // Label7.
  const Case cases[] = {{"Command6", 87, "Label8", "立会依頼書雛形選択"}, {"Command7", 88, "Label7", "立会確認書雛形選択"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    auto* label = window().findChild<QLabel*>(c.label);
    // A single empty choice is a cancelled dialog: the label keeps its no-template text and the
    // item stays empty.
    fixture->fileChoices = {""};  // cancelled: nothing changes
    click(c.button);
    EXPECT_EQ(label->text(), "雛形が選択されてません。");
    EXPECT_TRUE(fixture->session().items().isEmpty(c.item));
    EXPECT_EQ(fixture->fileRequests.back().title, c.title);
    EXPECT_EQ(fixture->fileRequests.back().filter, "EXCELﾜｰｸｼｰﾄ(*.xls*)|*.xls*");

    fixture->fileChoices = {"/office/雛形/依頼.xlsx"};
    click(c.button);
    EXPECT_EQ(label->text(), "/office/雛形/依頼.xlsx");
    EXPECT_EQ(fixture->session().items().text(c.item), "/office/雛形/依頼.xlsx");
  }
}

}  // namespace
}  // namespace zamru::shell
