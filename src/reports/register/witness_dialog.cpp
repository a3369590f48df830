/*
 * Builds the 立会名簿詳細設定 dialog: five kind radio buttons, a title, editable date and time lists
 * filled from the site's KeyLists, and four check boxes. The constructor builds the controls and
 * then fills them with loadItems. OK runs storeItems and then accept, and Cancel rejects without
 * storing. kBoxes ties each check box to its item, so loading and storing stay in step.
 */
#include "reports/register/witness_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "qtsupport/named_controls.h"
#include "settings/settings_items.h"

namespace zamru::reports {

namespace {

using qt::named;

// Index i is the kind number kept in item 79, so the order here must match what the item values
// mean. The five entries match the five Opt2 buttons.
constexpr const char* kKinds[] = {"A4横書き", "A4縦書き", "特殊1（さいたま市）", "区域線（A4横）", "立会チェックリスト"};

// An editable list: an empty first entry (no limit), then the site's texts.
QComboBox* textList(const char* name, const KeyList& texts) {
  auto* combo = named(new QComboBox, QString::fromLatin1(name));
  combo->setEditable(true);
  // Index 0 is the empty entry, so the site's texts start at combo index 1.
  combo->addItem(QString());
  // The KeyList is read from index 1 through count; an empty list leaves only the empty entry.
  for (int i = 1; i <= texts.count(); ++i) combo->addItem(QString::fromStdString(texts[i]));
  return combo;
}

struct BoxItem {
  QCheckBox* Dialog5::*box;
  int item;
};
// Chk1 and chk2 keep items 83 and 84, and Check2 and Check1 keep 108 and 109.
constexpr BoxItem kBoxes[] = {
    {&Dialog5::Chk1, 83}, {&Dialog5::chk2, 84}, {&Dialog5::Check2, 108}, {&Dialog5::Check1, 109}};

}  // namespace

Dialog5::Dialog5(SettingsItems& items, const KeyList& witnessDates, const KeyList& witnessTimes, QWidget* parent)
    : QDialog(parent), items_(items) {
  setObjectName(QStringLiteral("Dialog5"));
  setWindowTitle(QStringLiteral("立会名簿詳細設定"));

  auto* kinds = named(new QGroupBox(QStringLiteral("種類")), QStringLiteral("Frame1"));
  auto* kindColumn = new QVBoxLayout(kinds);
  // All five buttons share the kinds group box as parent, so checking one unchecks the others.
  for (int i = 0; i < 5; ++i) {
    Opt2[i] = named(new QRadioButton(QString::fromUtf8(kKinds[i])), QStringLiteral("Opt2_%1").arg(i));
    kindColumn->addWidget(Opt2[i]);
  }
  Check1 = qt::box(QStringLiteral("Check1"), QStringLiteral("横→縦"));
  Check2 = qt::box(QStringLiteral("Check2"), QStringLiteral("字も含める"));

  Text1 = named(new QLineEdit, QStringLiteral("Text1"));
  Cmb1 = textList("Cmb1", witnessDates);
  Cmb2 = textList("Cmb2", witnessTimes);
  Chk1 = qt::box(QStringLiteral("Chk1"), QStringLiteral("年月日とする"));
  chk2 = qt::box(QStringLiteral("chk2"), QStringLiteral("時間とする"));

  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(QStringLiteral("表題")), 0, 0);
  fields->addWidget(Text1, 0, 1, 1, 2);
  fields->addWidget(new QLabel(QStringLiteral("立会日")), 1, 0);
  fields->addWidget(Cmb1, 1, 1);
  fields->addWidget(Chk1, 1, 2);
  fields->addWidget(new QLabel(QStringLiteral("立会時間")), 2, 0);
  fields->addWidget(Cmb2, 2, 1);
  fields->addWidget(chk2, 2, 2);
  fields->addWidget(Check1, 3, 1);
  fields->addWidget(Check2, 4, 1);
  // The combo column takes the extra width; the check boxes beside it keep their size.
  fields->setColumnStretch(1, 1);

  OKButton = named(new QPushButton(QStringLiteral("OK")), QStringLiteral("OKButton"));
  CancelButton = named(new QPushButton(QStringLiteral("キャンセル")), QStringLiteral("CancelButton"));
  OKButton->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);

  auto* body = new QHBoxLayout;
  body->addWidget(kinds);
  // Stretch factor 1 lets the field grid, not the kind group, take the dialog's extra width.
  body->addLayout(fields, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addLayout(buttons);

  loadItems();
  connect(OKButton, &QPushButton::clicked, this, [this] {
    storeItems();
    accept();
  });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void Dialog5::loadItems() {
  const int kind = items_.integer(79);
  // A stored kind outside 0 to 4, such as 7 or -1, selects kind 0.
  Opt2[kind >= 0 && kind <= 4 ? kind : 0]->setChecked(true);
  Text1->setText(QString::fromStdString(items_.text(80)));
  // The combos are editable, so a stored text that is not in the list is still shown as typed.
  Cmb1->setCurrentText(QString::fromStdString(items_.text(81)));
  Cmb2->setCurrentText(QString::fromStdString(items_.text(82)));
  for (const BoxItem& b : kBoxes) (this->*b.box)->setChecked(items_.integer(b.item) == 1);
}

void Dialog5::storeItems() {
  // If no button is checked, item 79 keeps its old value. loadItems always checks one.
  for (int i = 0; i < 5; ++i)
    if (Opt2[i]->isChecked()) items_.setNumber(79, i);
  items_.setText(80, Text1->text().toStdString());
  // The text itself is stored, not the list index, so a typed entry is kept as well.
  items_.setText(81, Cmb1->currentText().toStdString());
  items_.setText(82, Cmb2->currentText().toStdString());
  for (const BoxItem& b : kBoxes) items_.setNumber(b.item, (this->*b.box)->isChecked() ? 1 : 0);
}

}  // namespace zamru::reports
