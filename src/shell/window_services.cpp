#include "shell/window_services.h"

#include <QProcess>

namespace zamru::shell {

bool launchDetached(const QString& program) { return QProcess::startDetached(program, {}); }

}  // namespace zamru::shell
