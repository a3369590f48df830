// BOTAN6 "抽出実行", the witness dates of TICMB and Command1, the system dialog.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "data/filter.h"
#include "shell/main_window.h"
#include "shell/system_dialog.h"

namespace zamru::shell {

void MainWindow::applyFilter() {
  // The filter reports its own refusals (no data, more than five values). It rebuilds the
  // working tables in place, so it cannot be stopped halfway; it takes well under a
  // second even on a full site.
  bool applied = false;
  runJob(QStringLiteral("抽出"), [&] { applied = ApplyExtractionFilter(site_, Text1->text().toStdString(), items_, host_); },
         false);
  if (!applied) return;
  Label3->setText(QString::fromUtf8(site_.filterLabel()));
  refillWitnessDates();
}

void MainWindow::refillWitnessDates() {
  // A site without witness dates leaves the previous list in place.
  if (site_.witnessDates.empty()) return;
  TICMB->clear();
  for (const std::string& date : site_.witnessDates) TICMB->addItem(QString::fromStdString(date));
  // Nothing is chosen until the user picks a date, so the letters cannot go out with a
  // date nobody looked at.
  TICMB->setCurrentIndex(-1);
}

void MainWindow::openSystemDialog() {
  SystemDialog dialog(items_, programFolder_, services_, this);
  dialog.exec();
}

}  // namespace zamru::shell
