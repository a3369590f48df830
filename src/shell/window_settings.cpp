// Form1's controls and the settings items they are kept in between runs.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "settings/settings_items.h"
#include "shell/check_value.h"
#include "shell/main_window.h"

namespace zamru::shell {

namespace {

constexpr const char* kNoTemplate = "雛形が選択されてません。";

// An empty item text shows kNoTemplate instead of a path; for example, an unset item 87 makes
// Label8 read that notice.
QString templateLabel(const SettingsItems& items, int index) {
  const std::string path = items.text(index);
  return QString::fromStdString(path.empty() ? std::string(kNoTemplate) : path);
}

}  // namespace

// Index i holds the value of the (i+1)th box, chk2 included, in the order that items 20 to 28
// store them.
std::array<int, 9> MainWindow::chk1to9() const {
  const QCheckBox* boxes[9] = {Chk1, chk2, Chk3, Chk4, Chk5, Chk6, Chk7, Chk8, Chk9};
  std::array<int, 9> values{};
  for (size_t i = 0; i < values.size(); ++i) values[i] = checkValue(boxes[i]);
  return values;
}

void MainWindow::setChk1to9(const std::array<int, 9>& values) {
  QCheckBox* boxes[9] = {Chk1, chk2, Chk3, Chk4, Chk5, Chk6, Chk7, Chk8, Chk9};
  for (size_t i = 0; i < values.size(); ++i) setCheckValue(boxes[i], values[i]);
}

void MainWindow::restoreConditionControls() {
  // Item 18 holds 0 in a condition file saved with 通常ﾃﾞｰﾀ, and the version otherwise.
  OptB1[items_.number(18) == 0 ? 0 : 1]->setChecked(true);
  std::array<int, 9> chk{};
  // Items 20 to 28 feed Chk1 to Chk9 in order: item 20 goes to Chk1 and item 28 to Chk9.
  for (int i = 0; i < 9; ++i) chk[static_cast<size_t>(i)] = items_.integer(20 + i);
  setChk1to9(chk);
}

// Label2 shows the program's version rather than an item, and Label8 and Label7 show the template
// items 87 and 88.
void MainWindow::restoreFromSettings() {
  restoreConditionControls();
  setCheckValue(Check2, items_.integer(119));
  setCheckValue(Check3, items_.integer(151));
  for (int i = 0; i < 5; ++i) setCheckValue(Chk2k[static_cast<size_t>(i)], items_.integer(31 + i));
  Text2->setText(QString::fromStdString(items_.text(101)));
  // The combo indexes are kept as they are in items 16 and 17, so a stored 2 reselects the third
  // entry.
  Cmb1->setCurrentIndex(items_.integer(16));
  Cmb2->setCurrentIndex(items_.integer(17));
  setCheckValue(ChkFDU, items_.integer(125));
  setCheckValue(Check4, items_.integer(132));
  Label2->setText(QStringLiteral("Ver") + QString::fromStdString(versionText()));
  Label8->setText(templateLabel(items_, 87));
  Label7->setText(templateLabel(items_, 88));
}

// Writes the items that restoreFromSettings reads, except item 18 and items 87 and 88, which this
// method leaves as they are.
void MainWindow::storeIntoSettings() {
  items_.setNumber(16, Cmb1->currentIndex());
  items_.setNumber(17, Cmb2->currentIndex());
  const auto chk = chk1to9();
  for (int i = 0; i < 9; ++i) items_.setNumber(20 + i, chk[static_cast<size_t>(i)]);
  for (int i = 0; i < 5; ++i) items_.setNumber(31 + i, checkValue(Chk2k[static_cast<size_t>(i)]));
  items_.setText(101, Text2->text().toStdString());
  items_.setNumber(119, checkValue(Check2));
  items_.setNumber(125, checkValue(ChkFDU));
  items_.setNumber(132, checkValue(Check4));
  items_.setNumber(151, checkValue(Check3));
}

// Takes a fresh snapshot of the controls on each call; runOutput takes it once and passes the same
// copy to every generator.
DocumentChoices MainWindow::documentChoices() const {
  DocumentChoices c;
  c.chk1 = ticked(Chk1);
  c.chk5 = ticked(Chk5);
  c.chk6 = ticked(Chk6);
  c.chk61 = ticked(Chk61);
  for (size_t i = 0; i < Chk2k.size(); ++i) c.chk2k[i] = ticked(Chk2k[i]);
  c.cmb1 = Cmb1->currentIndex();
  c.cmb2 = Cmb2->currentIndex();
  c.chk2 = ticked(chk2);
  c.chk3 = ticked(Chk3);
  c.chk4 = ticked(Chk4);
  c.chk8 = ticked(Chk8);
  c.chk7 = ticked(Chk7);
  c.chk9 = ticked(Chk9);
  c.chk10 = ticked(Chk10);
  c.chk11 = ticked(Chk11);
  c.chk12 = ticked(Chk12);
  c.check2 = ticked(Check2);
  // The witness date is the combo's shown text, not its index.
  c.witnessDate = TICMB->currentText().toStdString();
  for (size_t i = 0; i < Chktsk.size(); ++i) c.chktsk[i] = ticked(Chktsk[i]);
  c.check3 = ticked(Check3);
  c.check4 = ticked(Check4);
  c.chkFDU = ticked(ChkFDU);
  // Taken from Text2's current text rather than item 101, so edits not yet stored still count.
  c.municipality = Text2->text().toStdString();
  return c;
}

}  // namespace zamru::shell
