// Start-up and shutdown: ZR.INI into the controls, the controls back into ZR.INI and ZR.bak,
// files that cannot be used, the second instance and the close request from kovur.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

#include "qtsupport/close_request.h"
#include "settings/settings_file.h"
#include "support/file_bytes.h"
#include "support/paths.h"
#include "window_fixture.h"

namespace zamru::shell {
namespace {

namespace fs = std::filesystem;

// Reads a settings file back into fresh items. A failed read is recorded with the parser's error
// as a non-fatal expectation, and whatever the read left in the items is still returned, so the
// caller's own checks still run and fail on their own.
SettingsItems readBack(const fs::path& file) {
  SettingsItems items;
  std::string error;
  EXPECT_TRUE(readSettingsFile(file, items, &error)) << error;
  return items;
}

// Looks up a child of the window by object name and type. When none is found, it records a failure
// that names the widget and returns nullptr.
template <class W>
W* find(MainWindow& w, const char* name) {
  auto* widget = w.findChild<W*>(name);
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// Each test gets its own scratch folder and a window fixture whose instance name carries the
// test's name, so tests never meet each other's files or running instance. SetUp does not start
// the fixture: a test first writes the ZR.INI it needs and only then calls start, which reads it.
class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    folder = test::scratchDir("shell-session-" + name);
    fixture = std::make_unique<test::WindowFixture>(folder, QString::fromStdString("zamru-test-" + name));
  }
  // Writes ZR.INI into the test's folder. It must run before fixture->start() for the start to see
  // these items.
  void writeIni(const SettingsItems& items) {
    std::string error;
    ASSERT_TRUE(writeSettingsFile(folder / "ZR.INI", items, &error)) << error;
  }
  fs::path folder;
  std::unique_ptr<test::WindowFixture> fixture;
};

// Item 18 holds no setting for a control. At shutdown it is overwritten with the version text, as
// checked after the save.
TEST_F(SessionTest, ControlsComeFromTheItemsAndGoBackAtShutdown) {
  SettingsItems items;
  items.setNumber(16, 2);
  items.setNumber(17, 1);
  items.setNumber(18, 0);
  // Items 20 to 28 feed Chk1 to Chk9. The value is used as an index into the check states below: 0
  // is unticked, 1 ticked and 2 greyed.
  const int chk[9] = {1, 0, 1, 0, 1, 2, 0, 1, 1};
  for (int i = 0; i < 9; ++i) items.setNumber(20 + i, chk[i]);
  // Items 31 to 35 get 0, 1, 0, 1, 0, so only Chk2k[1] and Chk2k[3] should come up ticked.
  for (int i = 0; i < 5; ++i) items.setNumber(31 + i, i % 2);
  items.setText(101, "八幡町");
  items.setNumber(119, 1);
  items.setNumber(125, 1);
  items.setNumber(132, 1);
  items.setNumber(151, 1);
  items.setText(87, "/office/依頼書.xlsx");
  // Item 150 is tied to no control of this window. It must come through the shutdown save
  // unchanged.
  items.setText(150, "他の画面の項目");
  writeIni(items);

  ASSERT_NE(fixture->start(), nullptr);
  EXPECT_TRUE(fixture->messages.empty());
  MainWindow& w = fixture->window();
  EXPECT_TRUE(find<QRadioButton>(w, "OptB1_0")->isChecked());
  const char* boxes[9] = {"Chk1", "chk2", "Chk3", "Chk4", "Chk5", "Chk6", "Chk7", "Chk8", "Chk9"};
  const Qt::CheckState states[3] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(find<QCheckBox>(w, boxes[i])->checkState(), states[chk[i]]) << boxes[i];
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w.Chk2k[i]->isChecked(), i % 2 == 1) << i;
  EXPECT_EQ(find<QLineEdit>(w, "Text2")->text(), "八幡町");
  EXPECT_EQ(find<QComboBox>(w, "Cmb1")->currentText(), "2:農地");
  EXPECT_EQ(find<QComboBox>(w, "Cmb2")->currentText(), "1:調査書");
  for (const char* b : {"Check2", "Check3", "Check4", "ChkFDU"}) EXPECT_TRUE(find<QCheckBox>(w, b)->isChecked()) << b;
  EXPECT_EQ(find<QLabel>(w, "Label2")->text().toStdString(), "Ver" + versionText());
  EXPECT_EQ(find<QLabel>(w, "Label8")->text(), "/office/依頼書.xlsx");
  EXPECT_EQ(find<QLabel>(w, "Label7")->text(), "雛形が選択されてません。");

  // 旧書式 is stored on the click itself.
  w.show();
  // Check2 is the box fed by item 119 and holds the old-format choice.
  auto* oldFormat = find<QCheckBox>(w, "Check2");
  // On the box's indicator: a box stretched by its layout does not react to its middle.
  QTest::mouseClick(oldFormat, Qt::LeftButton, {}, QPoint(6, oldFormat->height() / 2));
  // Item 119 is already 0 right after the click, before any shutdown: this box writes into the
  // session's items directly.
  EXPECT_EQ(fixture->session().items().integer(119), 0);

  find<QCheckBox>(w, "Chk9")->setChecked(false);
  find<QCheckBox>(w, "Chk2k_4")->setChecked(false);
  // The index set here is what item 17 reads back as after shutdown (2).
  find<QComboBox>(w, "Cmb2")->setCurrentIndex(2);
  find<QLineEdit>(w, "Text2")->setText("新田村");
  // BOTAN3 closes the window, and closing runs the shutdown save that the checks below read back.
  QTest::mouseClick(find<QPushButton>(w, "BOTAN3"), Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());

  const SettingsItems saved = readBack(folder / "ZR.INI");
  EXPECT_EQ(saved.text(18), versionText());
  EXPECT_EQ(saved.integer(17), 2);
  EXPECT_EQ(saved.integer(16), 2);
  EXPECT_EQ(saved.integer(25), 2);  // the greyed Chk6 stays greyed
  EXPECT_EQ(saved.integer(28), 0);
  EXPECT_EQ(saved.integer(35), 0);
  EXPECT_EQ(saved.text(101), "新田村");
  EXPECT_EQ(saved.integer(119), 0);
  EXPECT_EQ(saved.text(150), "他の画面の項目");
  // After the save, ZR.bak holds exactly the same bytes as ZR.INI.
  EXPECT_EQ(zamru::test::fileBytes(folder / "ZR.bak"), zamru::test::fileBytes(folder / "ZR.INI"));
}

// Starts from empty items. The first fixture is destroyed before the second starts in the same
// folder, so the second run reads the ZR.INI the first one wrote when it closed.
TEST_F(SessionTest, AfterASaveTheNextStartSelectsKobrel) {
  writeIni(SettingsItems{});
  ASSERT_NE(fixture->start(), nullptr);
  EXPECT_TRUE(find<QRadioButton>(fixture->window(), "OptB1_0")->isChecked());
  ASSERT_TRUE(fixture->window().close());
  fixture.reset();
  test::WindowFixture again(folder, "zamru-test-kobrel-again");
  ASSERT_NE(again.start(), nullptr);
  EXPECT_TRUE(find<QRadioButton>(again.window(), "OptB1_1")->isChecked());
}

// ZR.INI that cannot be used: the user is told, the run starts from ZR.bak or empty
// items, and the unusable file is kept aside at shutdown instead of being overwritten.
TEST_F(SessionTest, UnusableSettingsFileIsReportedAndKept) {
  // An empty ini writes no ZR.INI at all. withBackup also writes a ZR.bak whose item 101 should
  // reach Text2.
  struct Case {
    const char* name;
    std::optional<std::string> ini;
    bool withBackup;
    std::string expectedText2;
  };
  std::string overlong;
  // Builds a file of 201 lines of "0". The reader has to refuse it, or the single expected notice
  // would not appear.
  for (int i = 0; i < 201; ++i) overlong += "0\r\n";
  const Case cases[] = {
      {"missing", std::nullopt, false, ""},
      {"overlong", overlong, false, ""},
      {"overlongWithBackup", overlong, true, "控えの町"},
      {"brokenQuote", std::string("\"unterminated\r\n"), false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case uses its own folder and instance name, so one case's files and running instance
    // cannot affect the next.
    const fs::path dir = test::scratchDir(std::string("shell-session-unusable-") + c.name);
    if (c.ini) std::ofstream(dir / "ZR.INI", std::ios::binary) << *c.ini;
    if (c.withBackup) {
      SettingsItems backup;
      backup.setText(101, "控えの町");
      std::string error;
      ASSERT_TRUE(writeSettingsFile(dir / "ZR.bak", backup, &error)) << error;
    }
    test::WindowFixture f(dir, QString("zamru-test-unusable-") + c.name);
    ASSERT_NE(f.start(), nullptr);
    ASSERT_EQ(f.messages.size(), 1u);
    EXPECT_EQ(f.messages[0].title, "確認");
    EXPECT_NE(f.messages[0].text.find("ZR.INI"), std::string::npos) << f.messages[0].text;
    // Text2 shows the backup's item 101 only when ZR.bak exists; otherwise the run starts from
    // empty items.
    EXPECT_EQ(find<QLineEdit>(f.window(), "Text2")->text().toStdString(), c.expectedText2);

    ASSERT_TRUE(f.window().close());
    EXPECT_EQ(readBack(dir / "ZR.INI").text(18), versionText());
    // The unusable file's original bytes are kept aside. A case with no ZR.INI leaves no such copy
    // behind.
    if (c.ini) EXPECT_EQ(zamru::test::fileBytes(dir / "ZR.INI.unreadable"), *c.ini);
    else EXPECT_FALSE(fs::exists(dir / "ZR.INI.unreadable"));
  }
}

TEST_F(SessionTest, AFailedSaveAsksAndCanKeepTheWindowOpen) {
  // A folder named ZR.INI makes the shutdown save fail.
  fs::create_directories(folder / "ZR.INI");  // cannot be replaced by a file
  ASSERT_NE(fixture->start(), nullptr);
  // Whatever the start reported is dropped, so only the shutdown's question is counted. The
  // answers are taken in order: No makes the first close return false and keep the window open,
  // then Yes lets the second close finish without saving.
  fixture->messages.clear();
  fixture->answers = {MessageAnswer::No, MessageAnswer::Yes};
  EXPECT_FALSE(fixture->window().close());
  ASSERT_EQ(fixture->messages.size(), 1u);
  EXPECT_EQ(fixture->messages[0].icon, MessageIcon::Error);
  EXPECT_NE(fixture->messages[0].text.find("設定を保存せずに終了しますか？"), std::string::npos);
  EXPECT_TRUE(fixture->window().close());
}

// The second fixture shares the folder and the instance name. The first fixture wrote no ZR.INI,
// yet the second shows only the duplicate-start error and no notice about the settings file, which
// shows it stopped before reading them.
TEST_F(SessionTest, SecondInstanceIsRefusedBeforeReadingAnything) {
  ASSERT_NE(fixture->start(), nullptr);
  test::WindowFixture second(folder, fixture->instanceName);
  EXPECT_EQ(second.start(), nullptr);
  const std::vector<test::ShownMessage> expected{
      {MessageIcon::Error, "二重起動", "このプログラムは既に起動されています。"}};
  EXPECT_EQ(second.messages, expected);
}

TEST_F(SessionTest, CloseRequestRunsTheShutdownSave) {
  ASSERT_NE(fixture->start(), nullptr);
  fixture->window().show();
  fixture->window().Text2->setText("閉じる前の町");
  // The window owns the dialog as its parent, so the close request has to close it along with the
  // window.
  auto* dialog = new QDialog(&fixture->window());  // kovur is started from the system dialog
  dialog->show();
  std::atomic<int> answer{-1};
  // The request is sent from another thread while qWaitFor keeps the main event loop running, so
  // the window can answer. answer stays -1 until the call returns, then becomes 1 on success or 0
  // on failure.
  std::thread kovur([&] { answer = qt::sendCloseRequest(fixture->instanceName, 5000) ? 1 : 0; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return answer != -1; }, 10000));
  kovur.join();
  EXPECT_EQ(answer, 1);
  EXPECT_FALSE(fixture->window().isVisible());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(readBack(folder / "ZR.INI").text(101), "閉じる前の町");
  // Nobody listens any more once the session is gone.
  fixture.reset();
  // This name is the one SetUp built for this test.
  EXPECT_FALSE(qt::sendCloseRequest("zamru-test-CloseRequestRunsTheShutdownSave", 500));
}

}  // namespace
}  // namespace zamru::shell
