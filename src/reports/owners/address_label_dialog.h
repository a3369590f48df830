#pragma once
// PSNDialog "所有者出力選択": the persons of the loaded site in the grid SS1, selected by
// hand, by classification or by witness date, and the labels produced for the selection.
// The dialog stays open after an output, so several outputs can be made with changed
// selections or layouts; it is the engine's host while a document is written.
#include <QDialog>
#include <array>

#include "qtsupport/qt_host.h"
#include "reports/engine/report_context.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zamru {
class SettingsItems;
struct Site;
}  // namespace zamru

namespace zamru::reports {

class PSNDialog : public QDialog {
  Q_OBJECT
 public:
  // Tests answer the message boxes and keep the finished workbook from being opened.
  PSNDialog(const Site& site, SettingsItems& items, QWidget* parent = nullptr,
            qt::MessagePresenter presenter = qt::showMessageBox, qt::DocumentOpener opener = qt::openWithDesktop);

  QTableWidget* SS1{};
  QPushButton *Command1{}, *Command2{}, *Command3{}, *Command4{}, *OKButton{}, *CancelButton{};
  QLineEdit* Text1{};
  QComboBox *Cmb1{}, *Cmb2{};
  QCheckBox *Check1{}, *Check2{};
  std::array<QLabel*, 2> statusPanels{};

 private:
  void selectAll();         // Command1 全選択
  void selectByClass();     // Command2 指定選択
  void selectWitnessed();   // Command4 実行
  void produce();           // OKButton 宛名出力
  void storeAndClose();     // CancelButton

  const Site& site_;
  SettingsItems& items_;
  qt::QtHost host_;
  ExcelContext excel_;
};

}  // namespace zamru::reports
