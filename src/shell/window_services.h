#pragma once
// What the windows need from the desktop, replaceable so that tests never block on a
// dialog or start a program.
#include <QString>
#include <functional>

#include "qtsupport/file_dialogs.h"
#include "qtsupport/qt_host.h"

namespace zamru::shell {

// Starts a program without waiting for it; false when it could not be started.
using ProgramLauncher = std::function<bool(const QString& program)>;
bool launchDetached(const QString& program);

// Shows a file in the desktop's program for its kind; false when none could be started.
using FileViewer = std::function<bool(const QString& file)>;
bool viewWithDesktop(const QString& file);

struct WindowServices {
  qt::MessagePresenter presenter = qt::showMessageBox;
  qt::FileChooser chooseFile = qt::chooseFileWithDialog;
  ProgramLauncher launch = launchDetached;
  qt::DocumentOpener openDocument = qt::openWithDesktop;
  FileViewer viewFile = viewWithDesktop;
  // The user's own settings file (recent sites); empty: ~/.config/Zamru/zamru.ini.
  QString userSettingsFile;
};

}  // namespace zamru::shell
