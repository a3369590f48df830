#pragma once
// ZamruUTIL's start: one copy per user, then the category list "地目.txt", then the window.
#include <QString>
#include <memory>

#include "convert/form1.h"
#include "qtsupport/qt_host.h"

namespace zamru::qt {
class SingleInstanceGuard;
}

namespace zamru::convert {

inline const QString kInstanceName = QStringLiteral("zamru-util");

// The window, or null when the program is to end: another ZamruUTIL holds the guard's
// lock (told before anything is read) or "地目.txt" cannot be read (told, naming it).
std::unique_ptr<Form1> startUtil(const QString& programFolder, qt::SingleInstanceGuard& guard,
                                 const qt::MessagePresenter& presenter = qt::showMessageBox);

}  // namespace zamru::convert
