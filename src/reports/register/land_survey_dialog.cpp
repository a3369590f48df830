/*
 * Builds the 土地調査表詳細設定 dialog over SettingsItems. The constructor creates the named controls, lays
 * them out and calls loadItems to fill them from the items. Only after that does it connect the
 * combo and the buttons, so loadItems must call enableForLayout itself. OK runs storeItems and
 * then accept, and Cancel only rejects. Loading and storing both walk kBoxes, so each check box
 * reads and writes the same item, stored as 1 or 0.
 */
#include "reports/register/land_survey_dialog.h"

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

// The captions are UTF-8 literals and the names are ASCII, so each is converted with the matching
// QString factory before qt::box.
QCheckBox* box(const char* name, const char* caption) {
  return qt::box(QString::fromLatin1(name), QString::fromUtf8(caption));
}

// The check boxes and the items they keep.
struct BoxItem {
  // A pointer to member, so one constant table serves any Dialog1; (this->*b.box) picks the box of
  // the current dialog.
  QCheckBox* Dialog1::*box;
  int item;
};
// A check box with no entry here is neither loaded nor stored. The table order need not match the
// screen order, and Check2 comes first with item 38.
constexpr BoxItem kBoxes[] = {{&Dialog1::Check2, 38},  {&Dialog1::Check1, 47},  {&Dialog1::Check4, 100},
                              {&Dialog1::Check5, 111}, {&Dialog1::Check6, 121}, {&Dialog1::Check7, 122},
                              {&Dialog1::Check8, 123}, {&Dialog1::Check9, 126}};

}  // namespace

Dialog1::Dialog1(SettingsItems& items, QWidget* parent) : QDialog(parent), items_(items) {
  setObjectName(QStringLiteral("Dialog1"));
  setWindowTitle(QStringLiteral("土地調査表詳細設定"));

  Text1 = named(new QLineEdit, QStringLiteral("Text1"));
  Text2 = named(new QLineEdit, QStringLiteral("Text2"));
  Cmb1 = named(new QComboBox, QStringLiteral("Cmb1"));
  Cmb1->addItems({QStringLiteral("1:国交省"), QStringLiteral("2:埼玉県"), QStringLiteral("3:特N-1")});
  Check1 = box("Check1", "整理番号を出力する。");
  Check2 = box("Check2", "法人・商業登記簿欄に現住所等すべてを出力する。");
  Check4 = box("Check4", "符号欄をハイフン（-）付きで出力する。");
  Check5 = box("Check5", "差引地積を地積測量図面積として出力する。");
  Check6 = box("Check6", "符号欄で符号（数字）を非表示にする。");
  Check7 = box("Check7", "備考を出力する。");
  Check8 = box("Check8", "分割の部の地積は入力通りで出力する。");
  Check9 = box("Check9", "現況調査欄は空欄とする。");

  auto* top = new QGridLayout;
  top->addWidget(new QLabel(QStringLiteral("調査表の種類")), 0, 0);
  top->addWidget(Cmb1, 0, 1);
  top->addWidget(new QLabel(QStringLiteral("表題(2以外）")), 1, 0);
  top->addWidget(Text2, 1, 1);
  top->addWidget(new QLabel(QStringLiteral("振り直し開始番号：")), 2, 0);
  top->addWidget(Text1, 2, 1);

  auto* surveys = new QGridLayout;
  surveys->addWidget(new QLabel(QStringLiteral("調査年月日")), 0, 1);
  surveys->addWidget(new QLabel(QStringLiteral("調   査   者")), 0, 2);
  // Row 0 holds the column headings, so entry i goes in grid row i+1, and its objectNames count
  // from 1 (TX1_1 to TX1_4).
  for (int i = 0; i < 4; ++i) {
    TX1[i] = named(new QLineEdit, QStringLiteral("TX1_%1").arg(i + 1));
    TX2[i] = named(new QLineEdit, QStringLiteral("TX2_%1").arg(i + 1));
    surveys->addWidget(new QLabel(QString::number(i + 1)), i + 1, 0);
    surveys->addWidget(TX1[i], i + 1, 1);
    surveys->addWidget(TX2[i], i + 1, 2);
  }
  // Only the surveyor column takes the extra width when the dialog grows.
  surveys->setColumnStretch(2, 2);
  // A surveyor is written as the office and the person ("株式会社　山田測量設計事務所　山田　太郎"):
  // the whole of such a name stays in view while it is typed and checked.
  for (QLineEdit* surveyor : TX2)
    surveyor->setMinimumWidth(surveyor->fontMetrics().horizontalAdvance(QString::fromUtf8(kLongSurveyor)) +
                              surveyor->fontMetrics().averageCharWidth() * 2 + 8);

  // The two radio buttons share this group box as parent, which makes them exclusive of each
  // other.
  auto* frame = named(new QGroupBox(QStringLiteral("備考欄")), QStringLiteral("Frame1"));
  auto* frameRow = new QHBoxLayout(frame);
  Opt1[0] = named(new QRadioButton(QStringLiteral("「止番」と表示する。")), QStringLiteral("Opt1_0"));
  Opt1[1] = named(new QRadioButton(QStringLiteral("「最終支号」と表示する。")), QStringLiteral("Opt1_1"));
  frameRow->addWidget(Opt1[0]);
  frameRow->addWidget(Opt1[1]);

  OKButton = named(new QPushButton(QStringLiteral("OK")), QStringLiteral("OKButton"));
  CancelButton = named(new QPushButton(QStringLiteral("キャンセル")), QStringLiteral("CancelButton"));
  OKButton->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(surveys);
  // The screen order here is separate from kBoxes, which decides which item each box keeps.
  for (QCheckBox* b : {Check1, Check2, Check4, Check5, Check6, Check7, Check8, Check9}) layout->addWidget(b);
  layout->addWidget(frame);
  layout->addLayout(buttons);

  // This runs before any connect, so setting Cmb1's index here triggers no enableForLayout through
  // the signal.
  loadItems();
  connect(Cmb1, &QComboBox::currentIndexChanged, this, &Dialog1::enableForLayout);
  // The items are stored before accept, so they are current by the time the caller's exec returns.
  connect(OKButton, &QPushButton::clicked, this, [this] {
    storeItems();
    accept();
  });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void Dialog1::loadItems() {
  Text1->setText(QString::fromStdString(items_.text(37)));
  Text2->setText(QString::fromStdString(items_.text(124)));
  for (int i = 0; i < 4; ++i) {
    TX1[i]->setText(QString::fromStdString(items_.text(39 + i)));
    TX2[i]->setText(QString::fromStdString(items_.text(43 + i)));
  }
  // Only an item value of exactly 1 checks a box. Any other value, such as 2 or -1, leaves it
  // unchecked, and a later store turns it into 0.
  for (const BoxItem& b : kBoxes) (this->*b.box)->setChecked(items_.integer(b.item) == 1);
  // Item 48 equal to 1 selects Opt1[1] and any other value selects Opt1[0], so exactly one radio
  // button starts checked.
  Opt1[items_.integer(48) == 1 ? 1 : 0]->setChecked(true);
  const int layout = items_.integer(49);
  // With three entries the valid indexes are 0 to 2. An item value of 5 or -1 falls back to index
  // 0.
  Cmb1->setCurrentIndex(layout >= 0 && layout < Cmb1->count() ? layout : 0);
  // An explicit call is needed: the signal is not yet connected, and setCurrentIndex emits nothing
  // anyway when the index is already 0.
  enableForLayout(Cmb1->currentIndex());
}

// Every control is written back, changed or not.
void Dialog1::storeItems() {
  items_.setText(37, Text1->text().toStdString());
  items_.setText(124, Text2->text().toStdString());
  for (int i = 0; i < 4; ++i) {
    items_.setText(39 + i, TX1[i]->text().toStdString());
    items_.setText(43 + i, TX2[i]->text().toStdString());
  }
  for (const BoxItem& b : kBoxes) items_.setNumber(b.item, (this->*b.box)->isChecked() ? 1 : 0);
  items_.setNumber(48, Opt1[1]->isChecked() ? 1 : 0);
  // The list index is stored as is: 0, 1 or 2.
  items_.setNumber(49, Cmb1->currentIndex());
}

void Dialog1::enableForLayout(int index) {
  // Check1 and Check2 stay enabled. A disabled box keeps its check state, and storeItems still
  // writes it.
  for (QCheckBox* b : {Check4, Check5, Check6, Check7, Check8, Check9}) b->setEnabled(index != 1);
}

}  // namespace zamru::reports
