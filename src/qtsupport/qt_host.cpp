#include "qtsupport/qt_host.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QUrl>

namespace zamru::qt {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

MessageAnswer answerOf(int button) {
  switch (button) {
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    default: return MessageAnswer::Ok;
  }
}

}  // namespace

MessageAnswer showMessageBox(QWidget* parent, MessageIcon icon, const QString& title, const QString& text,
                             MessageButtons buttons) {
  QMessageBox box(boxIcon(icon), title, text, boxButtons(buttons), parent);
  // A message during long work must show the normal pointer, as the old boxes did.
  const bool busy = QApplication::overrideCursor() != nullptr;
  if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int button = box.exec();
  if (busy) QApplication::restoreOverrideCursor();
  return answerOf(button);
}

void openWithDesktop(const QString& file) { QDesktopServices::openUrl(QUrl::fromLocalFile(file)); }

QtHost::QtHost(QWidget* parent, MessagePresenter presenter, DocumentOpener opener)
    : parent_(parent), presenter_(std::move(presenter)), opener_(std::move(opener)) {}

QtHost::~QtHost() {
  while (busyDepth_ > 0) setBusy(false);
}

void QtHost::setPanels(std::array<QLabel*, 3> panels) {
  for (size_t i = 0; i < panels.size(); ++i) panels_[i] = panels[i];
}

void QtHost::setStatus(int panel, const std::string& text) {
  if (panel < 1 || panel > 3 || !panels_[static_cast<size_t>(panel - 1)]) return;
  QLabel* label = panels_[static_cast<size_t>(panel - 1)];
  label->setText(QString::fromStdString(text));
  // Work runs without returning to the event loop; paint now so the progress shows.
  label->repaint();
}

MessageAnswer QtHost::message(MessageIcon icon, const std::string& title, const std::string& text,
                              MessageButtons buttons) {
  return presenter_(parent_, icon, QString::fromStdString(title), QString::fromStdString(text), buttons);
}

void QtHost::setBusy(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++busyDepth_;
  } else if (busyDepth_ > 0) {
    QApplication::restoreOverrideCursor();
    --busyDepth_;
  }
}

void QtHost::openDocument(const std::filesystem::path& file) {
  opener_(QString::fromStdString(file.string()));
}

}  // namespace zamru::qt
