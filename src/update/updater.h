#pragma once
// The work behind "新バージョン確認": compare the installed version with the server's,
// ask, close a running zamru, download the new files and put them in place. Kept apart
// from the window and talking to the user only through Host, so that it runs the same
// under tests, where nothing may block.
#include <QString>
#include <QUrl>

#include "host/host.h"

namespace zamru::update {

enum class UpdateOutcome { NoNewVersion, Refused, Updated, Failed };

struct UpdaterSetup {
  QString programFolder;  // where zamru, its settings file and the sheets lie
  QUrl serverBase;        // ends in "/Zamru/"
  QString zamruWindowTitle = QStringLiteral("Zamru2");
};

class Updater {
 public:
  Updater(UpdaterSetup setup, Host& host) : setup_(std::move(setup)), host_(host) {}

  // One run of the check; every outcome has been told to the user when this returns,
  // and the program is meant to end afterwards. A failure replaces nothing that was
  // not completely downloaded, and no temporary file is left in any outcome.
  UpdateOutcome run(bool replaceSheets);

 private:
  UpdateOutcome fail(const QString& detail);

  UpdaterSetup setup_;
  Host& host_;
};

}  // namespace zamru::update
