// IdDialog "System": filled from the items, the order kept on the click, the rest on OK,
// the updater started from the program folder.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "settings/settings_items.h"
#include "shell/system_dialog.h"

namespace zamru::shell {
namespace {

struct Launches {
  std::vector<QString> programs;
  ProgramLauncher launcher() {
    return [this](const QString& p) {
      programs.push_back(p);
      return false;  // as if it could not start: the dialog must not care
    };
  }
};

void clickIndicator(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

TEST(SystemDialogTest, OpensWithTheItems) {
  struct Case {
    const char* name;
    SettingsItems::Item order;
    SettingsItems::Item front;  // item 19
    int checkedSort;            // -1 = none
    bool frontTicked;
  };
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
    items.setNumber(1, 1);
    items.setNumber(3, 1);
    items.setNumber(102, 1);
    items.setNumber(110, 1);
    items.setNumber(130, 5);
    Launches launches;
    SystemDialog dialog(items, "/opt/zamru", launches.launcher());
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

TEST(SystemDialogTest, OrderIsKeptOnTheClickAndTheRestOnOk) {
  SettingsItems items;
  items.setNumber(0, 9);
  Launches launches;
  {
    // No sort button chosen: OK keeps the unknown order as it was.
    SystemDialog untouched(items, "/opt/zamru", launches.launcher());
    untouched.show();
    QTest::mouseClick(untouched.OKButton, Qt::LeftButton);
    EXPECT_EQ(items.number(0), 9);
  }
  items.clear();
  items.setNumber(0, 9);
  auto dialog = std::make_unique<SystemDialog>(items, "/opt/zamru", launches.launcher());
  dialog->show();
  dialog->Chk1[2]->setChecked(true);
  dialog->Check2->setChecked(true);
  dialog->Cmb1->setCurrentIndex(3);
  clickIndicator(dialog->OptS[2]);
  EXPECT_EQ(items.integer(0), 2);
  // Closing through the frame keeps the order, stores nothing else.
  dialog->close();
  EXPECT_TRUE(items.isEmpty(2));
  EXPECT_TRUE(items.isEmpty(19));

  dialog = std::make_unique<SystemDialog>(items, "/opt/zamru", launches.launcher());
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
  const std::pair<int, int> expected[] = {{1, 0}, {2, 1}, {3, 0}, {102, 1}, {110, 1}, {19, 1}, {130, 6}, {0, 2}, {199, 1}};
  for (const auto& [item, value] : expected) {
    EXPECT_FALSE(items.isEmpty(item)) << item;
    EXPECT_EQ(items.integer(item), value) << item;
  }
}

TEST(SystemDialogTest, NewVersionStartsTheUpdaterAndStaysOpen) {
  SettingsItems items;
  Launches launches;
  SystemDialog dialog(items, "/opt/zamru", launches.launcher());
  dialog.show();
  QTest::mouseClick(dialog.Command8, Qt::LeftButton);
  EXPECT_EQ(launches.programs, std::vector<QString>{"/opt/zamru/kovur"});
  EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
}  // namespace zamru::shell
