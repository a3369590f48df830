#pragma once
// DialogK1 "詳細設定（国交省）": the options of the ministry tab's documents, opened from the
// main window's tab "国交省" (Cmd21). Loads its controls from the items on opening and
// stores them all on "OK"; "キャンセル" stores nothing.
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace zamru {
class SettingsItems;
}

namespace zamru::reports {

class DialogK1 : public QDialog {
  Q_OBJECT
 public:
  DialogK1(SettingsItems& items, QWidget* parent = nullptr);

  // The controls under their given names (also their objectNames; Text1(i) as "Text1_i").
  std::array<QLineEdit*, 6> Text1{};
  QLineEdit* Text2{};
  QCheckBox *Check1{}, *Check4{};
  QComboBox *Cmb1{}, *Cmb2{};
  QPushButton *OKButton{}, *CancelButton{};

 private:
  void loadItems();
  void storeItems();

  SettingsItems& items_;
};

}  // namespace zamru::reports
