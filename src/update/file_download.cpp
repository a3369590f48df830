/*
 * Fetches one file over HTTP with Qt's network stack and blocks in a local event loop until the
 * transfer ends. Each arriving chunk is counted against the caller's limit and then passed to a
 * sink. The lambda `take` is the only way bytes come in: readyRead calls it, and it runs once more
 * after finished to collect the rest. It aborts the reply the first time the limit is passed or
 * the sink refuses. Afterwards the reply's error, status, encoding and announced length are
 * checked in a fixed order, so the first failure that matches sets both the result and the text.
 * downloadBytes is download with a sink that appends to a buffer.
 */
#include "update/file_download.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <memory>

namespace zamru::update {

namespace {
// A server that stops sending is given up after this long without data.
constexpr int kTransferTimeoutMs = 60000;

// For example, 65536 becomes "65536 バイト".
QString sizeText(qint64 bytes) { return QStringLiteral("%1 バイト").arg(bytes); }

// Why a transfer failed, in the words an office can act on: the server cannot be reached
// (a name or the network to check), it refused, it did not answer, or it has no such file.
QString failureCause(const QNetworkReply& reply, int status) {
  const QUrl url = reply.url();
  const QString server = url.port() < 0 ? url.host() : QStringLiteral("%1:%2").arg(url.host()).arg(url.port());
  switch (reply.error()) {
    case QNetworkReply::HostNotFoundError:
      return QStringLiteral("更新サーバー「%1」が見つかりません。ネットワークの接続と kovur-server.txt のアドレスを確かめてください")
          .arg(server);
    case QNetworkReply::ConnectionRefusedError:
      return QStringLiteral("更新サーバー「%1」に接続できません（接続を拒否されました）").arg(server);
    case QNetworkReply::TimeoutError:
      return QStringLiteral("更新サーバー「%1」から応答がありません").arg(server);
    case QNetworkReply::RemoteHostClosedError:
      return QStringLiteral("更新サーバー「%1」が途中で接続を切りました").arg(server);
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
      return QStringLiteral("ネットワークに接続できません（%1）").arg(reply.errorString());
    case QNetworkReply::SslHandshakeFailedError:
      return QStringLiteral("更新サーバー「%1」と安全な接続ができません（証明書を確かめてください）").arg(server);
    case QNetworkReply::ContentNotFoundError:
      return QStringLiteral("更新サーバーにありません（HTTP %1）").arg(status);
    default:
      break;
  }
  // For errors not listed above, a status of 400 or more is reported by its number and anything
  // else by Qt's own error text.
  if (status >= 400) return QStringLiteral("サーバーの応答がエラーです（HTTP %1）").arg(status);
  return QStringLiteral("通信できません（%1）").arg(reply.errorString());
}
}  // namespace

DownloadResult download(QNetworkAccessManager& network, const QUrl& url, qint64 maxBytes, const DownloadSink& sink,
                        QString* reason) {
  QNetworkRequest request(url);
  // Byte for byte as stored, so that the announced length and the published hash can be
  // checked against what arrives.
  request.setRawHeader("Accept-Encoding", "identity");
  request.setTransferTimeout(kTransferTimeoutMs);
  // A redirect may move within the update server, never to another one (nor to http).
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
  // The reply is owned here and is deleted only when the function returns, after the loop has
  // ended.
  std::unique_ptr<QNetworkReply> reply(network.get(request));

  // Stays Saved until `take` aborts the transfer; after that, later chunks are dropped.
  DownloadResult stopped = DownloadResult::Saved;
  QString why;
  qint64 received = 0;
  auto take = [&](const QByteArray& chunk) {
    if (stopped != DownloadResult::Saved || chunk.isEmpty()) return;
    received += chunk.size();
    // The count is checked before the sink sees the chunk, so the sink never gets bytes beyond
    // maxBytes: with a limit of 100 and two chunks of 60, the second brings the count to 120 and
    // is not written.
    if (received > maxBytes) {
      stopped = DownloadResult::TooLarge;
      why = QStringLiteral("大きすぎます（%1 を超えています）").arg(sizeText(maxBytes));
    } else if (!sink(chunk, &why)) {
      stopped = DownloadResult::WriteError;
    }
    // The abort ends the reply with finished, which quits the loop below.
    if (stopped != DownloadResult::Saved) reply->abort();
  };
  QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [&] { take(reply->readAll()); });
  QEventLoop loop;
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // The loop runs only while the reply is unfinished; clicks and keys wait until the transfer is
  // over.
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  // Collects bytes that arrived after the last readyRead; `take` ignores an empty read.
  take(reply->readAll());

  DownloadResult result = stopped;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
  const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
  auto refuse = [&](DownloadResult r, const QString& text) {
    result = r;
    why = text;
  };
  // Order matters: an abort by `take`, a redirect, a connection cut short, a cancel and other
  // errors are judged before status, encoding and length.
  if (result != DownloadResult::Saved) {
    // stopped while the bytes came in; `why` says why
  } else if (reply->error() == QNetworkReply::InsecureRedirectError ||
             reply->error() == QNetworkReply::TooManyRedirectsError) {
    refuse(DownloadResult::Redirected, QStringLiteral("別のサーバーへの転送は受け付けません（転送先: %1）")
                                           .arg(QString::fromUtf8(reply->rawHeader("Location"))));
  } else if (reply->error() == QNetworkReply::RemoteHostClosedError && announced.isValid() &&
             received < announced.toLongLong()) {
    refuse(DownloadResult::CutShort, QStringLiteral("途中で切れています（%1 のうち %2）")
                                         .arg(sizeText(announced.toLongLong()), sizeText(received)));
  } else if (reply->error() == QNetworkReply::OperationCanceledError) {
    refuse(DownloadResult::NetworkError,
           QStringLiteral("サーバーが %1 秒応答しませんでした").arg(kTransferTimeoutMs / 1000));
  } else if (reply->error() != QNetworkReply::NoError) {
    refuse(DownloadResult::NetworkError, failureCause(*reply, status));
  } else if (status != 200) {
    refuse(DownloadResult::NetworkError, QStringLiteral("サーバーの応答がファイルではありません（HTTP %1）").arg(status));
  } else if (!encoding.isEmpty() && encoding != "identity") {
    refuse(DownloadResult::Encoded,
           QStringLiteral("頼んでいない圧縮形式（%1）で送られてきました").arg(QString::fromLatin1(encoding)));
  } else if (announced.isValid() && announced.toLongLong() != received) {
    refuse(DownloadResult::CutShort, QStringLiteral("途中で切れています（%1 のうち %2）")
                                         .arg(sizeText(announced.toLongLong()), sizeText(received)));
  } else if (received == 0) {
    refuse(DownloadResult::Empty, QStringLiteral("空のファイルです"));
  }
  // `why` stays empty when the result is Saved.
  if (reason) *reason = why;
  return result;
}

DownloadResult downloadBytes(QNetworkAccessManager& network, const QUrl& url, qint64 maxBytes, QByteArray& bytes,
                             QString* reason) {
  // The buffer is cleared first, so after a failure it holds only the possibly partial bytes of
  // this attempt.
  bytes.clear();
  return download(
      network, url, maxBytes,
      [&](const QByteArray& chunk, QString*) {
        bytes += chunk;
        return true;
      },
      reason);
}

}  // namespace zamru::update
