#pragma once
// kovur's start: one copy per user, then its window.
#include <QString>
#include <memory>

#include "qtsupport/qt_host.h"
#include "update/form1.h"

namespace zamru::qt {
class SingleInstanceGuard;
}

namespace zamru::update {

inline const QString kInstanceName = QStringLiteral("kovur");

// The window, or null when another kovur holds the guard's lock: the user has then been
// told through `presenter` and the program ends without reading anything.
std::unique_ptr<Form1> startKovur(const QString& programFolder, qt::SingleInstanceGuard& guard,
                                  const qt::MessagePresenter& presenter = qt::showMessageBox);

}  // namespace zamru::update
