#pragma once
// "SHA256SUMS" beside "Ver.TXT" on the update server: the SHA-256 of every file the server
// offers, one line each as sha256sum writes them ("<64 hex digits>  <name>", or " *<name>"
// for binary mode). A file is installed only when its hash is listed and matches.
#include <QByteArray>
#include <QMap>
#include <QString>

namespace zamru::update {

inline const QString kHashFile = QStringLiteral("SHA256SUMS");

// Name -> hash (32 bytes). Lines of any other form are left out, so a file that is not a
// list at all lists nothing.
QMap<QString, QByteArray> parsePublishedHashes(const QByteArray& text);

}  // namespace zamru::update
