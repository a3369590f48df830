#pragma once
// Controls made under their given names: the name is the objectName, by which the tests
// and the other parts of the window find them. The main window and the detail dialogs of
// the documents make their controls this way.
#include <QCheckBox>
#include <QPushButton>
#include <QString>

namespace zamru::qt {

template <class W>
W* named(W* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

inline QPushButton* button(const QString& name, const QString& caption) {
  return named(new QPushButton(caption), name);
}

inline QCheckBox* box(const QString& name, const QString& caption) { return named(new QCheckBox(caption), name); }

}  // namespace zamru::qt
