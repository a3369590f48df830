// PSNDialog and SZKDialog on the sample site: controls from the items, the selection
// buttons, output into the site folder with the dialog staying open, what each button stores.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "data/loader.h"
#include "data/site.h"
#include "qtsupport/dialog_parts.h"
#include "reports/engine/program_folder.h"
#include "reports/owners/address_label_dialog.h"
#include "reports/owners/inheritance_chart_dialog.h"
#include "reports/owners/owner_selection.h"
#include "settings/settings_items.h"
#include "support/paths.h"

namespace zamru::reports {
namespace {

// Stands in for the message box and the document opener. Each message text is recorded and
// answered with Ok, and each opened file is recorded and reported as opened. Tests can then see
// what a dialog would show or open without any window or program appearing.
struct Recorded {
  std::vector<QString> messages;
  std::vector<QString> opened;
  qt::MessagePresenter presenter() {
    return [this](QWidget*, MessageIcon, const QString&, const QString& text, MessageButtons) {
      messages.push_back(text);
      return MessageAnswer::Ok;
    };
  }
  qt::DocumentOpener opener() {
    return [this](const QString& file) {
      opened.push_back(file);
      return true;
    };
  }
};

// The sample site, writing into a fresh folder of its own.
Site sampleSite(const std::string& name) {
  // Loads the sample workbook and expects it to load, then points its site folder at a scratch
  // folder named for the test so that outputs of different tests stay apart. It also sets the
  // program folder, which is process-wide and is not reset in this file.
  Site site;
  SettingsItems items;
  SilentHost quiet;
  EXPECT_EQ(LoadInputData(site, test::binaryDir() / "examples/site/ZamruDAT.xlsx", items, quiet), LoadOutcome::Loaded);
  site.siteFolder = test::scratchDir("owner-dialogs-" + name);
  setProgramFolder(test::programDir());
  return site;
}

// Grid rows are zero-based and persons are numbered from 1. Adding 1 lets the selection compare
// directly with OwnersWitnessedOn's list.
std::vector<int> selectedPersons(const QTableWidget* grid) {
  std::vector<int> persons;
  for (int row : qt::selectedRows(grid)) persons.push_back(row + 1);
  return persons;
}

// Item 14 checks Check1, item 15 checks Check2, and item 131 at 1 opens Cmb2 at index 1, "宛名14".
// The grid has one row per person. Cmb1 has one entry per witness date but opens with empty text.
TEST(PSNDialog, OpensWithTheItemsAndThePersons) {
  const Site site = sampleSite("psn-open");
  SettingsItems items;
  items.setNumber(14, 1);
  items.setNumber(15, 1);
  items.setNumber(131, 1);
  PSNDialog dialog(site, items);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("所有者出力選択"));
  EXPECT_EQ(dialog.SS1->rowCount(), site.personCount);
  EXPECT_EQ(dialog.SS1->item(0, 0)->text(), QStringLiteral("佐藤　一郎"));
  EXPECT_EQ(dialog.SS1->item(0, 1)->text(), QStringLiteral("所有権"));
  EXPECT_TRUE(dialog.Check1->isChecked());
  EXPECT_TRUE(dialog.Check2->isChecked());
  EXPECT_EQ(dialog.Cmb2->currentText(), QStringLiteral("宛名14"));
  EXPECT_EQ(dialog.Cmb1->count(), site.witnessDates.count());
  EXPECT_TRUE(dialog.Cmb1->currentText().isEmpty());
  EXPECT_EQ(dialog.statusPanels[0]->text(), QStringLiteral("出力所有者をｸﾘｯｸ(+Ctrl・+Shift可)"));

  // A site with no persons disables the selection buttons, OK, Cmb1 and Check2. Of the controls
  // checked, only Cancel stays usable.
  const Site empty;
  PSNDialog none(empty, items);
  for (QWidget* w : std::initializer_list<QWidget*>{none.Command1, none.Command2, none.Command3, none.Command4,
                                                    none.OKButton, none.Cmb1, none.Check2})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(none.CancelButton->isEnabled());
}

TEST(PSNDialog, SelectionButtons) {
  const Site site = sampleSite("psn-select");
  SettingsItems items;
  PSNDialog dialog(site, items);
  // Command1 selects every person's row and Command3 clears the selection.
  QTest::mouseClick(dialog.Command1, Qt::LeftButton);
  EXPECT_EQ(qt::selectedRows(dialog.SS1).size(), static_cast<size_t>(site.personCount));
  QTest::mouseClick(dialog.Command3, Qt::LeftButton);
  EXPECT_TRUE(qt::selectedRows(dialog.SS1).empty());

  // The sample's mortgagee (抵当権) stays out of the 所有権 selection.
  dialog.Text1->setText(QStringLiteral(" 所有権 "));  // trimmed, as typed
  QTest::mouseClick(dialog.Command2, Qt::LeftButton);
  EXPECT_EQ(qt::selectedRows(dialog.SS1).size(), static_cast<size_t>(site.personCount - 1));
  // A right that nobody holds selects nothing. This shows Command2 replaces the earlier selection
  // rather than adding to it.
  dialog.Text1->setText(QStringLiteral("地上権"));
  QTest::mouseClick(dialog.Command2, Qt::LeftButton);
  EXPECT_TRUE(qt::selectedRows(dialog.SS1).empty());

  // "実行" without a date does nothing; with one it selects that day's owners.
  QTest::mouseClick(dialog.Command1, Qt::LeftButton);
  // With Cmb1 empty, Command4 leaves the full selection from Command1 untouched.
  QTest::mouseClick(dialog.Command4, Qt::LeftButton);
  EXPECT_EQ(qt::selectedRows(dialog.SS1).size(), static_cast<size_t>(site.personCount));
  // With a date in Cmb1, Command4 replaces the selection with that day's persons. Check2's state
  // is passed through as OwnersWitnessedOn's last argument, so the result is tested once with it
  // checked and once with it cleared.
  dialog.Cmb1->setCurrentText(QStringLiteral("2024/10/15"));
  dialog.Check2->setChecked(true);
  QTest::mouseClick(dialog.Command4, Qt::LeftButton);
  EXPECT_EQ(selectedPersons(dialog.SS1), OwnersWitnessedOn(site, "2024/10/15", true));
  dialog.Check2->setChecked(false);
  QTest::mouseClick(dialog.Command4, Qt::LeftButton);
  EXPECT_EQ(selectedPersons(dialog.SS1), OwnersWitnessedOn(site, "2024/10/15", false));
}

// Two rows are selected, so OK produces one document without any message. OK stores Cmb2's index
// in item 131 and the dialog stays open for another output. Cancel then closes it as Rejected and
// stores Check1 and Check2 into items 14 and 15 as well as item 131.
TEST(PSNDialog, OutputStoresTheLayoutAndStaysOpenCancelStoresAll) {
  const Site site = sampleSite("psn-output");
  SettingsItems items;
  Recorded recorded;
  PSNDialog dialog(site, items, nullptr, recorded.presenter(), recorded.opener());
  dialog.show();
  qt::selectGridRow(dialog.SS1, 0);
  qt::selectGridRow(dialog.SS1, 3);
  dialog.Cmb2->setCurrentIndex(1);
  dialog.Check1->setChecked(true);
  QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
  EXPECT_TRUE(recorded.messages.empty());
  ASSERT_EQ(recorded.opened.size(), 1u);
  EXPECT_TRUE(recorded.opened[0].endsWith(QStringLiteral("ORGCOPY.xlsx")));
  EXPECT_EQ(items.integer(131), 1);
  EXPECT_TRUE(items.text(14).empty()) << "Check1 is stored only by ｷｬﾝｾﾙ";
  EXPECT_TRUE(dialog.isVisible());

  dialog.Check2->setChecked(true);
  QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(items.integer(14), 1);
  EXPECT_EQ(items.integer(15), 1);
  EXPECT_EQ(items.integer(131), 1);
}

// The chooser records the request it is given and returns `answer`. An empty answer acts as a
// cancelled choice. SZKDialog lists only the four persons that have an inheritance key, and the
// first row shows S001 and 4.
TEST(SZKDialog, GridTemplateChoiceAndOutput) {
  const Site site = sampleSite("szk");
  SettingsItems items;
  Recorded recorded;
  QString answer;
  qt::FileDialogRequest asked;
  auto chooser = [&](QWidget*, const qt::FileDialogRequest& request) {
    asked = request;
    return answer;
  };
  SZKDialog dialog(site, items, nullptr, chooser, recorded.presenter(), recorded.opener());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("相続関係説明図"));
  ASSERT_EQ(dialog.SS10->rowCount(), 4);  // the persons with an inheritance key
  EXPECT_EQ(dialog.SS10->item(0, 1)->text(), QStringLiteral("S001"));
  EXPECT_EQ(dialog.SS10->item(0, 2)->text(), QStringLiteral("4"));
  EXPECT_EQ(dialog.Label1->text(), QStringLiteral("雛形が選択されてません。"));

  // Output without a template is refused with the message.
  QTest::mouseClick(dialog.Command10, Qt::LeftButton);
  // With no template chosen, OK shows exactly this one message and opens nothing.
  QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
  ASSERT_EQ(recorded.messages.size(), 1u);
  EXPECT_EQ(recorded.messages[0], QStringLiteral("雛形が選択されてません。雛形選択ボタンを押して出力する雛形を指示して下さい。"));

  // A cancelled choice changes nothing; a chosen file goes to item 86 and Label1.
  QTest::mouseClick(dialog.Command1, Qt::LeftButton);
  // The chooser is asked with this title. Because it returned empty, item 86 stays empty.
  EXPECT_EQ(asked.title, QStringLiteral("相続関係説明図雛形選択"));
  EXPECT_TRUE(items.text(86).empty());
  answer = QString::fromStdString((test::binaryDir() / "examples/templates/相続関係説明図.xlsx").string());
  // After a path is returned, item 86 and Label1 both hold that exact path.
  QTest::mouseClick(dialog.Command1, Qt::LeftButton);
  EXPECT_EQ(QString::fromStdString(items.text(86)), answer);
  EXPECT_EQ(dialog.Label1->text(), answer);

  // After Command30, OK with no selected row adds a second message rather than producing output.
  QTest::mouseClick(dialog.Command30, Qt::LeftButton);
  QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
  ASSERT_EQ(recorded.messages.size(), 2u);
  EXPECT_EQ(recorded.messages[1], QStringLiteral("出力する所有者行を選択して下さい。"));

  // With row 2 selected, OK adds no message, opens one 相続関係図.xlsx, and sets the first status panel
  // to the row prompt.
  qt::selectGridRow(dialog.SS10, 2);
  QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
  EXPECT_EQ(recorded.messages.size(), 2u);
  ASSERT_EQ(recorded.opened.size(), 1u);
  EXPECT_TRUE(recorded.opened[0].endsWith(QStringLiteral("相続関係図.xlsx")));
  EXPECT_EQ(dialog.statusPanels[0]->text(), QStringLiteral("出力する所有者行をｸﾘｯｸ(+Ctrl・+Shift可)"));
}

}  // namespace
}  // namespace zamru::reports
