// DialogK1 "詳細設定（国交省）": controls from the items, OK stores, cancel does not.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "reports/ministry/survey_lists_dialog.h"
#include "settings/settings_items.h"

namespace zamru::reports {
namespace {

// Items 4 to 8 and 11 hold the six line texts and item 10 holds the Text2 count. Items 12 and 76
// drive two check boxes, and items 13 and 9 hold the two combo indexes.
SettingsItems filledItems() {
  SettingsItems items;
  items.setText(4, "青葉地方法務局");
  items.setText(5, "北見沢市建設部用地課");
  items.setText(6, "市道南1号線改良工事");
  items.setText(7, "用地係長");
  items.setText(8, "市道南1号線用地測量");
  items.setText(11, "建設部長");
  items.setText(10, "2");
  items.setNumber(12, 1);
  items.setNumber(76, 0);
  items.setNumber(13, 2);
  items.setNumber(9, 1);
  return items;
}

// Finds Text1_0 to Text1_5 by the object name built from the index `i`.
QLineEdit* text1(DialogK1& d, int i) { return d.findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(i)); }

// Items 4, 5, 6, 7, 8 and then 11 fill Text1_0 to Text1_5 in that order. Item 12 at 1 checks
// Check4, and item 76 at 0 leaves Check1 clear.
TEST(DialogK1, OpensWithTheItems) {
  SettingsItems items = filledItems();
  DialogK1 dialog(items);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("詳細設定（国交省）"));
  const char* const expected[] = {"青葉地方法務局", "北見沢市建設部用地課", "市道南1号線改良工事", "用地係長",
                                  "市道南1号線用地測量", "建設部長"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(text1(dialog, i)->text(), QString::fromUtf8(expected[i])) << i;
  EXPECT_EQ(dialog.findChild<QLineEdit*>("Text2")->text(), "2");
  EXPECT_TRUE(dialog.findChild<QCheckBox*>("Check4")->isChecked());
  EXPECT_FALSE(dialog.findChild<QCheckBox*>("Check1")->isChecked());
  // Cmb1 shows "3:特N-1" for item 13 at 2, and Cmb2 shows "2:A4" for item 9 at 1. The stored value
  // is the combo's zero-based index.
  EXPECT_EQ(dialog.findChild<QComboBox*>("Cmb1")->currentText(), QStringLiteral("3:特N-1"));
  EXPECT_EQ(dialog.findChild<QComboBox*>("Cmb2")->currentText(), QStringLiteral("2:A4"));
}

// Text1_1 is left alone, so item 5 must keep its opening text while the edited lines replace items
// 4, 8 and 11.
TEST(DialogK1, OkStoresEveryControl) {
  SettingsItems items = filledItems();
  DialogK1 dialog(items);
  text1(dialog, 0)->setText(QStringLiteral("東原出張所"));
  text1(dialog, 4)->setText(QStringLiteral("県道用地測量"));
  text1(dialog, 5)->setText(QStringLiteral("所長　山田"));
  dialog.findChild<QLineEdit*>("Text2")->setText("1");
  dialog.findChild<QCheckBox*>("Check4")->setChecked(false);
  dialog.findChild<QCheckBox*>("Check1")->setChecked(true);
  dialog.findChild<QComboBox*>("Cmb1")->setCurrentIndex(4);
  dialog.findChild<QComboBox*>("Cmb2")->setCurrentIndex(2);
  QTest::mouseClick(dialog.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(items.text(4), "東原出張所");
  EXPECT_EQ(items.text(5), "北見沢市建設部用地課");
  EXPECT_EQ(items.text(8), "県道用地測量");
  EXPECT_EQ(items.text(11), "所長　山田");
  // The Text2 text "1" is read back as the number 1 in item 10. Clearing Check4 gives 0 in item 12
  // and checking Check1 gives 1 in item 76.
  EXPECT_EQ(items.integer(10), 1);
  EXPECT_EQ(items.integer(12), 0);
  EXPECT_EQ(items.integer(76), 1);
  // Cmb1 index 4 and Cmb2 index 2 are stored unchanged in items 13 and 9.
  EXPECT_EQ(items.integer(13), 4);
  EXPECT_EQ(items.integer(9), 2);
}

// Edits to a line and to Cmb1 are cancelled. Items 4 and 13 keep their filled values.
TEST(DialogK1, CancelStoresNothing) {
  SettingsItems items = filledItems();
  DialogK1 dialog(items);
  text1(dialog, 0)->setText(QStringLiteral("別の法務局"));
  dialog.findChild<QComboBox*>("Cmb1")->setCurrentIndex(0);
  QTest::mouseClick(dialog.findChild<QPushButton*>("CancelButton"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(items.text(4), "青葉地方法務局");
  EXPECT_EQ(items.integer(13), 2);
}

// A stored index past Cmb1's list (9) and a negative one for Cmb2 (-1) both open their combo at
// index 0 instead of leaving it without a current entry.
TEST(DialogK1, LayoutOutsideTheListOpensOnTheFirst) {
  SettingsItems items;
  items.setNumber(13, 9);
  items.setNumber(9, -1);
  DialogK1 dialog(items);
  EXPECT_EQ(dialog.findChild<QComboBox*>("Cmb1")->currentIndex(), 0);
  EXPECT_EQ(dialog.findChild<QComboBox*>("Cmb2")->currentIndex(), 0);
}

}  // namespace
}  // namespace zamru::reports
