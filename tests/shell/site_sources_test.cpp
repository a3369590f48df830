// The ways a site reaches the window besides the load button's dialog: the recent sites of
// the menu "ファイル" (kept across runs), a workbook dropped on the window, a second start of
// the program; and Enter in the extraction box.
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <fstream>
#include <future>
#include <gtest/gtest.h>

#include "qtsupport/close_request.h"
#include "support/paths.h"
#include "window_fixture.h"

namespace zamru::shell {
namespace {

namespace fs = std::filesystem;

class SiteSourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');  // a parameter's test: a name for a folder and a socket
    folder = test::scratchDir("shell-sources-" + name);
    sample = test::copySampleSite(folder / "上野地区");
    if (sample.empty()) GTEST_SKIP() << "sample site not built";
    start();
  }
  void start() {
    fixture = std::make_unique<test::WindowFixture>(folder, QString::fromStdString("zamru-test-sources-" + name));
    ASSERT_NE(fixture->start(), nullptr);
    fixture->messages.clear();
  }
  MainWindow& w() { return fixture->window(); }
  Site& site() { return fixture->session().site(); }
  void load(const fs::path& workbook) {
    fixture->fileChoices.push_back(QString::fromStdString(workbook.string()));
    QTest::mouseClick(w().BOTAN1, Qt::LeftButton);
  }
  // The sites of the menu, without the "&n " in front.
  QStringList recentMenu() {
    QStringList shown;
    for (QAction* a : w().RecentMenu->actions())
      if (a->text().startsWith('&')) shown << a->text().section(' ', 1);
    return shown;
  }
  QAction* recentAction(int index) { return w().RecentMenu->actions().at(index); }
  std::string name;
  fs::path folder, sample;
  std::unique_ptr<test::WindowFixture> fixture;
};

TEST_F(SiteSourcesTest, RecentSitesAreKeptNewestFirstAcrossRunsAndAMissingOneIsDropped) {
  const fs::path other = test::copySampleSite(folder / "中町地区");
  EXPECT_FALSE(w().RecentMenu->isEnabled());
  load(sample);
  load(other);
  recentAction(1)->trigger();  // 上野地区 again, from the menu
  EXPECT_EQ(w().Label1->text(), QString::fromStdString(sample.string()));
  EXPECT_EQ(recentMenu(), (QStringList{"上野地区/ZamruDAT.xlsx", "中町地区/ZamruDAT.xlsx"}));

  // The next run: the same list, and the load dialog opens in the newest site's folder.
  fixture.reset();
  start();
  EXPECT_TRUE(w().RecentMenu->isEnabled());
  EXPECT_EQ(recentMenu(), (QStringList{"上野地区/ZamruDAT.xlsx", "中町地区/ZamruDAT.xlsx"}));
  QTest::mouseClick(w().BOTAN1, Qt::LeftButton);
  ASSERT_EQ(fixture->fileRequests.size(), 1u);
  EXPECT_EQ(fixture->fileRequests[0].directory, QString::fromStdString((folder / "上野地区").string()));

  // A site moved away meanwhile: said so, taken off the list, nothing loaded.
  fs::remove(other);
  recentAction(1)->trigger();
  ASSERT_EQ(fixture->messages.size(), 1u);
  EXPECT_NE(fixture->messages[0].text.find(other.string()), std::string::npos) << fixture->messages[0].text;
  EXPECT_EQ(recentMenu(), QStringList{"上野地区/ZamruDAT.xlsx"});
  EXPECT_EQ(w().Label1->text(), "入力データがセットされてません。");
  EXPECT_EQ(site().landCount, 0);
}

// A second start with a site (a double click on another workbook) hands it to the running
// window, which comes to the front and loads it.
TEST_F(SiteSourcesTest, ASecondStartHandsItsSiteToTheRunningWindow) {
  auto answered = std::async(std::launch::async, [&] {
    return qt::sendActivateRequest(fixture->instanceName, QString::fromStdString(sample.string()));
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return answered.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 5000));
  EXPECT_TRUE(answered.get());
  EXPECT_TRUE(QTest::qWaitFor([&] { return site().landCount > 0; }, 5000));
  EXPECT_TRUE(w().isVisible());
  EXPECT_EQ(w().Label1->text(), QString::fromStdString(sample.string()));
  EXPECT_TRUE(fixture->messages.empty()) << fixture->messages[0].text;
}

// What may be dropped: one workbook or one site folder loads; anything else is refused
// at the door and nothing happens.
struct DropCase {
  const char* name;
  std::vector<const char*> paths;  // under the test's folder
  bool loads;
};
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class DropTest : public SiteSourcesTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, LoadsOneWorkbookOrSiteFolder) {
  std::ofstream(folder / "memo.txt") << "memo";
  QMimeData data;
  QList<QUrl> urls;
  for (const char* path : GetParam().paths) urls << QUrl::fromLocalFile(QString::fromStdString((folder / path).string()));
  data.setUrls(urls);

  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&w(), &enter);
  EXPECT_EQ(enter.isAccepted(), GetParam().loads);
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&w(), &drop);
  QCoreApplication::processEvents();

  EXPECT_TRUE(fixture->messages.empty()) << fixture->messages[0].text;
  if (GetParam().loads) {
    EXPECT_GT(site().landCount, 0);
    EXPECT_EQ(w().Label1->text(), QString::fromStdString(sample.string()));
  } else {
    EXPECT_EQ(site().landCount, 0);
    EXPECT_EQ(w().Label1->text(), "入力データがセットされてません。");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, DropTest,
    ::testing::Values(DropCase{"Workbook", {"上野地区/ZamruDAT.xlsx"}, true}, DropCase{"SiteFolder", {"上野地区"}, true},
                      DropCase{"OtherFile", {"memo.txt"}, false},
                      DropCase{"TwoFiles", {"上野地区/ZamruDAT.xlsx", "memo.txt"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SiteSourcesTest, EnterInTheExtractionBoxRunsTheFilter) {
  load(sample);
  const int all = site().landCount;
  w().Text1->setText(QString::fromStdString(site().allLand(1, Site::kColExtraction).asText()));
  QTest::keyClick(w().Text1, Qt::Key_Return);
  EXPECT_LT(site().landCount, all);
  EXPECT_EQ(w().Label3->text(), "抽出フィルター適用中！");
}

}  // namespace
}  // namespace zamru::shell
