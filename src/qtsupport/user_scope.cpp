/*
 * Gives a text that tells users apart, for lock and socket names.
 */
#include "qtsupport/user_scope.h"

#include <QRegularExpression>
#include <QtGlobal>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace zamru::qt {

QString perUserSuffix() {
#ifdef Q_OS_UNIX
  return QStringLiteral("u%1").arg(static_cast<qulonglong>(::getuid()));
#else
  QString name = qEnvironmentVariable("USERNAME");
  // Every character outside A–Z, a–z, 0–9, "_" and "-" becomes "_", so "A B" becomes "A_B".
  name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
  // An empty or unset USERNAME falls back to "user".
  return name.isEmpty() ? QStringLiteral("user") : name;
#endif
}

}  // namespace zamru::qt
