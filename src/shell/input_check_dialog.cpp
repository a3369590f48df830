/*
 * Shows the input check's findings as a read-only, row-selecting table of six columns under a
 * summary that counts them. Row and column go in as numbers so they sort numerically. A double
 * click passes the row to placeOf, whose spreadsheet reference goes onto the clipboard.
 */
#include "shell/input_check_dialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "excel/cell_ref.h"

namespace zamru::shell {

namespace {
// Numbers sort as numbers, not as texts ("10" after "9").
QTableWidgetItem* numberItem(int n) {
  auto* item = new QTableWidgetItem;
  // A row or column of 0 or less leaves the cell empty; placeOf reads that back as 0.
  if (n > 0) item->setData(Qt::DisplayRole, n);
  return item;
}
}  // namespace

InputCheckDialog::InputCheckDialog(const std::vector<InputFinding>& findings, const QString& workbookName,
                                   QWidget* parent)
    : QDialog(parent), list_(new QTableWidget(static_cast<int>(findings.size()), 6, this)) {
  setObjectName(QStringLiteral("InputCheckDialog"));
  setWindowTitle(QStringLiteral("入力チェック"));
  auto* column = new QVBoxLayout(this);
  const QString summary = findings.empty()
                              ? QStringLiteral("%1 に問題は見つかりませんでした。").arg(workbookName)
                              : QStringLiteral("%1 に %2 件の問題があります（ダブルクリックでシートと行をコピー）。")
                                    .arg(workbookName)
                                    .arg(findings.size());
  auto* label = new QLabel(summary);
  label->setObjectName(QStringLiteral("Summary"));
  column->addWidget(label);

  list_->setObjectName(QStringLiteral("Findings"));
  list_->setHorizontalHeaderLabels(
      {QStringLiteral("区分"), QStringLiteral("シート"), QStringLiteral("行"), QStringLiteral("列"), QStringLiteral("値"),
       QStringLiteral("内容")});
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->verticalHeader()->hide();
  // Rows are filled before sorting is switched on, as an enabled sort would move rows while their
  // cells are being set.
  for (int r = 0; r < static_cast<int>(findings.size()); ++r) {
    const InputFinding& f = findings[static_cast<size_t>(r)];
    list_->setItem(r, 0, new QTableWidgetItem(QString::fromUtf8(LevelText(f.level))));
    list_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(f.sheet)));
    list_->setItem(r, 2, numberItem(f.row));
    list_->setItem(r, 3, numberItem(f.column));
    list_->setItem(r, 4, new QTableWidgetItem(QString::fromStdString(f.value)));
    list_->setItem(r, 5, new QTableWidgetItem(QString::fromStdString(f.what)));
  }
  // Sortable by a click on a heading; until then in the check's order, most serious first.
  list_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  list_->setSortingEnabled(true);
  list_->resizeColumnsToContents();
  list_->horizontalHeader()->setStretchLastSection(true);
  column->addWidget(list_, 1);
  connect(list_, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int) { QGuiApplication::clipboard()->setText(placeOf(row)); });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("閉じる"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
  resize(900, 480);
}

QString InputCheckDialog::placeOf(int row) const {
  // Reads the table's cells, not the findings, so the place still matches after the user has
  // re-sorted.
  const QString sheet = list_->item(row, 1)->text();
  const int r = list_->item(row, 2)->data(Qt::DisplayRole).toInt();
  const int c = list_->item(row, 3)->data(Qt::DisplayRole).toInt();
  // Sheet LAND: row 0 gives LAND, row 12 with column 0 gives the whole-row reference LAND!12:12,
  // and row 12 with column 37 gives LAND!AK12.
  if (r <= 0) return sheet;
  if (c <= 0) return QStringLiteral("%1!%2:%2").arg(sheet).arg(r);
  return sheet + "!" + QString::fromStdString(excel::columnLetters(c)) + QString::number(r);
}

}  // namespace zamru::shell
