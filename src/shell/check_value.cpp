/*
 * Translates between Qt check states and the stored check values, keeping 2 for greyed where Qt
 * uses 1; ticked() counts only a full tick.
 */
#include "shell/check_value.h"

#include <QCheckBox>

namespace zamru::shell {

int checkValue(const QCheckBox* box) {
  switch (box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    case Qt::Unchecked: break;
  }
  return 0;
}

void setCheckValue(QCheckBox* box, int value) {
  if (value == 2) box->setTristate(true);
  box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

bool ticked(const QCheckBox* box) { return box->checkState() == Qt::Checked; }

}  // namespace zamru::shell
