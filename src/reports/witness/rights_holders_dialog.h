#pragma once
// Dialog7 "権利者調書詳細設定": the options of the rights-holder documents and the footer of
// the old consent list, opened from the main window's tab "その他" (Cmd41). Loads its
// controls from the items on opening and stores them all on "OK"; "キャンセル" stores nothing.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace zamru {
class SettingsItems;
}

namespace zamru::reports {

class Dialog7 : public QDialog {
  Q_OBJECT
 public:
  Dialog7(SettingsItems& items, QWidget* parent = nullptr);

  // The controls under their given names (also their objectNames).
  QLineEdit *Text1{}, *Text2{}, *Text3{}, *Text4{};
  QLineEdit* Text5{};  // the old consent list's right footer (item 99)
  QCheckBox *Check1{}, *Check2{}, *Check3{};
  QComboBox* Cmb1{};
  QPushButton *OKButton{}, *CancelButton{};

 private:
  void loadItems();
  void storeItems();

  SettingsItems& items_;
};

}  // namespace zamru::reports
