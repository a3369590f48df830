#pragma once
// Check boxes store the old check values in the settings: 0 unticked, 1 ticked, 2 greyed
// (Qt numbers them 0, 2 and 1).
class QCheckBox;

namespace zamru::shell {

int checkValue(const QCheckBox* box);
// A greyed value makes the box tri-state so that it shows (and is saved) unchanged;
// values other than 1 and 2 untick.
void setCheckValue(QCheckBox* box, int value);
// Only a ticked box asks for its document; a greyed one does not.
bool ticked(const QCheckBox* box);

}  // namespace zamru::shell
