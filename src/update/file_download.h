#pragma once
// One file from the update server, in place of URLDownloadToFile: the bytes are handed to a
// sink as they arrive, and only a complete, plain answer counts as the file. Redirects are
// followed only to the same scheme, host and port.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;

namespace zamru::update {

enum class DownloadResult {
  Saved = 0,
  NetworkError,  // no connection, refused, timed out, an HTTP status other than 200
  Redirected,    // a redirect to another host, port or scheme
  Encoded,       // sent compressed although it was not asked for
  Empty,         // the server sent nothing: never taken for a file
  CutShort,      // fewer (or more) bytes than the server announced
  TooLarge,      // more than the caller's limit
  WriteError,    // the sink refused the bytes
};

// Receives the next bytes; false (with a reason) stops the transfer as a WriteError.
using DownloadSink = std::function<bool(const QByteArray& chunk, QString* reason)>;

// Waits for the transfer in a local event loop. `reason` gets a Japanese text for the
// user when the result is not Saved.
DownloadResult download(QNetworkAccessManager& network, const QUrl& url, qint64 maxBytes, const DownloadSink& sink,
                        QString* reason);

// The whole (small) file in memory.
DownloadResult downloadBytes(QNetworkAccessManager& network, const QUrl& url, qint64 maxBytes, QByteArray& bytes,
                             QString* reason);

}  // namespace zamru::update
