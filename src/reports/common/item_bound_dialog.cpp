/*
 * Binds each added control to one settings item. The add calls only record a control and its item.
 * finish then adds the buttons and fills every recorded control, so it must come after all the add
 * calls. OK stores each control back into its item before accepting, and Cancel rejects without
 * storing.
 */
#include "reports/common/item_bound_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/settings_items.h"
#include "qtsupport/named_controls.h"

namespace zamru::reports {

using qt::named;

ItemBoundDialog::ItemBoundDialog(SettingsItems& items, const QString& name, const QString& title, QWidget* parent)
    : QDialog(parent), items_(items), form_(new QFormLayout), checks_(new QVBoxLayout) {
  setObjectName(name);
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form_);
  layout->addLayout(checks_);
}

QLineEdit* ItemBoundDialog::addText(const char* name, const QString& caption, int item, const QString& note) {
  auto* edit = named(new QLineEdit, name);
  // Names and titles of about twenty characters (a mayor's name with his title) are seen whole.
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(20, QChar(0x3000))));
  if (note.isEmpty()) {
    form_->addRow(caption, edit);
  } else {
    auto* row = new QHBoxLayout;
    row->addWidget(edit, 1);
    row->addWidget(new QLabel(note));
    form_->addRow(caption, row);
  }
  texts_.emplace_back(edit, item);
  return edit;
}

QCheckBox* ItemBoundDialog::addCheck(const char* name, const QString& caption, int item) {
  auto* box = named(new QCheckBox(caption), name);
  checks_->addWidget(box);
  boxes_.emplace_back(box, item);
  return box;
}

QComboBox* ItemBoundDialog::addChoice(const char* name, const QString& caption, int item, const QStringList& entries) {
  auto* list = named(new QComboBox, name);
  list->addItems(entries);
  form_->addRow(caption, list);
  lists_.emplace_back(list, item);
  return list;
}

void ItemBoundDialog::finish() {
  OKButton = named(new QPushButton(QStringLiteral("OK")), "OKButton");
  CancelButton = named(new QPushButton(QStringLiteral("キャンセル")), "CancelButton");
  OKButton->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);
  // This relies on the dialog's layout being the QVBoxLayout made in the constructor.
  static_cast<QVBoxLayout*>(layout())->addLayout(buttons);

  for (auto [edit, item] : texts_) edit->setText(QString::fromStdString(items_.text(item)));
  for (auto [box, item] : boxes_) box->setChecked(items_.integer(item) == 1);
  for (auto [list, item] : lists_) {
    const int index = items_.integer(item);
    // A negative or too-large item selects entry 0.
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : 0);
  }
  connect(OKButton, &QPushButton::clicked, this, [this] {
    storeItems();
    accept();
  });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ItemBoundDialog::storeItems() {
  for (auto [edit, item] : texts_) items_.setText(item, edit->text().toStdString());
  // A check box is stored as 1 or 0, which is the value addCheck reads back as ticked.
  for (auto [box, item] : boxes_) items_.setNumber(item, box->isChecked() ? 1 : 0);
  // The list stores its current index, so the entry order of addChoice fixes each stored value.
  for (auto [list, item] : lists_) items_.setNumber(item, list->currentIndex());
}

}  // namespace zamru::reports
