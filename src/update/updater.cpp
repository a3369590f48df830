#include "update/updater.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <unistd.h>
#include <memory>
#include <vector>

#include "settings/installed_version.h"
#include "text/cell.h"
#include "text/file_replacement.h"
#include "update/close_zamru.h"
#include "update/file_download.h"
#include "update/file_kind.h"
#include "update/published_hashes.h"
#include "update/server_address.h"
#include "update/update_messages.h"

namespace zamru::update {

namespace fs = std::filesystem;

namespace {

const QString kVersionFile = QStringLiteral("Ver.TXT");
// The version and hash lists are a few lines; a program or a workbook is some megabytes.
// Anything beyond is no file of ours and must not fill the disk.
constexpr qint64 kListLimit = 64 * 1024;
constexpr qint64 kFileLimit = qint64(512) << 20;
constexpr qsizetype kHeadBytes = 64;

enum class Kind { Program, Workbook };

struct Replacement {
  QString serverName;
  QString localName;
  Kind kind;
};

std::vector<Replacement> replacements(bool replaceSheets) {
  std::vector<Replacement> list{{QStringLiteral("Zamru"), QStringLiteral("zamru"), Kind::Program}};
  if (replaceSheets) {
    list.push_back({QStringLiteral("BEX.xlsx"), QStringLiteral("18地籍歩掛.xlsx"), Kind::Workbook});
    list.push_back({QStringLiteral("T1.xlsx"), QStringLiteral("見積書式T1.xlsx"), Kind::Workbook});
    list.push_back({QStringLiteral("Y.xlsx"), QStringLiteral("見積書式Y.xlsx"), Kind::Workbook});
  }
  return list;
}

mode_t newFileMode(Kind kind) { return kind == Kind::Program ? 0755 : text::kNewFileMode; }

fs::path toPath(const QString& s) { return fs::path(s.toStdString()); }
QString fromPath(const fs::path& p) { return QString::fromStdString(p.string()); }

// The server version is the number at the start of the file's first line.
double firstLineNumber(QByteArray text) {
  if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);  // a byte-order mark from an editor
  const qsizetype end = text.indexOf('\n');
  const QByteArray line = end < 0 ? text : text.left(end);
  return leadingNumber(std::string_view(line.constData(), static_cast<size_t>(line.size())));
}

QString quoted(const QString& name) { return QStringLiteral("「") + name + QStringLiteral("」"); }

// A downloaded file waiting beside the one it replaces.
struct Staged {
  const Replacement* item;
  std::unique_ptr<text::FileReplacement> file;
};

// Puts every staged file in place, or none: each installed file is first linked aside,
// and when one cannot be put in place, the ones before it get their old files back.
bool installAll(std::vector<Staged>& staged, const fs::path& folder, QString* why) {
  struct Done {
    fs::path target;
    fs::path aside;  // empty: there was no file
  };
  std::vector<Done> done;
  auto putBack = [&] {
    for (auto it = done.rbegin(); it != done.rend(); ++it) {
      if (it->aside.empty())
        ::unlink(it->target.c_str());
      else
        ::rename(it->aside.c_str(), it->target.c_str());
    }
  };
  for (auto& s : staged) {
    const fs::path target = folder / toPath(s.item->localName);
    fs::path aside;
    try {
      aside = text::LinkAside(target);
      s.file->commit(newFileMode(s.item->kind));
    } catch (const text::FileError& e) {
      if (!aside.empty()) ::unlink(aside.c_str());  // the old file is still in place
      putBack();
      *why = QString::fromStdString(e.what());
      if (!done.empty()) *why += QStringLiteral("\n入れ替えた他のファイルは元に戻しました。");
      return false;
    }
    done.push_back({target, aside});
  }
  for (const auto& d : done)
    if (!d.aside.empty()) ::unlink(d.aside.c_str());
  return true;
}

}  // namespace

UpdateOutcome Updater::fail(const QString& detail) {
  qWarning("kovur: %s", qUtf8Printable(detail));
  host_.message(MessageIcon::Error, kErrorTitle.toStdString(), failedMessage(detail).toStdString());
  return UpdateOutcome::Failed;
}

UpdateOutcome Updater::run(bool replaceSheets) {
  const fs::path folder = toPath(setup_.programFolder);
  double installed = 0;
  std::string why;
  if (!readInstalledVersion(folder, installed, &why)) return fail(QString::fromStdString(why));
  QString refused;
  if (!isAllowedServerAddress(setup_.serverBase, &refused)) return fail(refused);

  QNetworkAccessManager network;
  QString reason;
  auto url = [&](const QString& name) { return setup_.serverBase.resolved(QUrl(name)); };
  auto downloadFailed = [&](const QString& name) {
    return fail(quoted(name) + QStringLiteral("をダウンロードできません：") + reason + QStringLiteral("。"));
  };

  // An unreachable server is a failure, never "no new version".
  QByteArray versionText;
  if (downloadBytes(network, url(kVersionFile), kListLimit, versionText, &reason) != DownloadResult::Saved)
    return downloadFailed(kVersionFile);
  const double server = firstLineNumber(versionText);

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

  QByteArray hashText;
  if (downloadBytes(network, url(kHashFile), kListLimit, hashText, &reason) != DownloadResult::Saved)
    return downloadFailed(kHashFile);
  const auto hashes = parsePublishedHashes(hashText);
  const auto list = replacements(replaceSheets);
  for (const auto& item : list)
    if (!hashes.contains(item.serverName))
      return fail(quoted(kHashFile) + QStringLiteral("に") + quoted(item.serverName) +
                  QStringLiteral("のハッシュ値（SHA-256）がありません。確かめられないファイルは入れ替えません。"));

  // Everything is downloaded and checked beside its target before the first file is
  // replaced, so a broken transfer never leaves a new program beside old sheets or a half
  // file in place; the staged files go with this function when anything fails.
  std::vector<Staged> staged;
  for (const auto& item : list) {
    std::unique_ptr<text::FileReplacement> file;
    try {
      file = std::make_unique<text::FileReplacement>(folder / toPath(item.localName));
    } catch (const text::FileError& e) {
      return fail(QString::fromStdString(e.what()));
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray head;
    const auto sink = [&](const QByteArray& chunk, QString* writeWhy) {
      hash.addData(chunk);
      if (head.size() < kHeadBytes) head += chunk.left(kHeadBytes - head.size());
      try {
        file->write(std::string_view(chunk.constData(), static_cast<size_t>(chunk.size())));
        return true;
      } catch (const text::FileError& e) {
        *writeWhy = QString::fromStdString(e.what());
        return false;
      }
    };
    if (download(network, url(item.serverName), kFileLimit, sink, &reason) != DownloadResult::Saved)
      return downloadFailed(item.serverName);
    if (hash.result() != hashes.value(item.serverName))
      return fail(quoted(item.serverName) + QStringLiteral("のハッシュ値（SHA-256）が") + quoted(kHashFile) +
                  QStringLiteral("と一致しません。途中で壊れたか、別のファイルです。"));
    try {
      file->close(newFileMode(item.kind));
    } catch (const text::FileError& e) {
      return fail(QString::fromStdString(e.what()));
    }
    QString wrongKind;
    const bool rightKind = item.kind == Kind::Program
                               ? isProgramForThisComputer(head, &wrongKind)
                               : isWorkbookPackage(fromPath(file->tempPath()), &wrongKind);
    if (!rightKind) return fail(quoted(item.serverName) + QStringLiteral("は") + wrongKind + QStringLiteral("。"));
    staged.push_back({&item, std::move(file)});
  }

  QString installWhy;
  if (!installAll(staged, folder, &installWhy)) return fail(installWhy);
  host_.message(MessageIcon::Warning, kConfirmTitle.toStdString(), kSucceeded.toStdString());
  return UpdateOutcome::Updated;
}

}  // namespace zamru::update
