// Dialog7 "権利者調書詳細設定": controls from the items, OK stores every item, cancel none.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "reports/witness/rights_holders_dialog.h"
#include "settings/settings_items.h"

namespace zamru::reports {
namespace {

// Items behind Dialog7, texts and numbers mixed. The numbers 94, 95 and 97 feed check boxes and
// 128 the list's index. Item 99 holds an ampersand, so the test shows it reaches Text5 as a plain
// character.
SettingsItems filledItems() {
  SettingsItems items;
  items.setText(92, "2024/10/1");
  items.setText(93, "前田　隆");
  items.setNumber(94, 1);
  items.setNumber(95, 0);
  items.setText(96, "所有");
  items.setNumber(97, 1);
  items.setText(99, "青葉測量設計 & 北見沢市");
  items.setText(127, "様式第3号");
  items.setNumber(128, 1);
  return items;
}

// Pairs each control with its item: Text1 92, Text2 93, Text3 96, Text4 127, Text5 99, Check1 to
// Check3 94, 95 and 97, and Cmb1 128. The list's index equals the stored number, which its entries
// carry as a prefix.
TEST(Dialog7, OpensWithTheItems) {
  SettingsItems items = filledItems();
  Dialog7 dialog(items);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("権利者調書詳細設定"));
  EXPECT_EQ(dialog.findChild<QLineEdit*>("Text1")->text(), "2024/10/1");
  EXPECT_EQ(dialog.findChild<QLineEdit*>("Text2")->text(), QStringLiteral("前田　隆"));
  EXPECT_EQ(dialog.findChild<QLineEdit*>("Text3")->text(), QStringLiteral("所有"));
  EXPECT_EQ(dialog.findChild<QLineEdit*>("Text4")->text(), QStringLiteral("様式第3号"));
  EXPECT_EQ(dialog.findChild<QLineEdit*>("Text5")->text(), QStringLiteral("青葉測量設計 & 北見沢市"));
  EXPECT_TRUE(dialog.findChild<QCheckBox*>("Check1")->isChecked());
  EXPECT_FALSE(dialog.findChild<QCheckBox*>("Check2")->isChecked());
  EXPECT_TRUE(dialog.findChild<QCheckBox*>("Check3")->isChecked());
  auto* kind = dialog.findChild<QComboBox*>("Cmb1");
  EXPECT_EQ(kind->currentIndex(), 1);
  EXPECT_EQ(kind->itemText(0), QStringLiteral("0:標準"));
  EXPECT_EQ(kind->itemText(1), QStringLiteral("1:N-1"));
}

// Moves every control away from filledItems, so each assertion below passes only if OK wrote that
// item. Text3 set to empty must store an empty text rather than keep the old one. The boxes and
// the list store numbers that integer() reads back.
TEST(Dialog7, OkStoresEveryControl) {
  SettingsItems items = filledItems();
  Dialog7 dialog(items);
  dialog.findChild<QLineEdit*>("Text1")->setText("2024/11/5");
  dialog.findChild<QLineEdit*>("Text2")->setText(QStringLiteral("測量士　山田"));
  dialog.findChild<QLineEdit*>("Text3")->setText("");
  dialog.findChild<QLineEdit*>("Text4")->setText(QStringLiteral("様式4"));
  dialog.findChild<QLineEdit*>("Text5")->setText(QStringLiteral("第2工区"));
  dialog.findChild<QCheckBox*>("Check1")->setChecked(false);
  dialog.findChild<QCheckBox*>("Check2")->setChecked(true);
  dialog.findChild<QCheckBox*>("Check3")->setChecked(false);
  dialog.findChild<QComboBox*>("Cmb1")->setCurrentIndex(0);
  QTest::mouseClick(dialog.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(items.text(92), "2024/11/5");
  EXPECT_EQ(items.text(93), "測量士　山田");
  EXPECT_EQ(items.integer(94), 0);
  EXPECT_EQ(items.integer(95), 1);
  EXPECT_EQ(items.text(96), "");
  EXPECT_EQ(items.integer(97), 0);
  EXPECT_EQ(items.text(99), "第2工区");
  EXPECT_EQ(items.text(127), "様式4");
  EXPECT_EQ(items.integer(128), 0);
}

// Changes a text, an emptied text, a box and the list, then cancels. Each of those items keeps its
// filledItems value.
TEST(Dialog7, CancelStoresNothing) {
  SettingsItems items = filledItems();
  Dialog7 dialog(items);
  dialog.findChild<QLineEdit*>("Text2")->setText(QStringLiteral("別人"));
  dialog.findChild<QLineEdit*>("Text5")->setText("");
  dialog.findChild<QCheckBox*>("Check1")->setChecked(false);
  dialog.findChild<QComboBox*>("Cmb1")->setCurrentIndex(0);
  QTest::mouseClick(dialog.findChild<QPushButton*>("CancelButton"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(items.text(93), "前田　隆");
  EXPECT_EQ(items.text(99), "青葉測量設計 & 北見沢市");
  EXPECT_EQ(items.integer(94), 1);
  EXPECT_EQ(items.integer(128), 1);
}

}  // namespace
}  // namespace zamru::reports
