#include "update/published_hashes.h"

#include <QList>
#include <algorithm>
#include <cctype>

namespace zamru::update {

QMap<QString, QByteArray> parsePublishedHashes(const QByteArray& text) {
  QMap<QString, QByteArray> hashes;
  for (QByteArray line : text.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    // 64 hex digits, a blank, then a blank (text mode) or "*" (binary mode), then the name.
    if (line.size() < 67 || line[64] != ' ' || (line[65] != ' ' && line[65] != '*')) continue;
    const QByteArray hex = line.left(64);
    if (std::any_of(hex.begin(), hex.end(), [](char c) { return !std::isxdigit(static_cast<unsigned char>(c)); }))
      continue;
    QString name = QString::fromUtf8(line.mid(66));
    if (name.startsWith(QStringLiteral("./"))) name.remove(0, 2);
    hashes.insert(name, QByteArray::fromHex(hex));
  }
  return hashes;
}

}  // namespace zamru::update
