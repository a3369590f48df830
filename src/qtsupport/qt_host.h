#pragma once
// The window side of zamru::Host: status texts go to the status-bar panels, messages to
// QMessageBox, finished workbooks to the desktop's spreadsheet program, and long work
// shows a progress dialog with "中止".
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>

#include "host/host.h"

class QLabel;
class QProgressDialog;
class QWidget;

namespace zamru::qt {

// Shows one message and returns the answer. Tests replace it so that nothing blocks.
using MessagePresenter =
    std::function<MessageAnswer(QWidget* parent, MessageIcon, const QString& title, const QString& text, MessageButtons)>;

// Hands a finished workbook (or a folder) to the user's desktop; false when no program
// took it. Tests replace it so that nothing starts.
using DocumentOpener = std::function<bool(const QString& file)>;
bool openWithDesktop(const QString& file);

// The real QMessageBox. "\n" in the text breaks the line, as the old carriage returns did.
MessageAnswer showMessageBox(QWidget* parent, MessageIcon icon, const QString& title, const QString& text,
                             MessageButtons buttons);

inline constexpr const char* kCancelCaption = "中止";
inline constexpr const char* kSavingText = "保存中…";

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

  // Runs long work on this thread with a progress dialog over the parent window: the
  // job's title, the stage (status panel 1), the record (n / N, or panel 2) and "中止"
  // (left out when the work is not `stoppable`). The dialog appears only when the work
  // lasts; meanwhile the window is repainted. True when the work ran to its end, false
  // when the user stopped it; other failures pass.
  bool runJob(const QString& title, const std::function<void()>& work, bool stoppable = true);
  bool jobRunning() const { return job_ != nullptr; }
  // "中止" from elsewhere (the window being closed): the job stops at its next record.
  void requestCancel();
  // The progress dialog of the running job (null when none runs).
  QProgressDialog* progressDialog() const;

  void progress(long done, long total) override;
  void checkCancel() override;
  void saving(const std::filesystem::path& file) override;

 private:
  struct Job;
  void showJobState(bool force);

  QPointer<QWidget> parent_;
  MessagePresenter presenter_;
  DocumentOpener opener_;
  std::array<QPointer<QLabel>, 3> panels_{};
  int busyDepth_ = 0;
  Job* job_ = nullptr;
};

}  // namespace zamru::qt
