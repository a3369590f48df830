// zamru: the main window program. The program folder is the folder of this executable.
#include <QApplication>

#include "shell/session.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zamru::shell::SessionOptions options;
  options.programFolder = QCoreApplication::applicationDirPath().toStdString();
  auto session = zamru::shell::Session::start(std::move(options));
  if (!session) return 1;
  session->window().show();
  return app.exec();
}
