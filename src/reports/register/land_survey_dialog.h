#pragma once
// Dialog1 "土地調査表詳細設定": the options of the land survey table, opened from the
// main window's tab "共通" (Cmd11). Loads its controls from the items on opening and
// stores them all on "OK"; "キャンセル" stores nothing.
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zamru {
class SettingsItems;
}

namespace zamru::reports {

// The longest surveyor the boxes of 調査者 show whole: an office with a long name and a person.
inline constexpr const char* kLongSurveyor = "株式会社　山田測量設計事務所　山田　太郎";

class Dialog1 : public QDialog {
  Q_OBJECT
 public:
  Dialog1(SettingsItems& items, QWidget* parent = nullptr);

  // The controls under their given names (also their objectNames; arrays as "TX1_1").
  QLineEdit *Text1{}, *Text2{};
  std::array<QLineEdit*, 4> TX1{}, TX2{};  // index 1 to 4 of the old arrays
  QCheckBox *Check1{}, *Check2{}, *Check4{}, *Check5{}, *Check6{}, *Check7{}, *Check8{}, *Check9{};
  std::array<QRadioButton*, 2> Opt1{};
  QComboBox* Cmb1{};
  QPushButton *OKButton{}, *CancelButton{};

 private:
  void loadItems();
  void storeItems();
  // List index 1 ("2:埼玉県") has no sign, remark or current-state options.
  void enableForLayout(int index);

  SettingsItems& items_;
};

}  // namespace zamru::reports
