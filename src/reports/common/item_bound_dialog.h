#pragma once
// A detail dialog whose controls each keep one settings item: text boxes, check boxes and
// lists are added under their given names (also their objectNames), filled from the items
// when the dialog is built, and all stored by "OK"; "キャンセル" stores nothing.
#include <QDialog>
#include <QStringList>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace zamru {
class SettingsItems;
}

namespace zamru::reports {

class ItemBoundDialog : public QDialog {
  Q_OBJECT
 public:
  ItemBoundDialog(SettingsItems& items, const QString& name, const QString& title, QWidget* parent = nullptr);

  QPushButton *OKButton{}, *CancelButton{};

 protected:
  // A text box with its caption; an optional note follows it on the same row.
  QLineEdit* addText(const char* name, const QString& caption, int item, const QString& note = {});
  // A check box ticked when its item is 1.
  QCheckBox* addCheck(const char* name, const QString& caption, int item);
  // A list whose index is the item (an index outside the list selects the first entry).
  QComboBox* addChoice(const char* name, const QString& caption, int item, const QStringList& entries);
  // After the controls: the buttons, and the controls filled from the items.
  void finish();

 private:
  void storeItems();

  SettingsItems& items_;
  QFormLayout* form_;
  QVBoxLayout* checks_;
  std::vector<std::pair<QLineEdit*, int>> texts_;
  std::vector<std::pair<QCheckBox*, int>> boxes_;
  std::vector<std::pair<QComboBox*, int>> lists_;
};

}  // namespace zamru::reports
