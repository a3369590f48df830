/*
 * Shows the real file dialog for a FileDialogRequest: the old filter string is translated first,
 * then open or save mode is set, and the chosen path comes back.
 */
#include "qtsupport/file_dialogs.h"

#include <QFileDialog>

#include "qtsupport/file_filter.h"

namespace zamru::qt {

QString chooseFileWithDialog(QWidget* parent, const FileDialogRequest& request) {
  const QtFileFilter filter = translateFileFilter(request.filter, request.filterIndex);
  QFileDialog dialog(parent, request.title, request.directory, filter.joined());
  dialog.setAcceptMode(request.kind == FileDialogRequest::Kind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.kind == FileDialogRequest::Kind::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(request.defaultSuffix);
  // Preselects only when filterIndex pointed at an existing filter; otherwise Qt's default stays.
  if (!filter.selected.isEmpty()) dialog.selectNameFilter(filter.selected);
  // Cancelling, or accepting with no file, yields an empty text.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace zamru::qt
