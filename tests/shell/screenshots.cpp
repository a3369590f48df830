// Renders the main window (with the sample site loaded when it has been built), the
// progress dialog, the notice of written workbooks, the menu "ファイル", the system dialog
// and the input check into PNG files for the README and the user guide. Run by
// scripts/screenshot.sh.
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QProgressDialog>
#include <QThread>
#include <QTabWidget>
#include <QTimer>
#include <QPushButton>
#include <cstdio>
#include <filesystem>

#include "qtsupport/qt_host.h"
#include "shell/document_notice.h"
#include "shell/input_check_dialog.h"
#include "shell/recent_sites.h"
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

  // The progress dialog of a document job, halfway.
  auto& host = dynamic_cast<zamru::qt::QtHost&>(window.host());
  host.runJob(QStringLiteral("調書の作成"), [&] {
    host.setStatus(1, "土地調査表を出力中");
    host.setStatus(2, "35");
    QThread::msleep(50);  // past the dialog's pause between updates
    host.progress(35, 68);
    if (QProgressDialog* progress = host.progressDialog()) {
      progress->show();
      QApplication::processEvents();
      ok = progress->grab().save(QString::fromStdString((out / "job_progress.png").string())) && ok;
    }
  });

  // The notice after a job: one workbook the desktop opened, one it had no program for.
  const std::filesystem::path site = std::filesystem::temp_directory_path() / "上野地区";
  host.runJob(QStringLiteral("調書の作成"), [&] {
    window.documentOpener()(QString::fromStdString((site / "ORGCOPY.xlsx").string()));
    fixture.desktopOpens = false;
    window.documentOpener()(QString::fromStdString((site / "法14条.xlsx").string()));
  });
  if (auto* notice = window.documentNotice()) {
    notice->adjustSize();
    QApplication::processEvents();
    ok = notice->grab().save(QString::fromStdString((out / "document_notice.png").string())) && ok;
    notice->hide();
  }

  // The menu "ファイル" with its recent sites.
  for (const char* name : {"中町地区", "北沢地区"}) {
    const auto other = std::filesystem::temp_directory_path() / name / "ZamruDAT.xlsx";
    window.recentSites().add(QString::fromStdString(other.string()));
  }
  window.loadSite(QString::fromStdString((site / "ZamruDAT.xlsx").string()));
  if (auto* file = window.findChild<QMenu*>(QStringLiteral("FileMenu"))) {
    file->popup(window.mapToGlobal(QPoint(0, 0)));
    window.RecentMenu->popup(file->geometry().topRight());
    QApplication::processEvents();
    QPixmap both(file->width() + window.RecentMenu->width(), std::max(file->height(), window.RecentMenu->height()));
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, file->grab());
    painter.drawPixmap(file->width(), 0, window.RecentMenu->grab());
    painter.end();
    ok = both.save(QString::fromStdString((out / "file_menu.png").string())) && ok;
    window.RecentMenu->hide();
    file->hide();
  }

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
