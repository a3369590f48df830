#pragma once
// Pieces the document dialogs share: their own status bar with framed text panels (the
// dialog reports progress there while it runs a document) and a grid whose rows are
// selected singly or with Ctrl and Shift.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class QLabel;
class QStatusBar;
class QTableWidget;
class QWidget;

namespace zamru::qt {

// A status bar named `name` with two panels ("NAME_1", "NAME_2"): the stage text and the
// record number, framed like the main window's.
QStatusBar* makeStatusBar(QWidget* parent, const QString& name, std::array<QLabel*, 2>& panels);

// A read-only grid with whole-row, multi-row selection and the given column headings.
QTableWidget* makeRowGrid(QWidget* parent, const QString& name, const QStringList& headings);
// The selected rows (0-based), top to bottom.
std::vector<int> selectedRows(const QTableWidget* grid);
// Adds row `row` to the selection without clearing it.
void selectGridRow(QTableWidget* grid, int row);

}  // namespace zamru::qt
