/*
 * Builds the options dialog in code and lays out four groups of controls vertically. The
 * constructor loads the controls from settings items 150, 160, 152 and 165. storeItems writes them
 * back only when OK is clicked, and it does so before accept(). Cancel rejects without touching
 * the items.
 */
#include "reports/cadastral/cadastral_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "settings/settings_items.h"
#include "qtsupport/named_controls.h"

namespace zamru::reports {

using qt::named;

DialogT1::DialogT1(SettingsItems& items, QWidget* parent) : QDialog(parent), items_(items) {
  setObjectName(QStringLiteral("DialogT1"));
  setWindowTitle(QStringLiteral("地籍詳細設定"));

  auto* kind = new QGroupBox(QStringLiteral("出力種別"));
  auto* kindRow = new QHBoxLayout(kind);
  // Both radio buttons become children of the same group box, so Qt's auto-exclusivity makes them
  // a single choice.
  Option1 = named(new QRadioButton(QStringLiteral("調査前")), "Option1");
  Option2 = named(new QRadioButton(QStringLiteral("調査後")), "Option2");
  kindRow->addWidget(Option1);
  kindRow->addWidget(Option2);
  kindRow->addStretch();

  auto* letter = new QGroupBox(QStringLiteral("閲覧確認書"));
  auto* letterRow = new QHBoxLayout(letter);
  Text1 = named(new QLineEdit, "Text1");
  letterRow->addWidget(new QLabel(QStringLiteral("市長名")));
  letterRow->addWidget(Text1, 1);

  auto* taxRow = new QHBoxLayout;
  Text2 = named(new QLineEdit, "Text2");
  // Item 152 is a row number kept as text; per the label, 0 means no row and the column is always
  // B.
  Text2->setMaximumWidth(60);
  taxRow->addWidget(new QLabel(QStringLiteral("調査票課税地目出力行（0は無）列はB固定")));
  taxRow->addWidget(Text2);
  taxRow->addStretch();

  auto* ledger = new QGroupBox(QStringLiteral("一筆調査名寄帳"));
  auto* ledgerRow = new QHBoxLayout(ledger);
  Check1 = named(new QCheckBox(QStringLiteral("共有者も含めて名寄する。")), "Check1");
  ledgerRow->addWidget(Check1);

  OKButton = named(new QPushButton(QStringLiteral("OK")), "OKButton");
  CancelButton = named(new QPushButton(QStringLiteral("キャンセル")), "CancelButton");
  OKButton->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(kind);
  layout->addWidget(letter);
  layout->addLayout(taxRow);
  layout->addWidget(ledger);
  layout->addLayout(buttons);

  (items_.integer(150) == 1 ? Option2 : Option1)->setChecked(true);
  Text1->setText(QString::fromStdString(items_.text(160)));
  Text2->setText(QString::fromStdString(items_.text(152)));
  // Only a stored 1 ticks the box, just as only 150 = 1 selects 調査後 above; any other number shows
  // the default state.
  Check1->setChecked(items_.integer(165) == 1);

  // The items are stored before accept(), so a caller reading them after exec() returns Accepted
  // sees the new values.
  connect(OKButton, &QPushButton::clicked, this, [this] {
    storeItems();
    accept();
  });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void DialogT1::storeItems() {
  // Always writes 1 or 0, so an odd stored value such as 2 becomes 0 once OK is pressed.
  items_.setNumber(150, Option2->isChecked() ? 1 : 0);
  items_.setText(160, Text1->text().toStdString());
  items_.setText(152, Text2->text().toStdString());
  items_.setNumber(165, Check1->isChecked() ? 1 : 0);
}

}  // namespace zamru::reports
