#pragma once
// The input workbooks loaded last, newest first, for the "最近使った現場" menu and the folder
// the load dialog opens in. They are kept per user in the user's own settings file
// (~/.config/Zamru/zamru.ini), not in "ZR.INI": that file lies in the program folder that
// every user of the computer shares, and a condition file ("詳細呼出") replaces all of its
// items, which would carry one office's list of sites into another's.
#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

namespace zamru::shell {

class RecentSites {
 public:
  static constexpr int kMaxSites = 8;

  // `file` is the settings file to keep the list in; empty for the user's own.
  explicit RecentSites(const QString& file = {});
  ~RecentSites();

  QStringList sites() const;
  // Puts the workbook first (once; the list keeps kMaxSites).
  void add(const QString& workbook);
  void remove(const QString& workbook);
  void clear();
  // The folder of the newest site, where the load dialog starts; empty when none.
  QString lastFolder() const;

 private:
  void store(const QStringList& sites);
  std::unique_ptr<QSettings> settings_;
};

}  // namespace zamru::shell
