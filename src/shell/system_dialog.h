#pragma once
// IdDialog "System": the document order and the options common to every document, the
// start of the updater and the user guide. It edits the settings items directly: the order
// on the click, the rest on OK (there is no cancel).
#include <QDialog>
#include <array>
#include <filesystem>

#include "shell/window_services.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace zamru {
class SettingsItems;
}

namespace zamru::shell {

class SystemDialog : public QDialog {
  Q_OBJECT
 public:
  // Uses the services' launcher (updater), file viewer (guide) and presenter (messages).
  SystemDialog(SettingsItems& items, std::filesystem::path programFolder, WindowServices services,
               QWidget* parent = nullptr);

  // The controls under their given names (also their objectNames).
  std::array<QRadioButton*, 3> OptS{};
  std::array<QCheckBox*, 4> Chk1{};
  QCheckBox *Check1{}, *Check2{};
  QCheckBox* CheckPdf{};  // "PDFも出力する" (item 199), an addition of ours
  QComboBox* Cmb1{};
  QPushButton *OKButton{}, *Command8{};
  QPushButton* CommandHelp{};  // "ヘルプ": the user guide, an addition of ours

 private:
  void buildControls();
  void fillFromItems();
  void storeOnOk();
  void startUpdater();
  void openUserGuide();

  SettingsItems& items_;
  std::filesystem::path programFolder_;
  WindowServices services_;
  QButtonGroup* sortGroup_{};
};

// The updater's file in the program folder.
inline constexpr const char* kUpdaterProgram = "kovur";

// The user guide in the program folder; its pictures lie beside it.
inline constexpr const char* kUserGuide = "help/manual-ja.md";

}  // namespace zamru::shell
