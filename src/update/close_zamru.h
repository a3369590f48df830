#pragma once
// Asks a running zamru to end before its files are replaced, in place of finding the
// window "Zamru2" and sending it WM_CLOSE: the request goes to zamru's per-user close
// socket and zamru runs its normal shutdown. The updater neither waits for the outcome
// nor minds when no zamru is listening.
#include <QString>

namespace zamru::update {

inline const QString kZamruWindowTitle = QStringLiteral("Zamru2");

// True when the request was handed to a listening program.
bool postCloseRequest(const QString& windowTitle = kZamruWindowTitle);

}  // namespace zamru::update
