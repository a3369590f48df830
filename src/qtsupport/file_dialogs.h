#pragma once
// File choices of the windows go through a replaceable function, so that tests can answer
// them without a dialog ever blocking.
#include <QString>
#include <functional>

class QWidget;

namespace zamru::qt {

struct FileDialogRequest {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  QString title;
  QString filter;       // the old form: "説明|*.ext|…"
  int filterIndex = 1;  // 1-based, as FilterIndex
  QString directory;    // where the dialog starts; empty = last used
  QString defaultSuffix;  // added to a typed name without extension when saving ("ini")
};

// Returns the chosen path, or an empty text when the user cancelled.
using FileChooser = std::function<QString(QWidget* parent, const FileDialogRequest& request)>;

// The real dialogs (QFileDialog with the translated filter).
QString chooseFileWithDialog(QWidget* parent, const FileDialogRequest& request);

}  // namespace zamru::qt
