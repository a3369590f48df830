#pragma once
// The file dialogs keep the old filter strings ("説明|*.ext|説明|*.a;*.b"); Qt wants
// "説明 (*.ext);;説明 (*.a *.b)". Every dialog goes through this one translation.
#include <QString>
#include <QStringList>

namespace zamru::qt {

struct QtFileFilter {
  QStringList filters;  // one Qt filter per description/pattern pair
  QString selected;     // the filter to preselect (empty when the index is out of range)
  QString joined() const { return filters.join(QStringLiteral(";;")); }
};

// filterIndex counts from 1, as the old dialogs' FilterIndex did. "*.*" means every file,
// as it did on Windows, so it becomes "*" (on Linux "*.*" would skip names without a dot).
// A trailing lone description without a pattern is ignored.
QtFileFilter translateFileFilter(const QString& oldFilter, int filterIndex = 1);

}  // namespace zamru::qt
