/*
 * Keeps the recent-site list as one string list under a single key of an INI file; each call reads
 * the list afresh, and every change goes back through store, which syncs to disk at once.
 */
#include "shell/recent_sites.h"

#include <QFileInfo>
#include <QSettings>

namespace zamru::shell {

namespace {
const QString kKey = QStringLiteral("recentSites");
}

// An empty file name selects the per-user INI file for organization "Zamru" and application
// "zamru"; any other name opens that file directly.
RecentSites::RecentSites(const QString& file)
    : settings_(file.isEmpty()
                    ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zamru"),
                                                  QStringLiteral("zamru"))
                    : std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

RecentSites::~RecentSites() = default;

QStringList RecentSites::sites() const { return settings_->value(kKey).toStringList(); }

void RecentSites::add(const QString& workbook) {
  // Stored as an absolute path, so one workbook reached through two relative paths appears once;
  // with eight entries already, adding a new one drops the oldest.
  const QString path = QFileInfo(workbook).absoluteFilePath();
  QStringList list = sites();
  list.removeAll(path);
  list.prepend(path);
  while (list.size() > kMaxSites) list.removeLast();
  store(list);
}

void RecentSites::remove(const QString& workbook) {
  QStringList list = sites();
  // Compares the text as given, without making it absolute, so it must match the stored path
  // exactly.
  list.removeAll(workbook);
  store(list);
}

void RecentSites::clear() { store({}); }

QString RecentSites::lastFolder() const {
  const QStringList list = sites();
  return list.isEmpty() ? QString() : QFileInfo(list.constFirst()).absolutePath();
}

void RecentSites::store(const QStringList& list) {
  settings_->setValue(kKey, list);
  // Written at once: a run that ends abruptly keeps the sites it loaded.
  settings_->sync();
}

}  // namespace zamru::shell
