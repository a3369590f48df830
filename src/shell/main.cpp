// zamru: the main window program. The program folder is the folder of this executable.
// `zamru SITE` loads a site's input workbook (or the ZamruDAT workbook of a site folder)
// at start; with a zamru already running, that window loads it instead.
#include <QApplication>
#include <QFileInfo>
#include <cstdio>

#include "qtsupport/japanese_translations.h"
#include "shell/session.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zamru::qt::installJapaneseQtTranslations(app);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() > 2 || (args.size() == 2 && args[1].startsWith(QLatin1Char('-')))) {
    std::fputs("使い方: zamru [入力ファイル または 現場フォルダ]\n", stderr);
    return 2;
  }
  zamru::shell::SessionOptions options;
  options.programFolder = QCoreApplication::applicationDirPath().toStdString();
  // Absolute, as the window that loads it may be the one already running elsewhere.
  if (args.size() == 2) options.site = QFileInfo(args[1]).absoluteFilePath();
  bool handedOver = false;
  auto session = zamru::shell::Session::start(std::move(options), &handedOver);
  if (!session) return handedOver ? 0 : 1;
  session->window().show();
  return app.exec();
}
