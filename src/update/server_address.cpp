#include "update/server_address.h"

#include <QDir>
#include <QFile>

namespace zamru::update {

bool readServerAddress(const QString& programFolder, QUrl& base, QString* error) {
  const QString path = QDir(programFolder).filePath(kServerFileName);
  QString text = kDefaultServerAddress;
  QFile file(path);
  if (file.exists()) {
    if (!file.open(QIODevice::ReadOnly)) {
      if (error) *error = QStringLiteral("「%1」を読み込めません（%2）。").arg(path, file.errorString());
      return false;
    }
    text = QString::fromUtf8(file.readLine()).trimmed();
  }
  QUrl url(text, QUrl::StrictMode);
  if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
      url.host().isEmpty() || url.hasQuery() || url.hasFragment()) {
    if (error)
      *error = QStringLiteral("「%1」の1行目に更新サーバーのアドレス（http:// または https:// で始まり /Zamru/ で終わるもの）がありません：%2")
                   .arg(path, text);
    return false;
  }
  // The server files are named after the base, so it must end in a folder.
  if (!url.path().endsWith(QLatin1Char('/'))) url.setPath(url.path() + QLatin1Char('/'));
  base = url;
  return true;
}

}  // namespace zamru::update
