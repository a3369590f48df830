// Dialog1 "土地調査表詳細設定": controls from the items, OK stores, cancel does not.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "reports/register/land_survey_dialog.h"
#include "settings/settings_items.h"

namespace zamru::reports {
namespace {

// Sets the text and number items that Dialog1 reads. The Open, OK and Cancel tests all start from
// this set, and the OK and Cancel tests compare against these values.
SettingsItems filledItems() {
  SettingsItems items;
  items.setText(37, "5");
  items.setNumber(38, 1);
  items.setText(39, "2024/10/1");
  items.setText(46, "前田　隆");
  items.setNumber(47, 1);
  items.setNumber(48, 1);
  items.setNumber(49, 2);
  items.setNumber(111, 1);
  items.setText(124, "土地調査表");
  items.setNumber(126, 1);
  return items;
}

// Item 37 shows in Text1, item 124 in Text2, item 39 in TX1_1 and item 46 in TX2_4. Item 49 at 2
// opens Cmb1 at index 2. Among the boxes, Check1, Check2, Check5 and Check9 open checked and
// Check4 opens clear, and Opt1_1 is the checked radio button.
TEST(Dialog1, OpensWithTheItems) {
  SettingsItems items = filledItems();
  Dialog1 dialog(items);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("土地調査表詳細設定"));
  EXPECT_EQ(dialog.findChild<QLineEdit*>("Text1")->text(), "5");
  EXPECT_EQ(dialog.findChild<QLineEdit*>("Text2")->text(), QStringLiteral("土地調査表"));
  EXPECT_EQ(dialog.findChild<QLineEdit*>("TX1_1")->text(), "2024/10/1");
  EXPECT_EQ(dialog.findChild<QLineEdit*>("TX2_4")->text(), QStringLiteral("前田　隆"));
  EXPECT_TRUE(dialog.findChild<QCheckBox*>("Check1")->isChecked());
  EXPECT_TRUE(dialog.findChild<QCheckBox*>("Check2")->isChecked());
  EXPECT_FALSE(dialog.findChild<QCheckBox*>("Check4")->isChecked());
  EXPECT_TRUE(dialog.findChild<QCheckBox*>("Check5")->isChecked());
  EXPECT_TRUE(dialog.findChild<QCheckBox*>("Check9")->isChecked());
  EXPECT_TRUE(dialog.findChild<QRadioButton*>("Opt1_1")->isChecked());
  EXPECT_EQ(dialog.findChild<QComboBox*>("Cmb1")->currentIndex(), 2);
}

// Only some controls are changed here. Every checked item must then hold either the changed
// control's value or, for controls left alone such as TX2_4 and Text2, the value the dialog opened
// with.
TEST(Dialog1, OkStoresEveryControl) {
  SettingsItems items = filledItems();
  Dialog1 dialog(items);
  dialog.findChild<QLineEdit*>("Text1")->setText("12");
  dialog.findChild<QLineEdit*>("TX1_3")->setText("2024/11/5");
  dialog.findChild<QLineEdit*>("TX2_2")->setText(QStringLiteral("測量士　山田"));
  dialog.findChild<QCheckBox*>("Check1")->setChecked(false);
  dialog.findChild<QCheckBox*>("Check8")->setChecked(true);
  dialog.findChild<QRadioButton*>("Opt1_0")->setChecked(true);
  dialog.findChild<QComboBox*>("Cmb1")->setCurrentIndex(0);
  QTest::mouseClick(dialog.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(items.text(37), "12");
  // TX1_3 is stored in item 41 and TX2_2 in item 44. TX2_4 was not touched, so item 46 keeps its
  // name.
  EXPECT_EQ(items.text(41), "2024/11/5");
  EXPECT_EQ(items.text(44), "測量士　山田");
  EXPECT_EQ(items.text(46), "前田　隆");
  // Clearing Check1 writes 0 to item 47, and checking Check8 writes 1 to item 123.
  EXPECT_EQ(items.integer(47), 0);
  EXPECT_EQ(items.integer(123), 1);
  EXPECT_EQ(items.integer(126), 1);
  // Item 48 at 1 opened Opt1_1, so checking Opt1_0 stores 0 there. Cmb1 at index 0 stores 0 in
  // item 49, which means the combo's index is stored as the item's value.
  EXPECT_EQ(items.integer(48), 0);
  EXPECT_EQ(items.integer(49), 0);
  EXPECT_EQ(items.text(124), "土地調査表");
}

// The title, Check2 and Cmb1 are changed and then cancelled. Items 124, 38 and 49 must keep what
// filledItems set.
TEST(Dialog1, CancelStoresNothing) {
  SettingsItems items = filledItems();
  Dialog1 dialog(items);
  dialog.findChild<QLineEdit*>("Text2")->setText(QStringLiteral("別の表題"));
  dialog.findChild<QCheckBox*>("Check2")->setChecked(false);
  dialog.findChild<QComboBox*>("Cmb1")->setCurrentIndex(1);
  QTest::mouseClick(dialog.findChild<QPushButton*>("CancelButton"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(items.text(124), "土地調査表");
  EXPECT_EQ(items.integer(38), 1);
  EXPECT_EQ(items.integer(49), 2);
}

// Item 49 at 1 opens Cmb1 at index 1. There Check4 to Check9 are disabled while Check1 stays
// enabled.
TEST(Dialog1, SecondLayoutDisablesCheck4ToCheck9) {
  SettingsItems items;
  items.setNumber(49, 1);
  Dialog1 dialog(items);
  auto* combo = dialog.findChild<QComboBox*>("Cmb1");
  const char* const boxes[] = {"Check4", "Check5", "Check6", "Check7", "Check8", "Check9"};
  for (const char* name : boxes) EXPECT_FALSE(dialog.findChild<QCheckBox*>(name)->isEnabled()) << name;
  EXPECT_TRUE(dialog.findChild<QCheckBox*>("Check1")->isEnabled());
  // Changing the combo index alone, without OK, re-enables the six boxes at index 2 and disables
  // them again at index 1.
  combo->setCurrentIndex(2);
  for (const char* name : boxes) EXPECT_TRUE(dialog.findChild<QCheckBox*>(name)->isEnabled()) << name;
  combo->setCurrentIndex(1);
  for (const char* name : boxes) EXPECT_FALSE(dialog.findChild<QCheckBox*>(name)->isEnabled()) << name;
}

}  // namespace
}  // namespace zamru::reports

namespace zamru::reports {
namespace {

// The office and the person of a surveyor stay in view whole, in every row.
TEST(Dialog1, SurveyorBoxesShowAnOfficeAndAPersonWhole) {
  // The dialog is shown so that layout gives each box its real width. For every box in TX2, the
  // contents rectangle must be more than 8 pixels wider than the text's horizontal advance.
  SettingsItems items;
  Dialog1 dialog(items);
  dialog.show();
  for (QLineEdit* box : dialog.TX2) {
    box->setText(QString::fromUtf8(kLongSurveyor));
    const int needed = box->fontMetrics().horizontalAdvance(box->text());
    EXPECT_GT(box->contentsRect().width() - 8, needed) << box->objectName().toStdString();
  }
}

}  // namespace
}  // namespace zamru::reports
