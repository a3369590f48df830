// BOTAN1: choose the input workbook and load it; InputCheck: check the loaded one.
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "data/input_check.h"
#include "data/loader.h"
#include "data/orders.h"
#include "excel/open_for_reading.h"
#include "qtsupport/access_key.h"
#include "shell/input_check_dialog.h"
#include "shell/main_window.h"
#include "shell/recent_sites.h"
#include "text/shared_messages.h"

namespace zamru::shell {

namespace {
constexpr const char* kLoadedCaption = "データセット完了！他現場データの場合は再びここを";
}  // namespace

QString MainWindow::loadDialogFolder() const {
  // The loaded site's folder; before the first load of a run, the last run's.
  if (!site_.siteFolder.empty()) return QString::fromStdString(site_.siteFolder.string());
  return recent_->lastFolder();
}

void MainWindow::loadInputData() {
  qt::FileDialogRequest request;
  request.title = QStringLiteral("テキストファイルを開く");
  request.filter = QStringLiteral("すべてのファイル(*.*)|*.*|EXCELﾜｰｸｼｰﾄ(*.xls*)|*.xls*");
  request.filterIndex = 2;
  request.directory = loadDialogFolder();
  const QString path = chooseFile(request);
  if (path.isEmpty()) return;
  loadSite(path);
}

bool MainWindow::loadSite(const QString& path) {
  if (jobRunning()) {
    pendingSite_ = path;
    return false;
  }
  const std::filesystem::path workbook = InputWorkbookOf(path.toStdString());
  const QString shown = QString::fromStdString(workbook.string());
  Label1->setText(shown);
  LoadOutcome outcome = LoadOutcome::Failed;
  const bool finished = runJob(QStringLiteral("入力データの読み込み"),
                               [&] { outcome = LoadInputData(site_, workbook, items_, host_); });
  if (!finished) {
    showSiteInForce(QStringLiteral("読み込みを中止しました。"));
    return false;
  }
  if (outcome != LoadOutcome::Loaded) {
    showSiteInForce(QStringLiteral("読み込めませんでした。"));
    return false;
  }
  recent_->add(shown);
  refreshRecentMenu();
  BOTAN1->setText(qt::withAccessKey(kLoadedCaption, 'O'));
  InputCheck->setEnabled(true);
  Label3->setText(QString::fromUtf8(site_.filterLabel()));
  refillWitnessDates();
  return true;
}

void MainWindow::showSiteInForce(const QString& why) {
  // The refused workbook is not what the next document is made from: show the site that
  // is, so that nobody takes its folder for the new one.
  const bool loaded = !site_.inputWorkbook.empty();
  Label1->setText(loaded ? QString::fromStdString(site_.inputWorkbook.string()) : QString::fromUtf8(kNoInputLabel));
  SBar1Panels[0]->setText(loaded ? why + QStringLiteral("前の入力データのままです。") : why);
  SBar1Panels[1]->clear();
  SBar1Panels[2]->setText(loaded ? QString::fromStdString(CountsText(site_)) : QString());
}

void MainWindow::checkInputData() {
  if (site_.inputWorkbook.empty()) return;
  std::vector<InputFinding> findings;
  try {
    runJob(QStringLiteral("入力チェック"), [&] {
      findings = CheckInputWorkbook(*excel::openForReading(site_.inputWorkbook), items_);
    }, false);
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
