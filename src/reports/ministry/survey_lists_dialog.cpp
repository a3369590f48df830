/*
 * Builds the ministry options dialog from three group boxes: list, land record and boundary
 * confirmation. The dialog fills its controls from the settings items when it is built. OK writes
 * every control back to its item before accepting, and Cancel rejects without storing anything.
 */
#include "reports/ministry/survey_lists_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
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

// Text1(0) to Text1(5) and the items they keep.
constexpr int kTextItems[6] = {4, 5, 6, 7, 8, 11};

// A stored index outside the combo's entries selects the first entry. For example, item 13 holding
// 9 shows "1:旧書式".
void selectIndex(QComboBox* combo, int index) { combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0); }

}  // namespace

DialogK1::DialogK1(SettingsItems& items, QWidget* parent) : QDialog(parent), items_(items) {
  setObjectName(QStringLiteral("DialogK1"));
  setWindowTitle(QStringLiteral("詳細設定（国交省）"));

  // The object names run "Text1_0" to "Text1_5".
  for (int i = 0; i < 6; ++i) Text1[i] = named(new QLineEdit, QStringLiteral("Text1_%1").arg(i));
  Text2 = named(new QLineEdit, QStringLiteral("Text2"));
  Text2->setMaximumWidth(40);
  Cmb1 = named(new QComboBox, QStringLiteral("Cmb1"));
  // The five entries take indexes 0 to 4 in the order of kMinistryListSheets, and the stored
  // current index is what MinistryListLayout reads back.
  Cmb1->addItems({QStringLiteral("1:旧書式"), QStringLiteral("2:新書式"), QStringLiteral("3:特N-1"),
                  QStringLiteral("4:権利1"), QStringLiteral("5:特N-2")});
  Cmb2 = named(new QComboBox, QStringLiteral("Cmb2"));
  Cmb2->addItems({QStringLiteral("1:A3"), QStringLiteral("2:A4"), QStringLiteral("3:11-2")});
  Check4 = named(new QCheckBox(QStringLiteral("所有者毎にシートを分ける。")), QStringLiteral("Check4"));
  Check1 = named(new QCheckBox(QStringLiteral("所有者欄は鉛筆で記入する。")), QStringLiteral("Check1"));

  auto* list = named(new QGroupBox(QStringLiteral("一覧表")), QStringLiteral("Frame1"));
  auto* listGrid = new QGridLayout(list);
  listGrid->addWidget(new QLabel(QStringLiteral("出力書式")), 0, 0);
  listGrid->addWidget(Cmb1, 0, 1, 1, 2);
  listGrid->addWidget(new QLabel(QStringLiteral("法 務 局")), 1, 0);
  listGrid->addWidget(Text1[0], 1, 1, 1, 2);
  listGrid->addWidget(new QLabel(QStringLiteral("備考欄出力　")), 2, 0);
  listGrid->addWidget(Text2, 2, 1);
  // The values the remarks box takes, beside their meanings.
  auto* remarks = new QHBoxLayout;
  remarks->addWidget(new QLabel(QStringLiteral("0\n1\n2")));
  remarks->addWidget(new QLabel(QStringLiteral("；無\n；乙区\n；備考")));
  remarks->addStretch();
  listGrid->addLayout(remarks, 2, 2);
  listGrid->addWidget(new QLabel(QStringLiteral("※調査年月日・者は土地調査表の設定を参照")), 3, 0, 1, 3);

  auto* record = named(new QGroupBox(QStringLiteral("土地調書")), QStringLiteral("Frame2"));
  auto* recordGrid = new QGridLayout(record);
  recordGrid->addWidget(new QLabel(QStringLiteral("出力書式")), 0, 0);
  recordGrid->addWidget(Cmb2, 0, 1);
  // Row k+1 labels Text1[fields[k]], so 事務所名 is Text1[1] and 事務所長名 is Text1[5].
  const char* const labels[] = {"事務所名", "工 事 名", "調査責任者", "事務所長名"};
  const int fields[] = {1, 2, 3, 5};
  for (int k = 0; k < 4; ++k) {
    recordGrid->addWidget(new QLabel(QString::fromUtf8(labels[k])), k + 1, 0);
    recordGrid->addWidget(Text1[fields[k]], k + 1, 1);
  }
  recordGrid->addWidget(Check4, 5, 0, 1, 2);
  recordGrid->addWidget(Check1, 6, 0, 1, 2);

  auto* confirmation = named(new QGroupBox(QStringLiteral("境界立会確認書")), QStringLiteral("Frame3"));
  auto* confirmationGrid = new QGridLayout(confirmation);
  confirmationGrid->addWidget(new QLabel(QStringLiteral("用地測量名")), 0, 0);
  confirmationGrid->addWidget(Text1[4], 0, 1);

  OKButton = named(new QPushButton(QStringLiteral("OK")), QStringLiteral("OKButton"));
  CancelButton = named(new QPushButton(QStringLiteral("キャンセル")), QStringLiteral("CancelButton"));
  OKButton->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list);
  layout->addWidget(record);
  layout->addWidget(confirmation);
  layout->addLayout(buttons);
  setMinimumWidth(420);

  loadItems();
  // Storing happens before accept, so the items already hold the new values when the dialog
  // returns.
  connect(OKButton, &QPushButton::clicked, this, [this] {
    storeItems();
    accept();
  });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void DialogK1::loadItems() {
  for (int i = 0; i < 6; ++i) Text1[i]->setText(QString::fromStdString(items_.text(kTextItems[i])));
  // Item 10 is kept as text here; the labels beside the box give its values as 0, 1 or 2.
  Text2->setText(QString::fromStdString(items_.text(10)));
  Check4->setChecked(items_.integer(12) == 1);
  Check1->setChecked(items_.integer(76) == 1);
  selectIndex(Cmb1, items_.integer(13));
  selectIndex(Cmb2, items_.integer(9));
}

void DialogK1::storeItems() {
  for (int i = 0; i < 6; ++i) items_.setText(kTextItems[i], Text1[i]->text().toStdString());
  items_.setText(10, Text2->text().toStdString());
  items_.setNumber(12, Check4->isChecked() ? 1 : 0);
  items_.setNumber(76, Check1->isChecked() ? 1 : 0);
  // The combo indexes are stored 0-based, and loadItems selects them back through selectIndex.
  items_.setNumber(13, Cmb1->currentIndex());
  items_.setNumber(9, Cmb2->currentIndex());
}

}  // namespace zamru::reports
