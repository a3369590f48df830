#pragma once
// "ファイル処理" (DialogCSV): the CSV export and the SFC attribute conversion with their
// options, opened modally from the main window's "CSV出力" button.
#include <QDialog>

#include "qtsupport/file_dialogs.h"
#include "qtsupport/qt_host.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zamru {
struct Site;
class SettingsItems;
}  // namespace zamru

namespace zamru::exchange {

class DialogCsv : public QDialog {
  Q_OBJECT
 public:
  // Tests answer the file dialogs and the message boxes through chooser and presenter.
  DialogCsv(QWidget* parent, const Site& site, SettingsItems& settings,
            qt::FileChooser chooser = qt::chooseFileWithDialog,
            qt::MessagePresenter presenter = qt::showMessageBox);

  // Every control's value into its settings item, as "終　了" does.
  void storeSettings();

  QCheckBox *Check1{}, *Check2{}, *Check3{}, *Check4{};
  QLineEdit *Text1{}, *Text2{};
  QComboBox* Combo1{};
  QComboBox* Combo0[4]{};
  QPushButton *Command1{}, *Command2{}, *OKButton{};
  QLabel* statusPanels[2]{};

 private:
  void exportCsv();
  void convertSfc();

  const Site& site_;
  SettingsItems& settings_;
  qt::FileChooser chooser_;
  qt::QtHost host_;
};

// Shows the dialog modally; the options stay in the settings items.
void runDialogCsv(QWidget* parent, const Site& site, SettingsItems& settings);

}  // namespace zamru::exchange
