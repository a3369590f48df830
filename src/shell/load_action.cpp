// BOTAN1: choose the input workbook and load it.
#include <QLabel>
#include <QPushButton>

#include "data/busy_pointer.h"
#include "data/loader.h"
#include "shell/main_window.h"

namespace zamru::shell {

namespace {
constexpr const char* kLoadedCaption = "データセット完了！他現場データの場合は再びここを";
}

void MainWindow::loadInputData() {
  qt::FileDialogRequest request;
  request.title = QStringLiteral("テキストファイルを開く");
  request.filter = QStringLiteral("すべてのファイル(*.*)|*.*|EXCELﾜｰｸｼｰﾄ(*.xls*)|*.xls*");
  request.filterIndex = 2;
  request.directory = QString::fromStdString(site_.siteFolder.string());
  const QString path = chooseFile(request);
  if (path.isEmpty()) return;

  Label1->setText(path);
  Label1->repaint();
  LoadOutcome outcome;
  {
    BusyPointer busy(host_);
    outcome = LoadInputData(site_, path.toStdString(), items_, host_);
  }
  if (outcome != LoadOutcome::Loaded) return;
  BOTAN1->setText(QString::fromUtf8(kLoadedCaption));
  Label3->setText(QString::fromUtf8(site_.filterLabel()));
  refillWitnessDates();
}

}  // namespace zamru::shell
