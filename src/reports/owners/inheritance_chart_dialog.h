#pragma once
// SZKDialog "相続関係説明図": every person with an inheritance key in the grid SS10, the
// chart template chosen with "雛形選択" (item 86), and a chart page for each selected row.
// The dialog stays open after an output; it is the engine's host while the chart is drawn.
#include <QDialog>
#include <array>

#include "qtsupport/file_dialogs.h"
#include "qtsupport/qt_host.h"
#include "reports/engine/report_context.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace zamru {
class SettingsItems;
struct Site;
}  // namespace zamru

namespace zamru::reports {

class SZKDialog : public QDialog {
  Q_OBJECT
 public:
  // Tests answer the file dialog and the message boxes, and keep the workbook unopened.
  SZKDialog(const Site& site, SettingsItems& items, QWidget* parent = nullptr,
            qt::FileChooser chooser = qt::chooseFileWithDialog, qt::MessagePresenter presenter = qt::showMessageBox,
            qt::DocumentOpener opener = qt::openWithDesktop);

  QTableWidget* SS10{};
  QPushButton *Command1{}, *Command10{}, *Command30{}, *OKButton{}, *CancelButton{};
  QLabel* Label1{};
  std::array<QLabel*, 2> statusPanels{};

 private:
  void chooseTemplate();  // Command1 雛形選択
  void produce();         // OKButton 関係図出力

  const Site& site_;
  SettingsItems& items_;
  qt::FileChooser chooser_;
  qt::QtHost host_;
  ExcelContext excel_;
};

}  // namespace zamru::reports
