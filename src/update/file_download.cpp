#include "update/file_download.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <memory>

namespace zamru::update {

namespace {
// A server that stops sending is given up after this long without data.
constexpr int kTransferTimeoutMs = 60000;
}  // namespace

DownloadResult downloadToFile(QNetworkAccessManager& network, const QUrl& url, const QString& localPath,
                              QString* reason) {
  QFile out(localPath);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    if (reason) *reason = out.errorString();
    return DownloadResult::WriteError;
  }
  QNetworkRequest request(url);
  // Byte for byte as stored, so that the announced length can be checked against it.
  request.setRawHeader("Accept-Encoding", "identity");
  request.setTransferTimeout(kTransferTimeoutMs);
  std::unique_ptr<QNetworkReply> reply(network.get(request));

  bool writeFailed = false;
  QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [&] {
    const QByteArray chunk = reply->readAll();
    if (!writeFailed && out.write(chunk) != chunk.size()) {
      writeFailed = true;
      reply->abort();
    }
  });
  QEventLoop loop;
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  const QByteArray rest = reply->readAll();
  if (!writeFailed && out.write(rest) != rest.size()) writeFailed = true;
  if (!out.flush()) writeFailed = true;
  const qint64 saved = out.size();
  out.close();

  DownloadResult result = DownloadResult::Saved;
  QString why;
  const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
  if (writeFailed) {
    result = DownloadResult::WriteError;
    why = out.errorString();
  } else if (reply->error() != QNetworkReply::NoError) {
    result = DownloadResult::NetworkError;
    why = reply->errorString();
  } else if (announced.isValid() && announced.toLongLong() != saved) {
    result = DownloadResult::CutShort;
    why = QStringLiteral("%1 of %2 bytes").arg(saved).arg(announced.toLongLong());
  } else if (saved == 0) {
    result = DownloadResult::Empty;
    why = QStringLiteral("empty file");
  }
  if (result != DownloadResult::Saved) out.remove();
  if (reason) *reason = why;
  return result;
}

}  // namespace zamru::update
