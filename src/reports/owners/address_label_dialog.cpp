/*
 * Builds the owner selection window for address labels. The grid SS1 holds one row per person, the
 * buttons change which rows are selected, and 宛名出力 turns the selected rows into a DocumentChoices
 * for WriteAddressLabels. The two check boxes and the layout combo are restored from the settings
 * items on opening and written back only by Cancel; an output writes back only the layout. The
 * dialog's QtHost is the host of its ExcelContext, so the messages and progress of a run appear in
 * this window's status panels.
 */
#include "reports/owners/address_label_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/site.h"
#include "qtsupport/dialog_parts.h"
#include "reports/owners/address_labels.h"
#include "reports/owners/owner_selection.h"
#include "settings/settings_items.h"
#include "qtsupport/named_controls.h"

namespace zamru::reports {

using qt::named;

namespace {

// Settings item numbers: 14 and 15 hold the states of Check1 and Check2 as 0 or 1, and 131 holds
// the label layout, which is also the index of Cmb2.
constexpr int kItemCheck1 = 14, kItemCheck2 = 15, kItemLayout = 131;
// Columns of site.persons shown in the grid: the name, and the classification that 指定選択 matches
// against.
constexpr int kColName = 1, kColClass = 10;

QString q(const std::string& s) { return QString::fromStdString(s); }

const QString kPrompt = QStringLiteral("出力所有者をｸﾘｯｸ(+Ctrl・+Shift可)");

}  // namespace

// host_ is initialised before excel_ because the context is built on it, and the header declares
// the members in that order.
PSNDialog::PSNDialog(const Site& site, SettingsItems& items, QWidget* parent, qt::MessagePresenter presenter,
                     qt::DocumentOpener opener)
    : QDialog(parent),
      site_(site),
      items_(items),
      host_(this, std::move(presenter), std::move(opener)),
      excel_(host_, site.siteFolder) {
  setObjectName(QStringLiteral("PSNDialog"));
  setWindowTitle(QStringLiteral("所有者出力選択"));

  SS1 = qt::makeRowGrid(this, QStringLiteral("SS1"), {QStringLiteral("氏名"), QStringLiteral("区分")});
  // Grid row r shows person r + 1, so a row index plus one is a person number throughout this
  // file.
  SS1->setRowCount(site.personCount);
  for (int p = 1; p <= site.personCount; ++p) {
    SS1->setItem(p - 1, 0, new QTableWidgetItem(q(site.persons(p, kColName).asText())));
    SS1->setItem(p - 1, 1, new QTableWidgetItem(q(site.persons(p, kColClass).asText())));
  }
  SS1->setColumnWidth(0, 180);

  Command1 = named(new QPushButton(QStringLiteral("全選択")), "Command1");
  Command2 = named(new QPushButton(QStringLiteral("指定選択")), "Command2");
  Command3 = named(new QPushButton(QStringLiteral("全解除")), "Command3");
  Command4 = named(new QPushButton(QStringLiteral("実行")), "Command4");
  Text1 = named(new QLineEdit, "Text1");
  Cmb1 = named(new QComboBox, "Cmb1");
  // Dates are 1-based, and no more than Site::kWitnessCapacity are offered even when more are
  // stored.
  for (int i = 1; i <= site.witnessDates.count() && i <= Site::kWitnessCapacity; ++i) Cmb1->addItem(q(site.witnessDates[i]));
  // At first no date is chosen. Until one is, 実行 does nothing, and an output carries an empty
  // witness date, which leaves out the date heading.
  Cmb1->setCurrentIndex(-1);
  Check2 = named(new QCheckBox(QStringLiteral("共有者も選択する。")), "Check2");
  Check1 = named(new QCheckBox(QStringLiteral("会社等の場合は「御中」で出力する。（様）")), "Check1");
  Cmb2 = named(new QComboBox, "Cmb2");
  Cmb2->addItems({QStringLiteral("宛名12"), QStringLiteral("宛名14")});
  // Only a stored 1 selects 宛名14; every other value shows 宛名12.
  Cmb2->setCurrentIndex(items.integer(kItemLayout) == 1 ? 1 : 0);
  Check1->setChecked(items.integer(kItemCheck1) == 1);
  Check2->setChecked(items.integer(kItemCheck2) == 1);
  OKButton = named(new QPushButton(QStringLiteral("宛名出力")), "OKButton");
  CancelButton = named(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ")), "CancelButton");
  // Auto-default is off on the other buttons, so Enter in Text1 or the grid triggers only 宛名出力.
  for (auto* b : {Command1, Command2, Command3, Command4, CancelButton}) b->setAutoDefault(false);
  OKButton->setDefault(true);

  auto* bar = qt::makeStatusBar(this, QStringLiteral("StatusBar1"), statusPanels);
  host_.setPanels({statusPanels[0], statusPanels[1], nullptr});

  auto* selection = new QGridLayout;
  selection->addWidget(Command1, 0, 0);
  selection->addWidget(Command3, 0, 1);
  selection->addWidget(Text1, 1, 0);
  selection->addWidget(Command2, 1, 1);
  auto* witness = named(new QGroupBox(QStringLiteral("立会日で選択")), "Frame1");
  auto* witnessLayout = new QGridLayout(witness);
  witnessLayout->addWidget(new QLabel(QStringLiteral("立会日")), 0, 0);
  witnessLayout->addWidget(Cmb1, 0, 1);
  witnessLayout->addWidget(Command4, 0, 2);
  witnessLayout->addWidget(Check2, 1, 0, 1, 3);
  auto* layoutRow = new QHBoxLayout;
  layoutRow->addWidget(new QLabel(QStringLiteral("ラベル")));
  layoutRow->addWidget(Cmb2, 1);
  auto* side = new QVBoxLayout;
  side->addLayout(selection);
  side->addWidget(witness);
  side->addWidget(Check1);
  side->addLayout(layoutRow);
  side->addStretch(1);
  side->addWidget(OKButton);
  side->addWidget(CancelButton);
  auto* body = new QHBoxLayout;
  body->addWidget(SS1, 1);
  body->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addWidget(bar);
  resize(640, 480);

  if (site.personCount > 0) {
    statusPanels[0]->setText(kPrompt);
  } else {
    // With no persons, every selection and output control is disabled; Cancel, Text1, Check1 and
    // Cmb2 stay usable.
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Command3, Command4, OKButton, Cmb1, Check2})
      w->setEnabled(false);
  }

  connect(Command1, &QPushButton::clicked, this, &PSNDialog::selectAll);
  connect(Command2, &QPushButton::clicked, this, &PSNDialog::selectByClass);
  connect(Command3, &QPushButton::clicked, SS1, &QTableWidget::clearSelection);
  connect(Command4, &QPushButton::clicked, this, &PSNDialog::selectWitnessed);
  connect(OKButton, &QPushButton::clicked, this, &PSNDialog::produce);
  connect(CancelButton, &QPushButton::clicked, this, &PSNDialog::storeAndClose);
}

void PSNDialog::selectAll() { SS1->selectAll(); }

void PSNDialog::selectByClass() {
  // The typed classification is trimmed and must equal the grid text exactly. An empty entry
  // selects the persons whose classification is empty.
  const QString wanted = Text1->text().trimmed();
  // The earlier selection is dropped first, so the result holds only the matching rows.
  SS1->clearSelection();
  for (int r = 0; r < SS1->rowCount(); ++r)
    if (SS1->item(r, 1)->text() == wanted) qt::selectGridRow(SS1, r);
}

void PSNDialog::selectWitnessed() {
  if (Cmb1->currentText().isEmpty()) return;
  const auto owners = OwnersWitnessedOn(site_, Cmb1->currentText().toStdString(), Check2->isChecked());
  // When no owner was witnessed on the date, the earlier selection is left untouched.
  if (owners.empty()) return;
  SS1->clearSelection();
  long n = 0;
  for (int person : owners) {
    // Status panel 2 counts the rows selected so far, for example "3" after the third owner.
    host_.setStatus(2, std::to_string(++n));
    // OwnersWitnessedOn yields 1-based person numbers, so subtracting one gives the grid row.
    qt::selectGridRow(SS1, person - 1);
  }
}

void PSNDialog::produce() {
  // The layout is stored before the write because WriteAddressLabels reads the label sheet from
  // item 131 through LabelStockOf, not from the combo.
  items_.setNumber(kItemLayout, Cmb2->currentIndex());
  DocumentChoices window;
  std::vector<int> persons;
  // persons is always set, even when the selection is empty. LabelPersons then uses it as given,
  // so an empty selection produces no labels rather than labels for every person.
  for (int row : qt::selectedRows(SS1)) persons.push_back(row + 1);
  window.persons = std::move(persons);
  window.witnessDate = Cmb1->currentText().toStdString();
  window.labelCheck1 = Check1->isChecked();
  // The folder is taken from the site again at each output, not only at construction.
  excel_.setSiteFolder(site_.siteFolder);
  // The returned flag is dropped; a failure is reported through host_ by the write itself.
  host_.runJob(windowTitle(), [&] { WriteAddressLabels(excel_, site_, items_, window); });
}

void PSNDialog::storeAndClose() {
  // Only Cancel saves the check box states. Escape or the title bar's close button reject the
  // dialog without storing them.
  items_.setNumber(kItemCheck1, Check1->isChecked() ? 1 : 0);
  items_.setNumber(kItemCheck2, Check2->isChecked() ? 1 : 0);
  items_.setNumber(kItemLayout, Cmb2->currentIndex());
  reject();
}

}  // namespace zamru::reports
