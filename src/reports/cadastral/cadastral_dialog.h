#pragma once
// DialogT1 "地籍詳細設定": the options of the cadastral documents, opened from the main
// window's tab "地籍" (Cmd51). Shows the items on opening and stores them on "OK";
// "キャンセル" stores nothing.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zamru {
class SettingsItems;
}

namespace zamru::reports {

class DialogT1 : public QDialog {
  Q_OBJECT
 public:
  DialogT1(SettingsItems& items, QWidget* parent = nullptr);

  // The controls under their given names (also their objectNames).
  QRadioButton *Option1{}, *Option2{};  // 150: 調査前 / 調査後
  QLineEdit *Text1{};                   // 160: 市長名
  QLineEdit *Text2{};                   // 152: row of the taxation category
  QCheckBox *Check1{};                  // 165: co-owners in the ledger
  QPushButton *OKButton{}, *CancelButton{};

 private:
  void storeItems();
  SettingsItems& items_;
};

}  // namespace zamru::reports
