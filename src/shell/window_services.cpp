#include "shell/window_services.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace zamru::shell {

bool launchDetached(const QString& program) { return QProcess::startDetached(program, {}); }

bool viewWithDesktop(const QString& file) { return QDesktopServices::openUrl(QUrl::fromLocalFile(file)); }

}  // namespace zamru::shell
