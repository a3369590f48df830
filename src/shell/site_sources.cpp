// The ways a site reaches Form1 besides BOTAN1's file dialog: the menu of recent sites, a
// workbook dropped on the window, and a second start of the program (the command line's
// SITE) that hands its site to the window already running.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include "shell/main_window.h"
#include "shell/recent_sites.h"
#include "text/shared_messages.h"

namespace zamru::shell {

namespace {

// The one local workbook or site folder being dragged; empty for anything else.
QString droppedSite(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile()) return {};
  const QFileInfo info(data->urls().constFirst().toLocalFile());
  if (info.isDir()) return info.absoluteFilePath();
  const QString suffix = info.suffix().toLower();
  return suffix == QLatin1String("xlsx") || suffix == QLatin1String("xlsm") || suffix == QLatin1String("xls")
             ? info.absoluteFilePath()
             : QString();
}

}  // namespace

void MainWindow::refreshRecentMenu() {
  RecentMenu->clear();
  const QStringList sites = recent_->sites();
  int n = 0;
  for (const QString& site : sites) {
    // "&1 上野地区/ZamruDAT.xlsx": the folder tells sites apart, the tooltip has the rest.
    const QFileInfo info(site);
    QAction* action = RecentMenu->addAction(
        QStringLiteral("&%1 %2").arg(++n).arg(QDir::toNativeSeparators(info.dir().dirName() + QLatin1Char('/') + info.fileName())));
    action->setToolTip(QDir::toNativeSeparators(site));
    action->setStatusTip(QDir::toNativeSeparators(site));
    connect(action, &QAction::triggered, this, [this, site] {
      if (!QFileInfo::exists(site)) {
        host_.message(MessageIcon::Warning, std::string(text::kConfirmTitle),
                      "入力ファイルが見つかりません。移動または削除されたようです。\n" +
                          QDir::toNativeSeparators(site).toStdString() + "\n最近使った現場の一覧から外します。");
        recent_->remove(site);
        refreshRecentMenu();
        return;
      }
      guarded([&] { loadSite(site); });
    });
  }
  RecentMenu->setToolTipsVisible(true);
  if (!sites.isEmpty()) {
    RecentMenu->addSeparator();
    connect(RecentMenu->addAction(QStringLiteral("一覧を消去(&C)")), &QAction::triggered, this, [this] {
      recent_->clear();
      refreshRecentMenu();
    });
  }
  RecentMenu->setEnabled(!sites.isEmpty());
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!jobRunning() && !droppedSite(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QString site = droppedSite(event->mimeData());
  if (site.isEmpty() || jobRunning()) return;
  event->acceptProposedAction();
  // Loaded once the drop is over, so that the file manager is not kept waiting.
  QTimer::singleShot(0, this, [this, site] { loadSiteFromOutside(site); });
}

void MainWindow::activate(const QString& site) {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
  // After the answer to the second start has gone out.
  if (!site.isEmpty()) QTimer::singleShot(0, this, [this, site] { loadSiteFromOutside(site); });
}

void MainWindow::loadSiteFromOutside(const QString& site) {
  // A dialog open over the window works on the loaded site: it is not replaced under it.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) {
    host_.message(MessageIcon::Warning, std::string(text::kConfirmTitle),
                  "開いている画面を閉じてから、もう一度読み込んで下さい。\n" + QDir::toNativeSeparators(site).toStdString());
    return;
  }
  guarded([&] { loadSite(site); });
}

}  // namespace zamru::shell
