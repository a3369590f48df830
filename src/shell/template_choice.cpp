// Command6 and Command7 "雛形選択": the user's templates of the witness letters.
#include <QLabel>

#include "settings/settings_items.h"
#include "shell/main_window.h"

namespace zamru::shell {

void MainWindow::chooseTemplate(int item, const QString& title, QLabel* label) {
  qt::FileDialogRequest request;
  request.title = title;
  request.filter = QStringLiteral("EXCELﾜｰｸｼｰﾄ(*.xls*)|*.xls*");
  const QString path = chooseFile(request);
  if (path.isEmpty()) return;
  items_.setText(item, path.toStdString());
  label->setText(path);
}

}  // namespace zamru::shell
