// kovur: checks the update server for a newer zamru and installs it into its own folder.
#include <QApplication>
#include <clocale>

#include "qtsupport/qt_host.h"
#include "qtsupport/single_instance.h"
#include "update/form1.h"
#include "update/update_messages.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Qt takes the user's locale; version numbers are read with "." whatever it says.
  std::setlocale(LC_NUMERIC, "C");

  zamru::qt::SingleInstanceGuard guard(QStringLiteral("kovur"));
  if (!guard.tryAcquire()) {
    zamru::qt::showMessageBox(nullptr, zamru::MessageIcon::Error, zamru::update::kSecondInstanceTitle,
                              zamru::update::kSecondInstance, zamru::MessageButtons::Ok);
    return 0;
  }
  zamru::update::Form1 form(QCoreApplication::applicationDirPath());
  form.show();
  return app.exec();
}
