// Long work on the window: a load that fails leaves the site in force on show, the
// controls stay shut while a job runs, and "中止" leaves the working copy as it was.
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

#include "qtsupport/access_key.h"
#include "reports/engine/program_folder.h"
#include "shell/document_notice.h"
#include "support/file_bytes.h"
#include "support/paths.h"
#include "window_fixture.h"

namespace zamru::shell {
namespace {

namespace fs = std::filesystem;

class WindowJobsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');  // a parameter's test: a name for a folder and a socket
    folder = test::scratchDir("shell-jobs-" + name);
    fixture = std::make_unique<test::WindowFixture>(folder, QString::fromStdString("zamru-test-jobs-" + name));
    ASSERT_NE(fixture->start(), nullptr);
    fixture->messages.clear();
  }
  void TearDown() override { reports::setProgramFolder({}); }
  MainWindow& w() { return fixture->window(); }
  Site& site() { return fixture->session().site(); }
  void load(const fs::path& workbook) {
    fixture->fileChoices.push_back(QString::fromStdString(workbook.string()));
    QTest::mouseClick(w().BOTAN1, Qt::LeftButton);
  }
  fs::path folder;
  std::unique_ptr<test::WindowFixture> fixture;
};

std::set<fs::path> filesIn(const fs::path& dir) {
  std::set<fs::path> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

// A refused workbook is named in the message, but the window goes on showing (and making
// documents from) the site that was loaded before, or no site at all.
TEST_F(WindowJobsTest, AFailedLoadShowsTheSiteInForce) {
  fs::create_directories(folder / "broken");
  const fs::path broken = folder / "broken" / "ZamruDAT.xlsx";
  std::ofstream(broken, std::ios::binary) << "not a workbook";

  load(broken);
  ASSERT_EQ(fixture->messages.size(), 1u);
  EXPECT_NE(fixture->messages[0].text.find("ZamruDAT.xlsx"), std::string::npos) << fixture->messages[0].text;
  EXPECT_EQ(w().Label1->text(), "入力データがセットされてません。");
  EXPECT_EQ(w().SBar1Panels[0]->text(), "読み込めませんでした。");
  EXPECT_EQ(w().SBar1Panels[2]->text(), "");
  EXPECT_FALSE(w().InputCheck->isEnabled());

  const fs::path sample = test::copySampleSite(folder / "上野地区");
  if (sample.empty()) GTEST_SKIP() << "sample site not built";
  load(sample);
  const int parcels = site().landCount;
  ASSERT_GT(parcels, 0);
  fixture->messages.clear();
  load(broken);
  EXPECT_EQ(fixture->messages.size(), 1u);
  EXPECT_EQ(w().Label1->text(), QString::fromStdString(sample.string()));
  EXPECT_EQ(w().SBar1Panels[0]->text(), "読み込めませんでした。前の入力データのままです。");
  EXPECT_FALSE(w().SBar1Panels[1]->text().contains("お待ち下さい"));
  EXPECT_EQ(w().SBar1Panels[2]->text().toStdString(),
            "土地= " + std::to_string(parcels) + " 所有者= " + std::to_string(site().personCount));
  EXPECT_EQ(qt::withoutAccessKey(w().BOTAN1->text()), "データセット完了！他現場データの場合は再びここを");
  EXPECT_EQ(site().landCount, parcels);

  if (!fs::exists(test::programDir() / "共通ORG.xlsx")) GTEST_SKIP() << "templates not built";
  reports::setProgramFolder(test::programDir());
  fixture->messages.clear();
  w().Chk1->setChecked(true);
  QTest::mouseClick(w().Cmd1, Qt::LeftButton);
  EXPECT_TRUE(fixture->messages.empty()) << fixture->messages[0].text;
  ASSERT_EQ(fixture->opened.size(), 1u);
  EXPECT_EQ(fs::path(fixture->opened[0].toStdString()).parent_path(), folder / "上野地区");
  EXPECT_EQ(filesIn(folder / "broken"), std::set<fs::path>{"ZamruDAT.xlsx"});
}

// While a document is made every control of the window is shut: clicks that reach the
// window meanwhile are dropped, not run as a second job afterwards.
TEST_F(WindowJobsTest, ControlsAreShutWhileAJobRunsAndClicksMeanwhileAreDropped) {
  test::pretendLoaded(site());
  int runs = 0;
  bool shutDuringJob = false;
  w().generators()[OutputJob::CommonEdition] = [&](const DocumentChoices&) {
    ++runs;
    shutDuringJob = !w().Cmd1->isEnabled() && !w().BOTAN1->isEnabled() && !w().menuBar()->isEnabled();
    if (runs > 1) return;
    for (QPushButton* b : {w().Cmd1, w().BOTAN1, w().BOTAN6}) {
      const QPointF at = b->rect().center();
      QCoreApplication::postEvent(b, new QMouseEvent(QEvent::MouseButtonPress, at, b->mapToGlobal(at), Qt::LeftButton,
                                                     Qt::LeftButton, Qt::NoModifier));
      QCoreApplication::postEvent(b, new QMouseEvent(QEvent::MouseButtonRelease, at, b->mapToGlobal(at), Qt::LeftButton,
                                                     Qt::NoButton, Qt::NoModifier));
    }
    w().host().setStatus(1, "土地調査表を出力中");  // the window takes its events here
  };
  w().Chk1->setChecked(true);
  QTest::mouseClick(w().Cmd1, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(shutDuringJob);
  EXPECT_TRUE(fixture->messages.empty()) << fixture->messages[0].text;
  EXPECT_TRUE(fixture->fileRequests.empty());  // BOTAN1's file dialog never came

  EXPECT_TRUE(w().Cmd1->isEnabled());
  EXPECT_TRUE(w().menuBar()->isEnabled());
  QTest::mouseClick(w().Cmd1, Qt::LeftButton);
  EXPECT_EQ(runs, 2);
}

// After a job the status bar names the workbook written last, and the notice beside the
// window offers each workbook and its folder; when no program takes the workbook the notice
// says so instead of leaving the user waiting.
TEST_F(WindowJobsTest, TheWrittenWorkbooksAreNamedAndOffered) {
  test::pretendLoaded(site());
  const fs::path first = folder / "上野地区" / "ORGCOPY.xlsx", second = folder / "上野地区" / "法14条.xlsx";
  w().generators()[OutputJob::CadastralBatch] = [&](const DocumentChoices&) { w().host().openDocument(first); };
  w().generators()[OutputJob::Article14Survey] = [&](const DocumentChoices&) { w().host().openDocument(second); };
  w().Chktsk[0]->setChecked(true);
  w().Chktsk[12]->setChecked(true);
  fixture->desktopOpens = false;
  QTest::mouseClick(w().Cmnd5, Qt::LeftButton);
  EXPECT_EQ(w().SBar1Panels[0]->text().toStdString(), "2件作成しました：" + second.string());

  DocumentNotice* notice = w().documentNotice();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_FALSE(notice->isModal());
  ASSERT_EQ(notice->count(), 2);
  EXPECT_EQ(notice->remark(1).toStdString(), kNoProgramText);
  fixture->desktopOpens = true;
  fixture->opened.clear();
  auto* open = notice->findChild<QPushButton*>("Open_0");
  auto* showFolder = notice->findChild<QPushButton*>("OpenFolder_0");
  ASSERT_TRUE(open && showFolder);
  EXPECT_EQ(open->text(), "開く");
  EXPECT_EQ(showFolder->text(), "フォルダを開く");
  QTest::mouseClick(open, Qt::LeftButton);
  QTest::mouseClick(showFolder, Qt::LeftButton);
  EXPECT_EQ(fixture->opened, (std::vector<QString>{QString::fromStdString(first.string()),
                                                   QString::fromStdString(first.parent_path().string())}));

  // The next job starts a new list.
  w().Chktsk[0]->setChecked(false);
  QTest::mouseClick(w().Cmnd5, Qt::LeftButton);
  EXPECT_EQ(notice->count(), 1);
  EXPECT_EQ(notice->remark(0), "");
  EXPECT_EQ(w().SBar1Panels[0]->text().toStdString(), "作成しました：" + second.string());
}

// "中止" pressed in the progress dialog, at the first moment the window takes events (in a
// document of pages only, or of pages and records) or once the document's first section is
// written and the next one begins: the workbook made before stays byte for byte, and
// nothing is left beside it.
struct CancelCase {
  const char* name;
  bool witnessList;  // the second run adds the witness list's records to the pages
  bool inTheSecondSection;
};
void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class CancelTest : public WindowJobsTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelTest, KeepsThePreviousWorkingCopy) {
  const fs::path sample = test::copySampleSite(folder / "上野地区");
  if (sample.empty() || !fs::exists(test::programDir() / "共通ORG.xlsx")) GTEST_SKIP() << "sample or templates not built";
  reports::setProgramFolder(test::programDir());
  load(sample);
  w().Chk1->setChecked(true);
  w().Chk5->setChecked(true);
  QTest::mouseClick(w().Cmd1, Qt::LeftButton);
  ASSERT_TRUE(fixture->messages.empty()) << fixture->messages[0].text;
  ASSERT_FALSE(fixture->opened.empty());
  const fs::path copy = fixture->opened[0].toStdString();
  const std::string before = zamru::test::fileBytes(copy);
  const auto filesBefore = filesIn(folder / "上野地区");

  // Other sections, so that an uncancelled run would change the workbook.
  w().Chk5->setChecked(GetParam().witnessList);
  w().Chk6->setChecked(true);
  fixture->opened.clear();
  bool pressed = false;
  QString cancelCaption, firstStage;
  QTimer presser;
  presser.setInterval(0);
  QObject::connect(&presser, &QTimer::timeout, [&] {
    auto* dialog = w().findChild<QProgressDialog*>(QStringLiteral("JobProgress"));
    if (pressed || !dialog) return;
    const QStringList lines = dialog->labelText().split('\n');
    if (GetParam().inTheSecondSection) {
      if (lines[0] == dialog->windowTitle()) return;  // before the first section
      if (firstStage.isEmpty()) firstStage = lines[0];
      if (lines[0] == firstStage) return;
    }
    auto* cancel = dialog->findChild<QPushButton*>();
    if (!cancel || !cancel->isEnabled()) return;
    cancelCaption = cancel->text();
    pressed = true;
    cancel->click();
  });
  presser.start();
  QTest::mouseClick(w().Cmd1, Qt::LeftButton);
  presser.stop();

  ASSERT_TRUE(pressed) << "the job ended before the window took events";
  EXPECT_EQ(cancelCaption.toStdString(), "中止");
  if (GetParam().inTheSecondSection) {
    EXPECT_EQ(firstStage.toStdString(), "土地調査表を出力中");
  }
  EXPECT_EQ(w().SBar1Panels[0]->text().toStdString(), "中止しました。作業用のブックは前回のままです。");
  EXPECT_TRUE(fixture->opened.empty());
  EXPECT_TRUE(fixture->messages.empty()) << fixture->messages[0].text;
  EXPECT_TRUE(zamru::test::fileBytes(copy) == before) << "the working copy was changed";
  EXPECT_EQ(filesIn(folder / "上野地区"), filesBefore);
  EXPECT_TRUE(w().Cmd1->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Moments, CancelTest,
                         ::testing::Values(CancelCase{"PagesOnlyAtTheStart", false, false},
                                           CancelCase{"AtTheStart", true, false},
                                           CancelCase{"InTheSecondSection", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zamru::shell
