// DialogT1 "地籍詳細設定": controls from the items, OK stores, キャンセル does not.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "reports/cadastral/cadastral_dialog.h"
#include "settings/settings_items.h"

namespace zamru::reports {
namespace {

// Every test that opens with stored values starts from this set: item 150 is 1, item 152 is "12",
// item 160 holds a name and item 165 is 1. The Cancel test compares the items against these same
// values afterwards.
SettingsItems filledItems() {
  SettingsItems items;
  items.setNumber(150, 1);
  items.setText(152, "12");
  items.setText(160, "北見沢市長　北見　太郎");
  items.setNumber(165, 1);
  return items;
}

// With item 150 at 1, Option2 is checked and Option1 is not. Item 160 fills Text1, item 152 fills
// Text2, and item 165 at 1 checks Check1.
TEST(DialogT1, OpensWithTheItems) {
  SettingsItems items = filledItems();
  DialogT1 dialog(items);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("地籍詳細設定"));
  EXPECT_TRUE(dialog.findChild<QRadioButton*>("Option2")->isChecked());
  EXPECT_FALSE(dialog.findChild<QRadioButton*>("Option1")->isChecked());
  EXPECT_EQ(dialog.findChild<QLineEdit*>("Text1")->text(), QStringLiteral("北見沢市長　北見　太郎"));
  EXPECT_EQ(dialog.findChild<QLineEdit*>("Text2")->text(), "12");
  EXPECT_TRUE(dialog.findChild<QCheckBox*>("Check1")->isChecked());

  // When no item is set, the dialog opens on Option1 with Check1 clear.
  SettingsItems empty;
  DialogT1 fresh(empty);
  EXPECT_TRUE(fresh.Option1->isChecked());
  EXPECT_FALSE(fresh.Check1->isChecked());
}

// OK writes all four controls: Option2 becomes 1 in item 150, Text1 goes to item 160, Text2 to
// item 152, and Check1 becomes 1 in item 165.
TEST(DialogT1, OkStoresEveryControl) {
  SettingsItems items;
  DialogT1 dialog(items);
  dialog.Option2->setChecked(true);
  dialog.Text1->setText(QStringLiteral("東原町長　川口　誠"));
  dialog.Text2->setText("29");
  dialog.Check1->setChecked(true);
  QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(items.integer(150), 1);
  EXPECT_EQ(items.text(160), "東原町長　川口　誠");
  EXPECT_EQ(items.text(152), "29");
  EXPECT_EQ(items.integer(165), 1);

  // OK is pressed a second time on the same dialog to show that Option1 and a cleared Check1 write
  // 0, rather than leaving the earlier 1 in place.
  dialog.Option1->setChecked(true);
  dialog.Check1->setChecked(false);
  QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
  EXPECT_EQ(items.integer(150), 0);
  EXPECT_EQ(items.integer(165), 0);
}

// All four controls are changed before キャンセル. Every item must still read as filledItems set it.
TEST(DialogT1, CancelStoresNothing) {
  SettingsItems items = filledItems();
  DialogT1 dialog(items);
  dialog.Option1->setChecked(true);
  dialog.Text1->setText("x");
  dialog.Text2->setText("0");
  dialog.Check1->setChecked(false);
  QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(items.integer(150), 1);
  EXPECT_EQ(items.text(160), "北見沢市長　北見　太郎");
  EXPECT_EQ(items.text(152), "12");
  EXPECT_EQ(items.integer(165), 1);
}

}  // namespace
}  // namespace zamru::reports
