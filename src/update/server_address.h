#pragma once
// Where the update server is: one line in "kovur-server.txt" beside the kovur program,
// an http or https base address ending in "/Zamru/"; without that file the built-in
// address below is used.
#include <QString>
#include <QUrl>

namespace zamru::update {

inline const QString kServerFileName = QStringLiteral("kovur-server.txt");
inline const QString kDefaultServerAddress = QStringLiteral("https://update.zamru.example/Zamru/");

// The base address from the file in programFolder (or the default when there is none).
// False with a Japanese message naming the file when it holds no usable address.
bool readServerAddress(const QString& programFolder, QUrl& base, QString* error);

}  // namespace zamru::update
