#include "qtsupport/file_filter.h"

namespace zamru::qt {

namespace {

QString qtPatterns(const QString& oldPatterns) {
  QStringList patterns;
  for (QString p : oldPatterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    p = p.trimmed();
    if (p == QLatin1String("*.*")) p = QStringLiteral("*");
    if (!p.isEmpty()) patterns << p;
  }
  return patterns.join(QLatin1Char(' '));
}

}  // namespace

QtFileFilter translateFileFilter(const QString& oldFilter, int filterIndex) {
  QtFileFilter result;
  const QStringList parts = oldFilter.split(QLatin1Char('|'));
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    const QString patterns = qtPatterns(parts[i + 1]);
    if (patterns.isEmpty()) continue;
    // Qt reads the patterns from the last parenthesised group, so they go last even when
    // the description already shows them ("すべてのファイル(*.*) (*)").
    result.filters << (description.isEmpty() ? patterns : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
  }
  if (filterIndex >= 1 && filterIndex <= result.filters.size()) result.selected = result.filters[filterIndex - 1];
  return result;
}

}  // namespace zamru::qt
