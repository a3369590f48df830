// zamru-util: ZamruUTIL, the window that turns a site's registry workbooks into Zamru's
// input workbook; `zamru-util --convert FOLDER` does the same without a window.
#include <QApplication>
#include <clocale>
#include <cstring>
#include <iostream>

#include "convert/category_file.h"
#include "convert/console_host.h"
#include "convert/registry_conversion.h"
#include "convert/util_start.h"
#include "qtsupport/japanese_translations.h"
#include "qtsupport/single_instance.h"

namespace {

// The executable's folder, where the category file and the template are looked up.
std::filesystem::path programFolder() {
  return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

// Messages go to stdout and stderr through ConsoleHost. The exit code is 0 only when the outcome
// is Converted, and 1 when the category file fails or any other outcome ends the run.
int convertHeadless(const char* folder) {
  zamru::convert::ConsoleHost host(std::cout, std::cerr);
  const auto categories = zamru::convert::LoadCategoryFile(programFolder(), host);
  if (!categories) return 1;
  const auto outcome = zamru::convert::ConvertRegistry(std::filesystem::path(folder),
                                                       programFolder() / zamru::convert::kTemplateName,
                                                       *categories, host);
  return outcome == zamru::convert::ConvertOutcome::Converted ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Any first argument beginning with "--" takes the console path without a window. With exactly
  // three entries and "--convert", it converts; "--help" alone prints the usage to stdout and
  // exits 0; anything else prints it to stderr and exits 2.
  if (argc > 1 && std::strncmp(argv[1], "--", 2) == 0) {
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (argc == 3 && std::strcmp(argv[1], "--convert") == 0) return convertHeadless(argv[2]);
    const bool help = argc == 2 && std::strcmp(argv[1], "--help") == 0;
    (help ? std::cout : std::cerr)
        << "使い方: zamru-util [--convert フォルダ]\n"
           "  フォルダの 登記共有.xls・所有ＤＢ.xls・土地ＤＢ.xls（.xlsx も可）から ZamruDAT.xlsx を作ります。\n"
           "  既にある ZamruDAT.xlsx は置き換えます（ウィンドウでは置き換える前に確認します）。\n"
           "  フォルダを指定しないときはウィンドウを開きます。\n";
    return help ? 0 : 2;
  }

  QApplication app(argc, argv);
  zamru::qt::installJapaneseQtTranslations(app);
  // Qt takes the user's locale; numbers in the registry texts are read with ".".
  std::setlocale(LC_NUMERIC, "C");
  // The guard lives until app.exec returns, so its lock is held for as long as the window runs.
  zamru::qt::SingleInstanceGuard guard(zamru::convert::kInstanceName);
  const auto form = zamru::convert::startUtil(QCoreApplication::applicationDirPath(), guard);
  // startUtil has already told the user why it returned null.
  if (!form) return 1;
  form->show();
  return app.exec();
}
