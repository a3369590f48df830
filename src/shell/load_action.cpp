// BOTAN1: choose the input workbook and load it; InputCheck: check the loaded one.
#include <QLabel>
#include <QPushButton>

#include "data/busy_pointer.h"
#include "data/input_check.h"
#include "data/loader.h"
#include "excel/open_for_reading.h"
#include "shell/input_check_dialog.h"
#include "shell/main_window.h"
#include "text/shared_messages.h"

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
  InputCheck->setEnabled(true);
  Label3->setText(QString::fromUtf8(site_.filterLabel()));
  refillWitnessDates();
}

void MainWindow::checkInputData() {
  if (site_.inputWorkbook.empty()) return;
  std::vector<InputFinding> findings;
  try {
    BusyPointer busy(host_);
    findings = CheckInputWorkbook(*excel::openForReading(site_.inputWorkbook), items_);
  } catch (const std::exception& e) {
    host_.message(MessageIcon::Error, std::string(text::kConfirmTitle),
                  "読み込みできません。\n" + site_.inputWorkbook.string() + "\n" + e.what(), MessageButtons::Ok);
    return;
  }
  // Not modal: the list stays open beside the spreadsheet while the user mends the input.
  auto* dialog = new InputCheckDialog(findings, QString::fromStdString(site_.inputWorkbook.filename().string()), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
}

}  // namespace zamru::shell
