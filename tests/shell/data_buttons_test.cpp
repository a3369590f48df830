// The load button on the sample site, the extraction filter and the condition files.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>

#include "data/condition_file.h"
#include "excel/workbook.h"
#include "qtsupport/access_key.h"
#include "reports/engine/program_folder.h"
#include "reports/engine/report_context.h"
#include "support/paths.h"
#include "window_fixture.h"

namespace zamru::shell {
namespace {

namespace fs = std::filesystem;

// Each test gets a scratch folder and a window fixture, both keyed by its own test name, so one
// test's documents land apart from another's.
class DataButtonsTest : public ::testing::Test {
 protected:
  // start must hand back a window before anything else runs. The message list is then emptied so
  // each test counts only the messages its own clicks cause.
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    folder = test::scratchDir("shell-data-" + name);
    fixture = std::make_unique<test::WindowFixture>(folder, QString::fromStdString("zamru-test-" + name));
    ASSERT_NE(fixture->start(), nullptr);
    fixture->messages.clear();
  }
  MainWindow& w() { return fixture->window(); }
  // The session's site is what the load button fills and the filter narrows; tests compare its
  // counts with what the window shows.
  Site& site() { return fixture->session().site(); }
  // The sample site, copied so that documents land in this test's folder.
  void loadSample() {
    if (!fs::exists(ZAMRU_SAMPLE_SITE)) GTEST_SKIP() << "sample site not built: " << ZAMRU_SAMPLE_SITE;
    fs::create_directories(folder / "site");
    // The copy sits in folder/site, so every document made from it lands there too, which the
    // output tests check through parent_path. overwrite_existing lets a second copy into the same
    // place succeed.
    sample = folder / "site" / "ZamruDAT.xlsx";
    fs::copy_file(ZAMRU_SAMPLE_SITE, sample, fs::copy_options::overwrite_existing);
    // The fixture answers the next file dialog with the queued path, so the click loads this copy.
    // With nothing queued the dialog counts as cancelled, as the first click of
    // LoadButtonLoadsTheChosenWorkbook shows.
    fixture->fileChoices.push_back(QString::fromStdString(sample.string()));
    QTest::mouseClick(w().BOTAN1, Qt::LeftButton);
  }
  // Path of the copied workbook; it stays empty until loadSample runs.
  fs::path sample;
  // Per-test scratch folder passed to the fixture; the condition-file tests put the companion file
  // here.
  fs::path folder;
  // Created in SetUp and owned here, so the window goes away with the test object.
  std::unique_ptr<test::WindowFixture> fixture;
};

TEST_F(DataButtonsTest, LoadButtonLoadsTheChosenWorkbook) {
  const QString before = w().Label1->text();
  QTest::mouseClick(w().BOTAN1, Qt::LeftButton);  // cancelled dialog: nothing changes
  EXPECT_EQ(w().Label1->text(), before);
  // The cancelled click is the only dialog so far, so its request sits at index 0. The old
  // pipe-separated filter with index 2 preselects the second pair, the workbook entry.
  ASSERT_EQ(fixture->fileRequests.size(), 1u);
  const auto& request = fixture->fileRequests[0];
  EXPECT_EQ(request.title, "テキストファイルを開く");
  EXPECT_EQ(request.filter, "すべてのファイル(*.*)|*.*|EXCELﾜｰｸｼｰﾄ(*.xls*)|*.xls*");
  EXPECT_EQ(request.filterIndex, 2);

  loadSample();
  // A good load shows no message. A non-zero land count keeps the later comparisons from passing
  // on an empty site.
  EXPECT_TRUE(fixture->messages.empty());
  ASSERT_GT(site().landCount, 0);
  EXPECT_EQ(w().Label1->text(), QString::fromStdString(sample.string()));
  EXPECT_EQ(qt::withoutAccessKey(w().BOTAN1->text()), "データセット完了！他現場データの場合は再びここを");
  EXPECT_EQ(w().Label3->text(), "抽出は適用されてません。");
  // Panel 2 is built from the site's counts: for 12 parcels and 8 owners it reads "土地= 12 所有者= 8".
  EXPECT_EQ(w().SBar1Panels[2]->text().toStdString(),
            "土地= " + std::to_string(site().landCount) + " 所有者= " + std::to_string(site().personCount));
  // witnessDates counts from 1 while the combo counts from 0, so combo item i-1 holds date i.
  // After a load the combo is filled but its current text is empty, so no witness date is chosen
  // yet.
  ASSERT_EQ(w().TICMB->count(), site().witnessDates.count());
  for (int i = 1; i <= site().witnessDates.count(); ++i)
    EXPECT_EQ(w().TICMB->itemText(i - 1).toStdString(), site().witnessDates[i]);
  EXPECT_EQ(w().TICMB->currentText(), "");
}

TEST_F(DataButtonsTest, FilterNarrowsAndRestoresTheParcels) {
  loadSample();
  // allLandCount is the unfiltered row count. The expected match count compares every row's
  // extraction column with row 1's text, with rows numbered from 1 and each bool match adding 0 or
  // 1.
  const int all = site().allLandCount;
  const std::string value = site().allLand(1, Site::kColExtraction).asText();
  int matching = 0;
  for (int r = 1; r <= all; ++r) matching += site().allLand(r, Site::kColExtraction).asText() == value;
  // If every row shared one value the filter could not narrow anything, so the sample must hold at
  // least two values.
  ASSERT_LT(matching, all) << "the sample site should have more than one extraction value";

  // Filtering on row 1's value leaves exactly the matching rows in landCount and switches Label3
  // to the applied notice.
  w().Text1->setText(QString::fromStdString(value));
  QTest::mouseClick(w().BOTAN6, Qt::LeftButton);
  EXPECT_EQ(site().landCount, matching);
  EXPECT_EQ(w().Label3->text(), "抽出フィルター適用中！");

  w().Text1->setText("a,b,c,d,e,f");  // six values: refused by the filter, nothing changes
  QTest::mouseClick(w().BOTAN6, Qt::LeftButton);
  // The refused filter leaves the earlier filter, its count and its label in place, and shows
  // exactly one message.
  EXPECT_EQ(site().landCount, matching);
  EXPECT_EQ(w().Label3->text(), "抽出フィルター適用中！");
  EXPECT_EQ(fixture->messages.size(), 1u);

  // An empty filter text removes the filter: landCount goes back to the full count and Label3 goes
  // back to the not-applied notice.
  w().Text1->clear();
  QTest::mouseClick(w().BOTAN6, Qt::LeftButton);
  EXPECT_EQ(site().landCount, all);
  EXPECT_EQ(w().Label3->text(), "抽出は適用されてません。");
}

// The program folder is set so the generators can find their templates. It is set back to empty
// right after the click, before any ASSERT could end the test, so later tests do not inherit it.
TEST_F(DataButtonsTest, CommonTabProducesItsWorkbookInTheSiteFolder) {
  if (!fs::exists(test::programDir() / "共通ORG.xlsx")) GTEST_SKIP() << "templates not built";
  reports::setProgramFolder(test::programDir());
  loadSample();
  // Ticking Chk1 on the common tab is enough for Cmd1 to run its one generator.
  w().Chk1->setChecked(true);
  QTest::mouseClick(w().Cmd1, Qt::LeftButton);
  reports::setProgramFolder({});
  // The streamed text is evaluated only when the expectation fails, so messages[0] is read only
  // when a message exists; the same holds in the tests below.
  EXPECT_TRUE(fixture->messages.empty()) << fixture->messages[0].text;
  // fixture->opened records each file the window asks to open. The single workbook must sit beside
  // the loaded copy in folder/site.
  ASSERT_EQ(fixture->opened.size(), 1u);
  const fs::path produced = fixture->opened[0].toStdString();
  EXPECT_EQ(produced.parent_path(), folder / "site");
  EXPECT_TRUE(fs::exists(produced));
}

TEST_F(DataButtonsTest, CadastralTabMakesBothWorkbooksAndAFailureStopsTheSecond) {
  if (!fs::exists(test::programDir() / "地籍ORG.xlsx")) GTEST_SKIP() << "templates not built";
  reports::setProgramFolder(test::programDir());
  loadSample();
  // Box 0's document goes into ORGCOPY.xlsx, which is made before box 12's Article 14 survey, so
  // the two are opened in that order.
  w().Chktsk[0]->setChecked(true);
  w().Chktsk[12]->setChecked(true);
  w().Check3->setChecked(true);  // 境界: the field sheet's two-parcel variant
  QTest::mouseClick(w().Cmnd5, Qt::LeftButton);
  EXPECT_TRUE(fixture->messages.empty()) << fixture->messages[0].text;
  const std::vector<QString> both = {QString::fromStdString((folder / "site" / "ORGCOPY.xlsx").string()),
                                     QString::fromStdString((folder / "site" / "法14条.xlsx").string())};
  EXPECT_EQ(fixture->opened, both);
  // With Check3 on, the batch workbook holds exactly these two sheets, in this order.
  EXPECT_EQ(excel::Workbook(folder / "site" / "ORGCOPY.xlsx").sheetNames(),
            (std::vector<std::string>{"境界調査票", "共有者表"}));

  // The cadastral workbook still open elsewhere: its failure leaves the Article 14 survey out.
  std::ofstream(folder / "site" / ".~lock.ORGCOPY.xlsx#") << "x";
  // opened is cleared so only the second press's openings are counted. The lock file beside the
  // workbook makes the batch fail with kCopyStillOpen, and that stops the press, so the Article 14
  // workbook is not opened either.
  fixture->opened.clear();
  QTest::mouseClick(w().Cmnd5, Qt::LeftButton);
  // Reset before the ASSERT below, for the same reason as in the common-tab test.
  reports::setProgramFolder({});
  ASSERT_EQ(fixture->messages.size(), 1u);
  EXPECT_EQ(fixture->messages[0].text, reports::messages::kCopyStillOpen);
  EXPECT_TRUE(fixture->opened.empty());
}

// The tab その他: the letters' templates chosen with "雛形選択", then every document of the
// tab from one press of its button, each into its own workbook in the tab's order.
TEST_F(DataButtonsTest, WitnessTabProducesEveryDocumentInOrder) {
  // The letter templates come from the build's examples folder. Both they and the program's
  // template must exist, or the test is skipped.
  const fs::path templates = test::binaryDir() / "examples/templates";
  if (!fs::exists(test::programDir() / "権利調査ORG.xlsx") || !fs::exists(templates)) GTEST_SKIP() << "templates not built";
  reports::setProgramFolder(test::programDir());
  loadSample();
  // Each template choice is one queued answer for the dialog its button opens. Command6 picks the
  // request-letter template and Command7 the confirmation template, whose path Label7 then shows.
  fixture->fileChoices.push_back(QString::fromStdString((templates / "立会依頼書雛形.xlsx").string()));
  QTest::mouseClick(w().Command6, Qt::LeftButton);
  EXPECT_EQ(fixture->fileRequests.back().title, "立会依頼書雛形選択");
  EXPECT_EQ(fixture->fileRequests.back().filter, "EXCELﾜｰｸｼｰﾄ(*.xls*)|*.xls*");
  fixture->fileChoices.push_back(QString::fromStdString((templates / "立会確認書雛形.xlsx").string()));
  QTest::mouseClick(w().Command7, Qt::LeftButton);
  EXPECT_EQ(fixture->fileRequests.back().title, "立会確認書雛形選択");
  EXPECT_EQ(w().Label7->text(), QString::fromStdString((templates / "立会確認書雛形.xlsx").string()));
  // Four boxes of the tab are ticked. A witness date is chosen from TICMB because letters without
  // one are refused.
  for (QCheckBox* box : {w().Chk7, w().Chk9, w().Chk10, w().Chk12}) box->setChecked(true);
  w().TICMB->setCurrentIndex(0);
  QTest::mouseClick(w().Cmd4, Qt::LeftButton);
  reports::setProgramFolder({});
  EXPECT_TRUE(fixture->messages.empty()) << fixture->messages[0].text;
  std::vector<std::string> names;
  // Each opened file must sit in the site folder. The names follow the order of the
  // WitnessAllInOrder plan case: request letters, the consent list's ORGCOPY.xlsx, confirmation
  // letters, rights-holder documents.
  for (const QString& file : fixture->opened) {
    const fs::path produced = file.toStdString();
    EXPECT_EQ(produced.parent_path(), folder / "site");
    names.push_back(produced.filename().string());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"立会依頼書.xlsx", "ORGCOPY.xlsx", "立会確認書.xlsx", "権利調査.xlsx"}));
}

// Two boxes give two workbooks, opened in the plan's order: the second set's ORGCOPY2.xlsx, then
// the owner ledger.
TEST_F(DataButtonsTest, MinistryTabProducesTheSecondSetThenTheOwnerLedger) {
  if (!fs::exists(test::programDir() / "国交省2ORG.xlsx")) GTEST_SKIP() << "templates not built";
  reports::setProgramFolder(test::programDir());
  loadSample();
  w().Chk2k[5]->setChecked(true);
  w().Chk2k[3]->setChecked(true);
  QTest::mouseClick(w().Cmd2, Qt::LeftButton);
  reports::setProgramFolder({});
  EXPECT_TRUE(fixture->messages.empty()) << fixture->messages[0].text;
  // Expected paths are the site folder's string with "/name" appended.
  const QString site = QString::fromStdString((folder / "site").string());
  EXPECT_EQ(fixture->opened, (std::vector<QString>{site + "/ORGCOPY2.xlsx", site + "/所有者一覧表.xlsx"}));
}

// Pressing the filter with nothing loaded shows the no-data message and leaves Label3 at its
// not-applied text.
TEST_F(DataButtonsTest, FilterBeforeLoadingSaysThereIsNoData) {
  QTest::mouseClick(w().BOTAN6, Qt::LeftButton);
  ASSERT_EQ(fixture->messages.size(), 1u);
  EXPECT_EQ(fixture->messages[0].text, "データがありません。入力呼出しを行なって下さい。");
  EXPECT_EQ(w().Label3->text(), "抽出は適用されてません。");
}

// The fixture folder holds the companion file. Saving writes job.ini and copies the companion
// beside it. Loading, after the ticks were changed and the companion removed, brings back every
// saved tick and the companion.
TEST_F(DataButtonsTest, ConditionFileRoundTripCarriesTheTicksAndTheCompanion) {
  // A separate scratch folder holds the condition files, so the companion copied beside job.ini is
  // a different file from the one in the fixture folder.
  const fs::path jobs = test::scratchDir("shell-data-condition-jobs");
  std::ofstream(folder / kCompanionFileName, std::ios::binary) << "companion";
  // OptB1[1], Chk3 and Chk7 are the saved state; Chk9 stays off.
  w().OptB1[1]->setChecked(true);
  w().Chk3->setChecked(true);
  w().Chk7->setChecked(true);
  fixture->fileChoices.push_back(QString::fromStdString((jobs / "job.ini").string()));
  QTest::mouseClick(w().BOTAN4, Qt::LeftButton);
  EXPECT_EQ(fixture->fileRequests.back().title, "条件ファイルを保存");
  EXPECT_EQ(fixture->fileRequests.back().filter, "iniﾌｧｲﾙ(*.ini)|*.ini");
  EXPECT_EQ(fixture->fileRequests.back().kind, qt::FileDialogRequest::Kind::Save);
  EXPECT_TRUE(fixture->messages.empty());
  EXPECT_TRUE(fs::exists(jobs / "job.ini"));
  EXPECT_TRUE(fs::exists(jobs / kCompanionFileName));

  // Every saved tick is turned the other way and Chk9 is turned on, so the load must both set and
  // clear boxes to match the file. The companion is removed so its return can come only from the
  // load.
  w().OptB1[0]->setChecked(true);
  w().Chk3->setChecked(false);
  w().Chk7->setChecked(false);
  w().Chk9->setChecked(true);
  fs::remove(folder / kCompanionFileName);
  fixture->fileChoices.push_back(QString::fromStdString((jobs / "job.ini").string()));
  QTest::mouseClick(w().BOTAN5, Qt::LeftButton);
  EXPECT_EQ(fixture->fileRequests.back().title, "条件ファイルを開く");
  EXPECT_EQ(fixture->fileRequests.back().filter, "iniﾌｧｲﾙ(*.ini)|*.ini");
  EXPECT_EQ(fixture->fileRequests.back().kind, qt::FileDialogRequest::Kind::Open);
  EXPECT_TRUE(fixture->messages.empty());
  EXPECT_TRUE(w().OptB1[1]->isChecked());
  EXPECT_TRUE(w().Chk3->isChecked());
  EXPECT_TRUE(w().Chk7->isChecked());
  EXPECT_FALSE(w().Chk9->isChecked());
  EXPECT_TRUE(fs::exists(folder / kCompanionFileName));
}

TEST_F(DataButtonsTest, ConditionFileProblems) {
  const fs::path jobs = test::scratchDir("shell-data-condition-problems");
  // No companion in the program folder: the file is written and nobody is bothered.
  fixture->fileChoices.push_back(QString::fromStdString((jobs / "plain.ini").string()));
  QTest::mouseClick(w().BOTAN4, Qt::LeftButton);
  EXPECT_TRUE(fs::exists(jobs / "plain.ini"));
  EXPECT_TRUE(fixture->messages.empty());

  // A file that is not a condition file: told, and the ticks stay as they are.
  std::ofstream(jobs / "broken.ini", std::ios::binary) << "\"unterminated\r\n";
  // Chk5 is ticked before the failed load, so its staying ticked shows that the broken file
  // changed nothing; the message must name the file.
  w().Chk5->setChecked(true);
  fixture->fileChoices.push_back(QString::fromStdString((jobs / "broken.ini").string()));
  QTest::mouseClick(w().BOTAN5, Qt::LeftButton);
  ASSERT_EQ(fixture->messages.size(), 1u);
  EXPECT_NE(fixture->messages[0].text.find("broken.ini"), std::string::npos) << fixture->messages[0].text;
  EXPECT_TRUE(w().Chk5->isChecked());

  // Cancelled dialogs do nothing.
  fixture->messages.clear();
  QTest::mouseClick(w().BOTAN4, Qt::LeftButton);
  QTest::mouseClick(w().BOTAN5, Qt::LeftButton);
  EXPECT_TRUE(fixture->messages.empty());
}

// The ministry tab's button runs each ticked document's generator in turn; the witness
// roll keeps the target municipality of Text2 as item 101.
TEST_F(DataButtonsTest, MinistryButtonMakesEachTickedDocument) {
  reports::setProgramFolder(ZAMRU_PROGRAM_DIR);
  loadSample();
  // Three boxes give two workbooks. As the MinistrySurveyOnceForBoth plan case shows, boxes 0 and
  // 2 share one survey-tables job; the remaining box's document goes into 立会人名簿.xlsx.
  w().Chk2k[0]->setChecked(true);
  w().Chk2k[2]->setChecked(true);
  w().Chk2k[4]->setChecked(true);
  // The municipality typed in Text2 ends up as session item 101 after the press.
  w().Text2->setText(QStringLiteral("北見沢市"));
  QTest::mouseClick(w().Cmd2, Qt::LeftButton);
  reports::setProgramFolder({});
  EXPECT_TRUE(fixture->messages.empty());
  const QString site = QString::fromStdString((folder / "site").string());
  EXPECT_EQ(fixture->opened, (std::vector<QString>{site + "/ORGCOPY.xlsx", site + "/立会人名簿.xlsx"}));
  EXPECT_EQ(fixture->session().items().text(101), "北見沢市");
}

// The tab's own-design documents each leave a workbook of their own, also in the click that
// makes the survey list (the 中部地方整備局 tables once wrote over it); Cmb2 at "2:総括" turns
// box 8 into the 愛知県仕様 tables.
TEST_F(DataButtonsTest, MinistryOwnDesignDocumentsKeepTheirWorkbooks) {
  reports::setProgramFolder(ZAMRU_PROGRAM_DIR);
  loadSample();
  // Boxes 0, 1, 7 and 8 give four workbooks in one press, each under its own file name. With Cmb2
  // at index 0, box 8 makes the regional-bureau tables in 中部COPY.xlsx, as the MinistryBureauAtDam
  // plan case expects.
  for (int box : {0, 1, 7, 8}) w().Chk2k[box]->setChecked(true);
  w().Cmb1->setCurrentIndex(1);
  w().Cmb2->setCurrentIndex(0);
  QTest::mouseClick(w().Cmd2, Qt::LeftButton);
  const QString site = QString::fromStdString((folder / "site").string());
  EXPECT_TRUE(fixture->messages.empty());
  EXPECT_EQ(fixture->opened, (std::vector<QString>{site + "/ORGCOPY.xlsx", site + "/土地調書.xlsx",
                                                   site + "/記録調査表（個人）.xlsx", site + "/中部COPY.xlsx"}));
  // 土地調書.xlsx must hold exactly the A3 and 総括 sheets.
  EXPECT_EQ(excel::Workbook((folder / "site" / "土地調書.xlsx")).sheetNames(), (std::vector<std::string>{"A3", "総括"}));

  fixture->opened.clear();
  // Only box 8 stays ticked, so the second press makes a single workbook. Cmb2 at index 2 sends
  // box 8 to 愛知県.xlsx with two sheets instead of 中部COPY.xlsx.
  for (int box : {0, 1, 7}) w().Chk2k[box]->setChecked(false);
  w().Cmb2->setCurrentIndex(2);
  QTest::mouseClick(w().Cmd2, Qt::LeftButton);
  // Reset after the second press; the expectations below need no program folder.
  reports::setProgramFolder({});
  EXPECT_EQ(fixture->opened, std::vector<QString>{site + "/愛知県.xlsx"});
  EXPECT_EQ(excel::Workbook((folder / "site" / "愛知県.xlsx")).sheetNames(), (std::vector<std::string>{"面積総括", "調査書"}));
}

}  // namespace
}  // namespace zamru::shell
