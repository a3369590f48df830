#include "qtsupport/desktop_programs.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QFile>
#include <QHash>
#include <QStandardPaths>
#include <QStringList>

namespace zamru::qt {

namespace {

// The kind and its other names; a workbook is not taken for its parent kind (a zip
// archive), as an archive program would only show the workbook's parts.
QStringList kindsOf(const QString& file) {
  const QMimeDatabase db;
  const QMimeType type = QFileInfo(file).isDir() ? db.mimeTypeForName(QStringLiteral("inode/directory"))
                                                 : db.mimeTypeForFile(file, QMimeDatabase::MatchExtension);
  if (!type.isValid() || type.isDefault()) return {};
  return QStringList{type.name()} + type.aliases();
}

// The freedesktop.org key files (.desktop, mimeapps.list) separate list items with ";",
// which an INI reader would take for the start of a comment: so they are read line by line here.
using Groups = QHash<QString, QHash<QString, QString>>;
Groups readKeyFile(const QString& path) {
  Groups groups;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return groups;
  QString group;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      group = line.mid(1, line.size() - 2);
      continue;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals > 0) groups[group].insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
  }
  return groups;
}

bool namesAProgram(const QString& list) {
  return !list.split(QLatin1Char(';'), Qt::SkipEmptyParts).isEmpty();
}

bool mimeAppsNames(const QString& path, const QStringList& kinds) {
  const Groups groups = readKeyFile(path);
  for (const char* group : {"Default Applications", "Added Associations"})
    for (const QString& kind : kinds)
      if (namesAProgram(groups.value(QLatin1String(group)).value(kind))) return true;
  return false;
}

bool desktopFileNames(const QString& path, const QStringList& kinds) {
  const auto entry = readKeyFile(path).value(QStringLiteral("Desktop Entry"));
  if (entry.value(QStringLiteral("Hidden")) == QLatin1String("true")) return false;
  for (const QString& kind : entry.value(QStringLiteral("MimeType")).split(QLatin1Char(';'), Qt::SkipEmptyParts))
    if (kinds.contains(kind.trimmed())) return true;
  return false;
}

}  // namespace

bool desktopHasProgramFor(const QString& file) {
  const QStringList kinds = kindsOf(file);
  if (kinds.isEmpty()) return false;
  for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
    if (mimeAppsNames(dir + QStringLiteral("/mimeapps.list"), kinds)) return true;
  for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
    if (mimeAppsNames(dir + QStringLiteral("/mimeapps.list"), kinds)) return true;
    QDirIterator programs(dir, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
    while (programs.hasNext())
      if (desktopFileNames(programs.next(), kinds)) return true;
  }
  return false;
}

}  // namespace zamru::qt
