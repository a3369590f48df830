/*
 * Default desktop implementations of the replaceable launcher and file viewer.
 */
#include "shell/window_services.h"

#include <QProcess>

namespace zamru::shell {

bool launchDetached(const QString& program) { return QProcess::startDetached(program, {}); }

bool viewWithDesktop(const QString& file) { return qt::openWithDesktop(file); }

}  // namespace zamru::shell
