#pragma once
// The window side of zamru::Host: status texts go to the status-bar panels, messages to
// QMessageBox, finished workbooks to the desktop's spreadsheet program.
#include <QPointer>
#include <QString>
#include <array>
#include <functional>

#include "host/host.h"

class QLabel;
class QWidget;

namespace zamru::qt {

// Shows one message and returns the answer. Tests replace it so that nothing blocks.
using MessagePresenter =
    std::function<MessageAnswer(QWidget* parent, MessageIcon, const QString& title, const QString& text, MessageButtons)>;

// Hands a finished workbook to the user's program. Tests replace it so that nothing starts.
using DocumentOpener = std::function<void(const QString& file)>;
void openWithDesktop(const QString& file);

// The real QMessageBox. "\n" in the text breaks the line, as the old carriage returns did.
MessageAnswer showMessageBox(QWidget* parent, MessageIcon icon, const QString& title, const QString& text,
                             MessageButtons buttons);

class QtHost : public Host {
 public:
  explicit QtHost(QWidget* parent = nullptr, MessagePresenter presenter = showMessageBox,
                  DocumentOpener opener = openWithDesktop);
  ~QtHost() override;

  // The three panels of the status bar (any may be null, e.g. before the window exists).
  void setPanels(std::array<QLabel*, 3> panels);
  void setPresenter(MessagePresenter presenter) { presenter_ = std::move(presenter); }

  void setStatus(int panel, const std::string& text) override;
  MessageAnswer message(MessageIcon icon, const std::string& title, const std::string& text,
                        MessageButtons buttons = MessageButtons::Ok) override;
  void setBusy(bool busy) override;
  void openDocument(const std::filesystem::path& file) override;

 private:
  QPointer<QWidget> parent_;
  MessagePresenter presenter_;
  DocumentOpener opener_;
  std::array<QPointer<QLabel>, 3> panels_{};
  int busyDepth_ = 0;
};

}  // namespace zamru::qt
