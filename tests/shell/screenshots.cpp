// Renders the main window (with the sample site loaded when it has been built) and the
// system dialog and the input check into PNG files for the README. Run by scripts/screenshot.sh.
#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <QPushButton>
#include <cstdio>
#include <filesystem>

#include "shell/input_check_dialog.h"
#include "shell/system_dialog.h"
#include "support/paths.h"
#include "window_fixture.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: shell_screenshots OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  zamru::test::WindowFixture fixture(zamru::test::scratchDir("shell-screenshots"), "zamru-screenshots");
  if (!fixture.start()) return 1;
  auto& window = fixture.window();
  window.setWindowTitle(QStringLiteral("Zamru2"));
  if (std::filesystem::exists(ZAMRU_SAMPLE_SITE)) {
    // A site folder as an office names it, not the build machine's folder.
    const std::filesystem::path site = std::filesystem::temp_directory_path() / "上野地区";
    std::filesystem::create_directories(site);
    std::filesystem::copy_file(ZAMRU_SAMPLE_SITE, site / "ZamruDAT.xlsx", std::filesystem::copy_options::overwrite_existing);
    fixture.fileChoices.push_back(QString::fromStdString((site / "ZamruDAT.xlsx").string()));
    window.BOTAN1->click();
  }
  window.show();
  window.SSTab1->setCurrentIndex(1);
  QApplication::processEvents();
  bool ok = window.grab().save(QString::fromStdString((out / "main_window.png").string()));
  window.SSTab1->setCurrentIndex(4);
  QApplication::processEvents();
  ok = window.grab().save(QString::fromStdString((out / "main_window_cadastral.png").string())) && ok;

  zamru::shell::SystemDialog dialog(fixture.session().items(), fixture.programFolder, fixture.services(), &window);
  dialog.show();
  QApplication::processEvents();
  ok = dialog.grab().save(QString::fromStdString((out / "system_dialog.png").string())) && ok;
  dialog.hide();

  if (window.InputCheck->isEnabled()) {
    window.InputCheck->click();
    if (auto* check = window.findChild<zamru::shell::InputCheckDialog*>()) {
      QApplication::processEvents();
      ok = check->grab().save(QString::fromStdString((out / "input_check.png").string())) && ok;
    }
  }
  for (const auto& m : fixture.messages) std::fprintf(stderr, "%s: %s\n", m.title.c_str(), m.text.c_str());
  return ok ? 0 : 1;
}
