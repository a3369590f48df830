#pragma once
// "入力チェック": the findings of the input check in a sortable list. A double click copies
// the finding's place ("LAND!AK12") so that it can be pasted into the spreadsheet's name box.
#include <QDialog>
#include <vector>

#include "data/input_check.h"

class QTableWidget;
class QLabel;

namespace zamru::shell {

class InputCheckDialog : public QDialog {
  Q_OBJECT
 public:
  InputCheckDialog(const std::vector<InputFinding>& findings, const QString& workbookName, QWidget* parent = nullptr);
  QTableWidget* list() const { return list_; }
  // The text a double click on row `row` puts on the clipboard.
  QString placeOf(int row) const;

 private:
  QTableWidget* list_;
};

}  // namespace zamru::shell
