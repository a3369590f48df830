// Dialog5 "立会名簿詳細設定": controls from the items, the site's witness dates and times
// offered as the list compares them, OK stores, cancel does not.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "reports/register/witness_dialog.h"
#include "settings/settings_items.h"

namespace zamru::reports {
namespace {

// Item 79 picks the radio button Opt2_N with the same N, 80 is Text1, 81 the chosen date, and 83
// and 108 feed Chk1 and Check2.
SettingsItems filledItems() {
  SettingsItems items;
  items.setNumber(79, 3);
  items.setText(80, "立会人名簿");
  items.setText(81, "2024/10/15");
  items.setNumber(83, 1);
  items.setNumber(108, 1);
  return items;
}

// Builds a KeyList from literals. The dialog takes one for the site's dates and one for its times.
KeyList texts(std::initializer_list<const char*> values) {
  KeyList list;
  for (const char* v : values) list.push_back(v);
  return list;
}

// Each list gets a blank first entry, so two dates give three entries and three times give four.
// The date list opens on item 81's value. The time list opens blank because item 82 was never set.
TEST(Dialog5, OpensWithTheItemsAndTheSiteDatesAndTimes) {
  SettingsItems items = filledItems();
  Dialog5 dialog(items, texts({"2024/10/15", "2024/10/16"}), texts({"10:30:00", "9:30:00", "午前"}));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("立会名簿詳細設定"));
  EXPECT_TRUE(dialog.findChild<QRadioButton*>("Opt2_3")->isChecked());
  EXPECT_EQ(dialog.findChild<QRadioButton*>("Opt2_3")->text(), QStringLiteral("区域線（A4横）"));
  EXPECT_EQ(dialog.findChild<QLineEdit*>("Text1")->text(), QStringLiteral("立会人名簿"));
  auto* dates = dialog.findChild<QComboBox*>("Cmb1");
  auto* times = dialog.findChild<QComboBox*>("Cmb2");
  ASSERT_EQ(dates->count(), 3);
  EXPECT_EQ(dates->itemText(0), "");  // no limit
  EXPECT_EQ(dates->itemText(2), "2024/10/16");
  EXPECT_EQ(dates->currentText(), "2024/10/15");
  ASSERT_EQ(times->count(), 4);
  EXPECT_EQ(times->itemText(3), QStringLiteral("午前"));
  EXPECT_EQ(times->currentText(), "");
  EXPECT_TRUE(dialog.findChild<QCheckBox*>("Chk1")->isChecked());
  EXPECT_FALSE(dialog.findChild<QCheckBox*>("chk2")->isChecked());
  EXPECT_TRUE(dialog.findChild<QCheckBox*>("Check2")->isChecked());
  EXPECT_FALSE(dialog.findChild<QCheckBox*>("Check1")->isChecked());
}

// A stored kind with no matching button (9) falls back to Opt2_0. Empty lists are passed because
// only the buttons are checked.
TEST(Dialog5, KindOutsideTheListOpensAsTheStandardList) {
  SettingsItems items;
  items.setNumber(79, 9);
  Dialog5 dialog(items, {}, {});
  EXPECT_TRUE(dialog.findChild<QRadioButton*>("Opt2_0")->isChecked());
}

// Traced by effect: Opt2_1 stores 1 in item 79, and Cmb1 at index 0 stores an empty date in 81.
// Cmb2 at index 1 stores the only time in 82. chk2 maps to 84, Check1 to 109 and Check2 to 108,
// while Chk1 stays checked and keeps 83 at 1.
TEST(Dialog5, OkStoresEveryControl) {
  SettingsItems items = filledItems();
  Dialog5 dialog(items, texts({"2024/10/15"}), texts({"9:30:00"}));
  dialog.findChild<QRadioButton*>("Opt2_1")->setChecked(true);
  dialog.findChild<QLineEdit*>("Text1")->setText(QStringLiteral("立会者一覧"));
  dialog.findChild<QComboBox*>("Cmb1")->setCurrentIndex(0);
  dialog.findChild<QComboBox*>("Cmb2")->setCurrentIndex(1);
  dialog.findChild<QCheckBox*>("chk2")->setChecked(true);
  dialog.findChild<QCheckBox*>("Check1")->setChecked(true);
  dialog.findChild<QCheckBox*>("Check2")->setChecked(false);
  QTest::mouseClick(dialog.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(items.integer(79), 1);
  EXPECT_EQ(items.text(80), "立会者一覧");
  EXPECT_EQ(items.text(81), "");
  EXPECT_EQ(items.text(82), "9:30:00");
  EXPECT_EQ(items.integer(83), 1);
  EXPECT_EQ(items.integer(84), 1);
  EXPECT_EQ(items.integer(108), 0);
  EXPECT_EQ(items.integer(109), 1);
}

// The dialog accepts an empty times list. After cancel, the kind, the date and Chk1's item keep
// their values even though each control was changed.
TEST(Dialog5, CancelStoresNothing) {
  SettingsItems items = filledItems();
  Dialog5 dialog(items, texts({"2024/10/15"}), {});
  dialog.findChild<QRadioButton*>("Opt2_4")->setChecked(true);
  dialog.findChild<QComboBox*>("Cmb1")->setCurrentIndex(0);
  dialog.findChild<QCheckBox*>("Chk1")->setChecked(false);
  QTest::mouseClick(dialog.findChild<QPushButton*>("CancelButton"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(items.integer(79), 3);
  EXPECT_EQ(items.text(81), "2024/10/15");
  EXPECT_EQ(items.integer(83), 1);
}

}  // namespace
}  // namespace zamru::reports
