/*
 * Builds the rights-holder options dialog and ties each control to a numbered settings item: two
 * tables pair the five line edits and three check boxes with their items, and the combo box goes
 * to item 128. The constructor lays out the controls and fills them from the items with loadItems.
 * It connects OK to storeItems followed by accept, so the items change only when the dialog is
 * accepted. Loading and storing walk the same tables, so a control keeps the same item in both
 * directions.
 */
#include "reports/witness/rights_holders_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/settings_items.h"
#include "qtsupport/named_controls.h"

namespace zamru::reports {

using qt::named;

namespace {

// Pairs a line edit, reached through a pointer to member so that one table serves any Dialog7,
// with the item its text is loaded from and stored to.
struct TextItem {
  QLineEdit* Dialog7::*edit;
  int item;
};
// Text3 is item 96, the marker that IsRightsHolder looks for in the rights column; Text5 is item
// 99, the old consent list's footer.
constexpr TextItem kTexts[] = {{&Dialog7::Text1, 92}, {&Dialog7::Text2, 93}, {&Dialog7::Text3, 96},
                               {&Dialog7::Text4, 127}, {&Dialog7::Text5, 99}};

struct BoxItem {
  QCheckBox* Dialog7::*box;
  int item;
};
// Each of these items counts as ticked only when its integer value is exactly 1, and it is stored
// back as 1 or 0.
constexpr BoxItem kBoxes[] = {{&Dialog7::Check1, 94}, {&Dialog7::Check2, 95}, {&Dialog7::Check3, 97}};

}  // namespace

Dialog7::Dialog7(SettingsItems& items, QWidget* parent) : QDialog(parent), items_(items) {
  setObjectName(QStringLiteral("Dialog7"));
  setWindowTitle(QStringLiteral("権利者調書詳細設定"));

  // The controls are created without a parent and get one when the layouts below are installed on
  // the dialog.
  Text1 = named(new QLineEdit, "Text1");
  // The placeholder is only a hint shown while the field is empty; it is never stored into item
  // 92.
  Text1->setPlaceholderText(QStringLiteral("2024/10/1"));
  Text2 = named(new QLineEdit, "Text2");
  Text3 = named(new QLineEdit, "Text3");
  Text4 = named(new QLineEdit, "Text4");
  Text5 = named(new QLineEdit, "Text5");
  Check1 = named(new QCheckBox(QStringLiteral("住所と本籍を共に出力する。")), "Check1");
  Check2 = named(new QCheckBox(QStringLiteral("整理番号を印字する。")), "Check2");
  Check3 = named(new QCheckBox(QStringLiteral("旧権利者調査票で出力する。（A4横)")), "Check3");
  Cmb1 = named(new QComboBox, "Cmb1");
  // The combo index is the value kept in item 128: 0 for 標準, 1 for N-1.
  Cmb1->addItems({QStringLiteral("0:標準"), QStringLiteral("1:N-1")});

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("調査年月日"), Text1);
  form->addRow(QStringLiteral("調査者氏名"), Text2);
  form->addRow(QStringLiteral("出力判断文字（権利欄）"), Text3);
  form->addRow(QStringLiteral("様式"), Text4);
  form->addRow(QStringLiteral("一覧種別"), Cmb1);

  auto* footer = new QGroupBox(QStringLiteral("同意書一覧表（旧書式）のフッター"));
  auto* footerRow = new QVBoxLayout(footer);
  footerRow->addWidget(Text5);

  OKButton = named(new QPushButton(QStringLiteral("OK")), "OKButton");
  CancelButton = named(new QPushButton(QStringLiteral("キャンセル")), "CancelButton");
  OKButton->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  for (QCheckBox* b : {Check1, Check2, Check3}) layout->addWidget(b);
  layout->addWidget(footer);
  layout->addLayout(buttons);
  setMinimumWidth(420);

  loadItems();
  connect(OKButton, &QPushButton::clicked, this, [this] {
    // The items are stored before accept, so a caller that checks exec()'s result already sees
    // them; Cancel only rejects and leaves them unchanged.
    storeItems();
    accept();
  });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void Dialog7::loadItems() {
  for (const TextItem& t : kTexts) (this->*t.edit)->setText(QString::fromStdString(items_.text(t.item)));
  for (const BoxItem& b : kBoxes) (this->*b.box)->setChecked(items_.integer(b.item) == 1);
  // Only exactly 1 selects N-1; an empty item, a text or any other number shows 標準. For example, a
  // stored 2 shows index 0 and is written back as 0 on OK.
  const int kind = items_.integer(128);
  Cmb1->setCurrentIndex(kind == 1 ? 1 : 0);
}

void Dialog7::storeItems() {
  for (const TextItem& t : kTexts) items_.setText(t.item, (this->*t.edit)->text().toStdString());
  for (const BoxItem& b : kBoxes) items_.setNumber(b.item, (this->*b.box)->isChecked() ? 1 : 0);
  items_.setNumber(128, Cmb1->currentIndex());
}

}  // namespace zamru::reports
