/*
 * Builds the chart window. The grid SS10 lists only the persons that have an inheritance key, and
 * a template choice is saved into item 86 as soon as it is made. The output button hands the
 * selected persons to WriteInheritanceChart, with the dialog's QtHost as the engine's host. The
 * selection buttons act on the grid directly, and Cancel only closes the window.
 */
#include "reports/owners/inheritance_chart_dialog.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/site.h"
#include "qtsupport/dialog_parts.h"
#include "reports/owners/inheritance_chart.h"
#include "reports/owners/owner_selection.h"
#include "settings/settings_items.h"
#include "qtsupport/named_controls.h"

namespace zamru::reports {

using qt::named;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

const QString kPrompt = QStringLiteral("出力する所有者行をｸﾘｯｸ(+Ctrl・+Shift可)");
const QString kNoTemplateLabel = QStringLiteral("雛形が選択されてません。");

}  // namespace

SZKDialog::SZKDialog(const Site& site, SettingsItems& items, QWidget* parent, qt::FileChooser chooser,
                     qt::MessagePresenter presenter, qt::DocumentOpener opener)
    : QDialog(parent),
      site_(site),
      items_(items),
      chooser_(std::move(chooser)),
      host_(this, std::move(presenter), std::move(opener)),
      excel_(host_, site.siteFolder) {
  setObjectName(QStringLiteral("SZKDialog"));
  setWindowTitle(QStringLiteral("相続関係説明図"));

  // The third column holds the person number, because grid rows are not person numbers here.
  SS10 = qt::makeRowGrid(this, QStringLiteral("SS10"),
                         {QStringLiteral("氏名"), QStringLiteral("相続キー"), QStringLiteral("番号")});
  const std::vector<int> persons = PersonsWithInheritanceKey(site);
  SS10->setRowCount(static_cast<int>(persons.size()));
  for (int r = 0; r < static_cast<int>(persons.size()); ++r) {
    const int p = persons[static_cast<size_t>(r)];
    SS10->setItem(r, 0, new QTableWidgetItem(q(site.persons(p, 1).asText())));
    SS10->setItem(r, 1, new QTableWidgetItem(q(site.persons(p, Site::kColInheritanceKey).asText())));
    SS10->setItem(r, 2, new QTableWidgetItem(QString::number(p)));
  }
  SS10->setColumnWidth(0, 180);

  Label1 = named(new QLabel, "Label1");
  Label1->setWordWrap(true);
  const std::string chosen = items.text(kChartTemplate.item);
  Label1->setText(chosen.empty() ? kNoTemplateLabel : q(chosen));
  Command1 = named(new QPushButton(QStringLiteral("雛形選択")), "Command1");
  Command10 = named(new QPushButton(QStringLiteral("全選択")), "Command10");
  Command30 = named(new QPushButton(QStringLiteral("全解除")), "Command30");
  OKButton = named(new QPushButton(QStringLiteral("関係図出力")), "OKButton");
  CancelButton = named(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ")), "CancelButton");
  // Auto-default is off on the other buttons, so Enter triggers only 関係図出力.
  for (auto* b : {Command1, Command10, Command30, CancelButton}) b->setAutoDefault(false);
  OKButton->setDefault(true);

  auto* bar = qt::makeStatusBar(this, QStringLiteral("StatusBar1"), statusPanels);
  host_.setPanels({statusPanels[0], statusPanels[1], nullptr});

  auto* templateRow = new QHBoxLayout;
  templateRow->addWidget(Label1, 1);
  templateRow->addWidget(Command1);
  auto* side = new QVBoxLayout;
  side->addWidget(Command10);
  side->addWidget(Command30);
  side->addStretch(1);
  side->addWidget(OKButton);
  side->addWidget(CancelButton);
  auto* body = new QHBoxLayout;
  body->addWidget(SS10, 1);
  body->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(templateRow);
  layout->addLayout(body, 1);
  layout->addWidget(bar);
  resize(600, 440);

  if (!persons.empty()) {
    statusPanels[0]->setText(kPrompt);
  } else {
    // Without keyed persons, selection and output are disabled, but 雛形選択 stays enabled so a
    // template can still be chosen.
    for (QWidget* w : std::initializer_list<QWidget*>{Command10, Command30, OKButton}) w->setEnabled(false);
  }

  connect(Command1, &QPushButton::clicked, this, &SZKDialog::chooseTemplate);
  connect(Command10, &QPushButton::clicked, SS10, &QTableWidget::selectAll);
  connect(Command30, &QPushButton::clicked, SS10, &QTableWidget::clearSelection);
  connect(OKButton, &QPushButton::clicked, this, &SZKDialog::produce);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void SZKDialog::chooseTemplate() {
  qt::FileDialogRequest request;
  request.title = QStringLiteral("相続関係説明図雛形選択");
  // .xlsx templates are the ones written today; the filter keeps .xls ones too.
  request.filter = QStringLiteral("EXCELﾜｰｸｼｰﾄ(*.xls*)|*.xls*");
  const std::string current = items_.text(kChartTemplate.item);
  // The file dialog opens in the current template's folder; with no template set, the request
  // keeps its default directory.
  if (!current.empty()) request.directory = QFileInfo(q(current)).absolutePath();
  const QString path = chooser_(this, request);
  // An empty path means the choice was cancelled; the stored template and the label stay as they
  // were.
  if (path.isEmpty()) return;
  // The path is stored at once, so closing the dialog with Cancel keeps it.
  items_.setText(kChartTemplate.item, path.toStdString());
  Label1->setText(path);
}

void SZKDialog::produce() {
  DocumentChoices window;
  std::vector<int> persons;
  // The number column gives the person; for example, a row showing 7 is person 7 wherever it sits
  // in the grid.
  for (int row : qt::selectedRows(SS10)) persons.push_back(SS10->item(row, 2)->text().toInt());
  // persons is always set, even when empty, so an empty selection reaches the chart's warning
  // rather than charting every keyed person.
  window.persons = std::move(persons);
  excel_.setSiteFolder(site_.siteFolder);
  // The returned flag is dropped; refusals reach the user as warnings sent through host_.
  host_.runJob(windowTitle(), [&] { WriteInheritanceChart(excel_, site_, items_, window); });
  // After every run, successful or not, the click prompt returns and panel 2 is emptied.
  statusPanels[0]->setText(kPrompt);
  statusPanels[1]->clear();
}

}  // namespace zamru::reports
