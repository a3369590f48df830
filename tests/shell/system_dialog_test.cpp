// IdDialog "System": filled from the items, the order kept on the click, the rest on OK,
// the updater started and the user guide opened from the program folder.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "settings/settings_items.h"
#include "shell/system_dialog.h"
#include "support/paths.h"

namespace zamru::shell {
namespace {

// The desktop as the dialog sees it: programs started, files shown, messages.
struct Desktop {
  // Paths passed to launch, in call order.
  std::vector<QString> programs;
  // Files passed to viewFile, in call order.
  std::vector<QString> viewed;
  // Each message shown, stored as "title|text".
  std::vector<QString> messages;
  // The value viewFile reports back, used to make the viewer fail.
  bool viewerStarts = true;
  WindowServices services() {
    WindowServices s;
    s.launch = [this](const QString& p) {
      programs.push_back(p);
      return false;  // as if it could not start: the dialog must not care
    };
    s.viewFile = [this](const QString& f) {
      viewed.push_back(f);
      return viewerStarts;
    };
    // Records every message and always answers Ok.
    s.presenter = [this](QWidget*, MessageIcon, const QString& title, const QString& text, MessageButtons) {
      messages.push_back(title + "|" + text);
      return MessageAnswer::Ok;
    };
    return s;
  }
};

// Clicks 6 pixels from the left edge, halfway down, so the click lands on the indicator however
// wide the layout has stretched the button.
void clickIndicator(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

TEST(SystemDialogTest, OpensWithTheItems) {
  // order feeds item 0 and front feeds item 19. Each can be a number, a text or empty, which shows
  // how every kind of value is read.
  struct Case {
    const char* name;
    SettingsItems::Item order;
    SettingsItems::Item front;  // item 19
    int checkedSort;            // -1 = none
    bool frontTicked;
  };
  // An empty order selects OptS[0] and an unknown number selects no button. The text "2" is read
  // like the number 2. Item 19 ticks Check2 only for the number 1.
  const Case cases[] = {
      {"sortByLotWithAza", 1.0, 1.0, 1, true},
      {"emptyOrderIsInputOrder", std::monostate{}, 0.0, 0, false},
      {"unknownOrderSelectsNone", 7.0, std::string(), -1, false},
      {"orderAsText", std::string("2"), std::monostate{}, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsItems items;
    items.set(0, c.order);
    items.set(19, c.front);
    // Items 1, 3, 102 and 110 are set while item 2 stays empty. That is why Chk1[0], Chk1[1],
    // Chk1[3] and Check1 come up ticked and Chk1[2] does not.
    items.setNumber(1, 1);
    items.setNumber(3, 1);
    items.setNumber(102, 1);
    items.setNumber(110, 1);
    // Value 5 selects "5:乙２" among Cmb1's seven entries.
    items.setNumber(130, 5);
    Desktop desktop;
    SystemDialog dialog(items, "/opt/zamru", desktop.services());
    EXPECT_EQ(dialog.windowTitle(), "System");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dialog.OptS[i]->isChecked(), i == c.checkedSort) << i;
    EXPECT_EQ(dialog.Check2->isChecked(), c.frontTicked);
    EXPECT_TRUE(dialog.Chk1[0]->isChecked());
    EXPECT_TRUE(dialog.Chk1[1]->isChecked());
    EXPECT_FALSE(dialog.Chk1[2]->isChecked());
    EXPECT_TRUE(dialog.Chk1[3]->isChecked());
    EXPECT_TRUE(dialog.Check1->isChecked());
    EXPECT_EQ(dialog.Cmb1->count(), 7);
    EXPECT_EQ(dialog.Cmb1->currentText(), "5:乙２");
  }
}

// The dialog writes into the caller's items, which the test reads after each dialog is gone.
TEST(SystemDialogTest, OrderIsKeptOnTheClickAndTheRestOnOk) {
  SettingsItems items;
  items.setNumber(0, 9);
  Desktop desktop;
  {
    // No sort button chosen: OK keeps the unknown order as it was.
    SystemDialog untouched(items, "/opt/zamru", desktop.services());
    untouched.show();
    QTest::mouseClick(untouched.OKButton, Qt::LeftButton);
    // With no sort button checked, OK leaves item 0 alone, so the unknown 9 survives.
    EXPECT_EQ(items.number(0), 9);
  }
  items.clear();
  items.setNumber(0, 9);
  auto dialog = std::make_unique<SystemDialog>(items, "/opt/zamru", desktop.services());
  dialog->show();
  dialog->Chk1[2]->setChecked(true);
  dialog->Check2->setChecked(true);
  dialog->Cmb1->setCurrentIndex(3);
  // Clicking a sort button writes item 0 at once (2 here). The box, check and combo changes made
  // before it are not written until OK.
  clickIndicator(dialog->OptS[2]);
  EXPECT_EQ(items.integer(0), 2);
  // Closing through the frame keeps the order, stores nothing else.
  dialog->close();
  EXPECT_TRUE(items.isEmpty(2));
  EXPECT_TRUE(items.isEmpty(19));

  // A new dialog on the same items starts from item 0, which is now 2.
  dialog = std::make_unique<SystemDialog>(items, "/opt/zamru", desktop.services());
  dialog->show();
  EXPECT_TRUE(dialog->OptS[2]->isChecked());
  dialog->Chk1[0]->setChecked(true);
  dialog->Chk1[2]->setChecked(true);
  dialog->Check1->setChecked(true);
  dialog->Check2->setChecked(true);
  dialog->CheckPdf->setChecked(true);
  dialog->Cmb1->setCurrentIndex(6);
  QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  // Unticked boxes store 0 rather than leaving their items empty. Item 130 takes Cmb1's index,
  // item 0 keeps the order chosen by the earlier click, and CheckPdf leaves 1 in item 199.
  const std::pair<int, int> expected[] = {{1, 0}, {2, 1}, {3, 0}, {102, 1}, {110, 1}, {19, 1}, {130, 6}, {0, 2}, {199, 1}};
  for (const auto& [item, value] : expected) {
    EXPECT_FALSE(items.isEmpty(item)) << item;
    EXPECT_EQ(items.integer(item), value) << item;
  }
}

TEST(SystemDialogTest, NewVersionStartsTheUpdaterAndStaysOpen) {
  SettingsItems items;
  Desktop desktop;
  SystemDialog dialog(items, "/opt/zamru", desktop.services());
  dialog.show();
  QTest::mouseClick(dialog.Command8, Qt::LeftButton);
  // The updater is kovur in the program folder. Its launch reports failure, and the dialog still
  // stays open.
  EXPECT_EQ(desktop.programs, std::vector<QString>{"/opt/zamru/kovur"});
  EXPECT_TRUE(dialog.isVisible());
}

TEST(SystemDialogTest, HelpOpensTheGuideOfTheProgramFolderOrSaysWhyNot) {
  struct Case {
    const char* name;
    bool guideInstalled;
    bool viewerStarts;
    // The guide is expected at help/manual-ja.md under the program folder.
    const char* message;  // "" = none; %1 is the guide's path
  };
  const Case cases[] = {
      {"opened", true, true, ""},
      {"missing", false, true, "確認|説明書「%1」が見つかりません。プログラムフォルダを入れ直して下さい。"},
      {"noViewer", true, false, "確認|説明書「%1」を開けませんでした。テキストエディタなどで直接開いて下さい。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path folder = test::scratchDir(std::string("system-dialog-help-") + c.name);
    const std::filesystem::path guide = folder / "help" / "manual-ja.md";
    if (c.guideInstalled) {
      std::filesystem::create_directories(guide.parent_path());
      std::ofstream(guide) << "# Zamru\n";
    }
    SettingsItems items;
    Desktop desktop;
    desktop.viewerStarts = c.viewerStarts;
    SystemDialog dialog(items, folder, desktop.services());
    dialog.show();
    QTest::mouseClick(dialog.CommandHelp, Qt::LeftButton);
    const QString path = QString::fromStdString(guide.string());
    // A missing guide is never handed to the viewer. A viewer that fails to start leads to the
    // second message instead.
    EXPECT_EQ(desktop.viewed, c.guideInstalled ? std::vector<QString>{path} : std::vector<QString>{});
    EXPECT_EQ(desktop.messages, *c.message ? std::vector<QString>{QString::fromUtf8(c.message).arg(path)}
                                           : std::vector<QString>{});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(desktop.programs.empty());
  }
}

}  // namespace
}  // namespace zamru::shell
