// kovur: checks the update server for a newer zamru and installs it into its own folder.
#include <QApplication>
#include <clocale>

#include "qtsupport/japanese_translations.h"
#include "qtsupport/single_instance.h"
#include "update/kovur_start.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zamru::qt::installJapaneseQtTranslations(app);
  // Qt takes the user's locale; version numbers are read with "." whatever it says.
  std::setlocale(LC_NUMERIC, "C");

  zamru::qt::SingleInstanceGuard guard(zamru::update::kInstanceName);
  const auto form = zamru::update::startKovur(QCoreApplication::applicationDirPath(), guard);
  if (!form) return 0;
  form->show();
  return app.exec();
}
