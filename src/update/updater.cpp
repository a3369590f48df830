#include "update/updater.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <vector>

#include "text/cell.h"
#include "settings/atomic_file.h"
#include "settings/installed_version.h"
#include "update/close_zamru.h"
#include "update/file_download.h"
#include "update/update_messages.h"

namespace zamru::update {

namespace fs = std::filesystem;

namespace {

const QString kVersionFile = QStringLiteral("Ver.TXT");

struct Replacement {
  QString serverName;
  QString localName;
  fs::perms newFilePerms;
};

constexpr auto kProgramPerms = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;

std::vector<Replacement> replacements(bool replaceSheets) {
  std::vector<Replacement> list{{QStringLiteral("Zamru"), QStringLiteral("zamru"), kProgramPerms}};
  if (replaceSheets) {
    list.push_back({QStringLiteral("BEX.xlsx"), QStringLiteral("18地籍歩掛.xlsx"), kNewFilePermissions});
    list.push_back({QStringLiteral("T1.xlsx"), QStringLiteral("見積書式T1.xlsx"), kNewFilePermissions});
    list.push_back({QStringLiteral("Y.xlsx"), QStringLiteral("見積書式Y.xlsx"), kNewFilePermissions});
  }
  return list;
}

fs::path toPath(const QString& s) { return fs::path(s.toStdString()); }

// The server version is the number at the start of the file's first line.
double firstLineNumber(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return 0;
  QByteArray line = in.readLine();
  if (line.startsWith("\xEF\xBB\xBF")) line.remove(0, 3);  // a byte-order mark from an editor
  return leadingNumber(std::string_view(line.constData(), static_cast<size_t>(line.size())));
}

}  // namespace

UpdateOutcome Updater::fail(const QString& detail) {
  qWarning("kovur: %s", qUtf8Printable(detail));
  host_.message(MessageIcon::Error, kErrorTitle.toStdString(), kFailed.toStdString());
  return UpdateOutcome::Failed;
}

UpdateOutcome Updater::run(bool replaceSheets) {
  const fs::path folder = toPath(setup_.programFolder);
  double installed = 0;
  std::string why;
  if (!readInstalledVersion(folder, installed, &why)) return fail(QString::fromStdString(why));

  // Removed with everything in it however this run ends.
  QTemporaryDir downloads(QDir(QDir::tempPath()).filePath(QStringLiteral("kovur-XXXXXX")));
  if (!downloads.isValid()) return fail(QStringLiteral("download folder: ") + downloads.errorString());
  QNetworkAccessManager network;
  QString reason;
  auto fetch = [&](const QString& name) {
    return downloadToFile(network, setup_.serverBase.resolved(QUrl(name)), downloads.filePath(name), &reason);
  };

  // An unreachable server is a failure, never "no new version": the version file that a
  // failed download did not leave cannot be deleted, and that ends the run.
  const QString versionPath = downloads.filePath(kVersionFile);
  if (fetch(kVersionFile) != DownloadResult::Saved) return fail(kVersionFile + QStringLiteral(": ") + reason);
  const double server = firstLineNumber(versionPath);
  if (!QFile::remove(versionPath)) return fail(QStringLiteral("cannot delete ") + versionPath);

  const QString installedShown = QString::fromStdString(numberText(installed));
  const QString serverShown = QString::fromStdString(numberText(server));
  if (!isNewerVersion(server, installed)) {
    host_.message(MessageIcon::Warning, kConfirmTitle.toStdString(),
                  noNewVersion(installedShown, serverShown).toStdString());
    return UpdateOutcome::NoNewVersion;
  }
  if (host_.message(MessageIcon::Question, kConfirmTitle.toStdString(),
                    newVersionQuestion(installedShown, serverShown).toStdString(),
                    MessageButtons::YesNo) != MessageAnswer::Yes)
    return UpdateOutcome::Refused;

  postCloseRequest(setup_.zamruWindowTitle);

  // Everything is downloaded and checked before the first file is replaced, so a broken
  // transfer never leaves a new program beside old sheets or a half file in place.
  const auto list = replacements(replaceSheets);
  for (const auto& item : list)
    if (fetch(item.serverName) != DownloadResult::Saved) return fail(item.serverName + QStringLiteral(": ") + reason);
  for (const auto& item : list) {
    if (!copyFileAtomically(toPath(downloads.filePath(item.serverName)), folder / toPath(item.localName), &why,
                            item.newFilePerms))
      return fail(QString::fromStdString(why));
    QFile::remove(downloads.filePath(item.serverName));
  }

  host_.message(MessageIcon::Warning, kConfirmTitle.toStdString(), kSucceeded.toStdString());
  return UpdateOutcome::Updated;
}

}  // namespace zamru::update
