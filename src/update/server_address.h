#pragma once
// Where the update server is: one line in "kovur-server.txt" beside the kovur program, an
// https base address ending in "/Zamru/"; without that file the built-in address below is
// used. Plain http is taken only from this computer itself (a loopback address), where
// nobody on the way can change the files.
#include <QString>
#include <QUrl>

namespace zamru::update {

inline const QString kServerFileName = QStringLiteral("kovur-server.txt");
inline const QString kDefaultServerAddress = QStringLiteral("https://update.zamru.example/Zamru/");

// The base address from the file in programFolder (or the default when there is none).
// False with a Japanese message naming the file when it holds no usable address.
bool readServerAddress(const QString& programFolder, QUrl& base, QString* error);

// https, or http to a loopback address (127.0.0.0/8, ::1, localhost); a host, and no
// query or fragment. False with a Japanese reason otherwise.
bool isAllowedServerAddress(const QUrl& url, QString* reason);

}  // namespace zamru::update
