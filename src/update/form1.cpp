#include "update/form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "update/server_address.h"
#include "update/update_messages.h"
#include "update/updater.h"

namespace zamru::update {

MessageAnswer showUpdaterMessage(QWidget* parent, MessageIcon icon, const QString& title, const QString& text,
                                 MessageButtons buttons) {
  if (buttons != MessageButtons::YesNo) return qt::showMessageBox(parent, icon, title, text, buttons);
  QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(QMessageBox::No);
  // The question comes while the run holds the hourglass; it is answered with the arrow.
  const bool busy = QApplication::overrideCursor() != nullptr;
  if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const bool yes = box.exec() == QMessageBox::Yes;
  if (busy) QApplication::restoreOverrideCursor();
  return yes ? MessageAnswer::Yes : MessageAnswer::No;
}

Form1::Form1(QString programFolder, QWidget* parent)
    : QWidget(parent), programFolder_(std::move(programFolder)), host_(this, showUpdaterMessage) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(kFormCaption);
  command1_ = new QPushButton(kCheckButton, this);
  command1_->setObjectName(QStringLiteral("Command1"));
  check1_ = new QCheckBox(kSheetsCheck, this);
  check1_->setObjectName(QStringLiteral("Check1"));
  command3_ = new QPushButton(kCancelButton, this);
  command3_->setObjectName(QStringLiteral("Command3"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(command1_);
  buttons->addWidget(command3_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(check1_);
  layout->addLayout(buttons);

  connect(command1_, &QPushButton::clicked, this, &Form1::checkForNewVersion);
  connect(command3_, &QPushButton::clicked, this, &QWidget::close);
}

void Form1::checkForNewVersion() {
  if (running_) return;
  running_ = true;
  // The controls, not the window: the message boxes of the run belong to the window.
  for (QWidget* control : {static_cast<QWidget*>(command1_), static_cast<QWidget*>(check1_),
                           static_cast<QWidget*>(command3_)})
    control->setEnabled(false);
  host_.setBusy(true);
  QUrl base;
  QString error;
  if (readServerAddress(programFolder_, base, &error)) {
    Updater({programFolder_, base}, host_).run(check1_->isChecked());
  } else {
    // Like every failure of the run: the message with the file and the cause, also in the log.
    qWarning("kovur: %s", qUtf8Printable(error));
    host_.message(MessageIcon::Error, kErrorTitle.toStdString(), failedMessage(error).toStdString());
  }
  host_.setBusy(false);
  running_ = false;
  close();
}

void Form1::closeEvent(QCloseEvent* event) {
  // While files are being replaced the window stays; the run closes it when done.
  if (running_)
    event->ignore();
  else
    event->accept();
}

}  // namespace zamru::update
