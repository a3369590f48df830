/*
 * Builds the widgets the document dialogs share and reads their grid selection. A status bar and a
 * row grid are each made once and parented to the dialog; the two selection helpers then work on
 * any grid that makeRowGrid produced.
 */
#include "qtsupport/dialog_parts.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QStatusBar>
#include <QTableWidget>
#include <algorithm>

namespace zamru::qt {

// Fills the caller's `panels` array with the new labels, so the dialog keeps direct pointers for
// later text updates; the bar owns them.
QStatusBar* makeStatusBar(QWidget* parent, const QString& name, std::array<QLabel*, 2>& panels) {
  auto* bar = new QStatusBar(parent);
  bar->setObjectName(name);
  bar->setSizeGripEnabled(false);
  // Stretch factors 3 and 1 give the first panel three quarters of the bar's width and the second
  // one quarter.
  const int stretch[] = {3, 1};
  for (int i = 0; i < 2; ++i) {
    auto* panel = panels[i] = new QLabel(bar);
    panel->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i + 1));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    bar->addWidget(panel, stretch[i]);
  }
  return bar;
}

QTableWidget* makeRowGrid(QWidget* parent, const QString& name, const QStringList& headings) {
  // Starts with zero rows and one column per heading; rows are added later by the caller.
  auto* grid = new QTableWidget(0, static_cast<int>(headings.size()), parent);
  grid->setObjectName(name);
  grid->setHorizontalHeaderLabels(headings);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->horizontalHeader()->setStretchLastSection(true);
  // Fixed 20-pixel row height for every row.
  grid->verticalHeader()->setDefaultSectionSize(20);
  return grid;
}

std::vector<int> selectedRows(const QTableWidget* grid) {
  std::vector<int> rows;
  for (const QModelIndex& index : grid->selectionModel()->selectedRows()) rows.push_back(index.row());
  // The selection model's order follows how rows were picked, not their position, so sorting gives
  // the top-to-bottom order.
  std::sort(rows.begin(), rows.end());
  return rows;
}

void selectGridRow(QTableWidget* grid, int row) {
  // Selecting the column-0 index with the Rows flag selects the whole row, and Select keeps rows
  // already selected.
  grid->selectionModel()->select(grid->model()->index(row, 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

}  // namespace zamru::qt
