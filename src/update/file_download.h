#pragma once
// One file from the update server to a local path, in place of URLDownloadToFile:
// Saved (0) means the whole file is on disk; on any other result no file is left.
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

namespace zamru::update {

enum class DownloadResult {
  Saved = 0,
  NetworkError,  // no connection, refused, timed out, HTTP error status
  Empty,         // the server sent nothing: never taken for a file
  CutShort,      // fewer (or more) bytes than the server announced
  WriteError,    // the local file could not be written
};

// Waits for the transfer in a local event loop. reason gets a text for the log.
DownloadResult downloadToFile(QNetworkAccessManager& network, const QUrl& url, const QString& localPath,
                              QString* reason = nullptr);

}  // namespace zamru::update
