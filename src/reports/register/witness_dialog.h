#pragma once
// Dialog5 "立会名簿詳細設定": the kind of witness list, its title and the inspection date and
// time it is limited to, opened from the main window's tab "共通" (Cmd12). The date and
// time lists offer the site's witness dates and times in the text form the list compares
// with; an empty entry means all. "OK" stores every control; "キャンセル" stores nothing.
#include <QDialog>
#include <array>

#include "data/key_list.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zamru {
class SettingsItems;
}

namespace zamru::reports {

class Dialog5 : public QDialog {
  Q_OBJECT
 public:
  Dialog5(SettingsItems& items, const KeyList& witnessDates, const KeyList& witnessTimes, QWidget* parent = nullptr);

  // The controls under their given names (also their objectNames; Opt2 as "Opt2_0".."Opt2_4").
  std::array<QRadioButton*, 5> Opt2{};
  QLineEdit* Text1{};
  QComboBox *Cmb1{}, *Cmb2{};
  QCheckBox *Chk1{}, *chk2{}, *Check1{}, *Check2{};
  QPushButton *OKButton{}, *CancelButton{};

 private:
  void loadItems();
  void storeItems();

  SettingsItems& items_;
};

}  // namespace zamru::reports
