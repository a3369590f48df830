/*
 * Reads the update server's base address from a one-line file or a built-in default, and checks it
 * before use: https anywhere, http only to loopback hosts. readServerAddress relies on
 * isAllowedServerAddress, then adds a trailing slash so that names resolve inside the folder.
 */
#include "update/server_address.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>

namespace zamru::update {

namespace {

bool isLoopback(const QString& host) {
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

}  // namespace

bool isAllowedServerAddress(const QUrl& url, QString* reason) {
  auto refuse = [&](const QString& why) {
    if (reason) *reason = why + QStringLiteral("：") + url.toString();
    return false;
  };
  if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
    return refuse(QStringLiteral("更新サーバーのアドレスではありません"));
  if (url.scheme() == QLatin1String("https")) return true;
  if (url.scheme() == QLatin1String("http"))
    return isLoopback(url.host())
               ? true
               : refuse(QStringLiteral("更新サーバーには https:// で接続します（http:// は途中で書き換えられるおそれがあります）"));
  return refuse(QStringLiteral("更新サーバーのアドレスは https:// で始まります"));
}

bool readServerAddress(const QString& programFolder, QUrl& base, QString* error) {
  const QString path = QDir(programFolder).filePath(kServerFileName);
  QString text = kDefaultServerAddress;
  QFile file(path);
  if (file.exists()) {
    if (!file.open(QIODevice::ReadOnly)) {
      if (error) *error = QStringLiteral("「%1」を読み込めません（%2）。").arg(path, file.errorString());
      return false;
    }
    // Only the first line, at most 4096 bytes, is read and trimmed; an empty file gives an empty
    // URL, which fails the check below.
    text = QString::fromUtf8(file.readLine(4096)).trimmed();
  }
  QUrl url(text, QUrl::StrictMode);
  QString why;
  if (!isAllowedServerAddress(url, &why)) {
    if (error)
      *error = QStringLiteral("「%1」の1行目に使える更新サーバーのアドレス（https:// で始まり /Zamru/ で終わるもの）がありません。%2")
                   .arg(path, why);
    return false;
  }
  // The server files are named after the base, so it must end in a folder.
  if (!url.path().endsWith(QLatin1Char('/'))) url.setPath(url.path() + QLatin1Char('/'));
  base = url;
  return true;
}

}  // namespace zamru::update
