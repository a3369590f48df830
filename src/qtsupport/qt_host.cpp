/*
 * Puts zamru's Host interface on Qt widgets. Messages go through a replaceable presenter, and
 * documents go through a replaceable opener. runJob keeps a Job on its own stack while job_ points
 * to it; progress, checkCancel, saving and setStatus update that Job and call showJobState, which
 * repaints at most every 40 ms and pumps events. A click on "中止" or a call to requestCancel sets a
 * flag, and the next checkCancel throws JobCancelled, which runJob turns into false.
 */
#include "qtsupport/qt_host.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QUrl>
#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>

#include "qtsupport/desktop_programs.h"

namespace zamru::qt {

namespace {

// MessageIcon::None, and any value not listed, gives a box without an icon.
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

// A value not handled by the switch falls back to a single OK button.
QMessageBox::StandardButtons boxButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

// Any button code other than Cancel, Yes and No is reported as Ok.
MessageAnswer answerOf(int button) {
  switch (button) {
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    default: return MessageAnswer::Ok;
  }
}

// A job shorter than this ends without a dialog flashing up.
constexpr int kShowDialogAfterMs = 500;
// How often long work lets the window repaint and take the "中止" click.
constexpr int kPumpEveryMs = 40;

}  // namespace

struct QtHost::Job {
  QString title;
  QString stage;   // status panel 1
  QString record;  // status panel 2, or the file being saved
  long done = 0;
  long total = 0;  // 0: not known, the record (or nothing) is shown instead
  bool stoppable = true;
  bool cancelled = false;  // "中止" was pressed (only a stoppable job ever stops for it)
  bool saving = false;
  QElapsedTimer sincePump;
  std::unique_ptr<QProgressDialog> dialog;
};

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

bool openWithDesktop(const QString& file) {
  // The desktop is asked first; openUrl runs only when some program declares the file's kind,
  // because the opener gives no visible failure otherwise.
  return desktopHasProgramFor(file) && QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

QtHost::QtHost(QWidget* parent, MessagePresenter presenter, DocumentOpener opener)
    : parent_(parent), presenter_(std::move(presenter)), opener_(std::move(opener)) {}

// Pops every override cursor this host pushed, so the application is not left with a busy pointer.
QtHost::~QtHost() {
  while (busyDepth_ > 0) setBusy(false);
}

bool QtHost::runJob(const QString& title, const std::function<void()>& work, bool stoppable) {
  // Only one job at a time: a nested runJob throws instead of replacing job_.
  if (job_) throw std::logic_error("runJob: a job is already running");
  // The Job lives in this frame; Finish clears job_ on every exit, including failures other than
  // JobCancelled, which pass through.
  Job job;
  job.title = title;
  job.stoppable = stoppable;
  job.dialog = std::make_unique<QProgressDialog>(parent_);
  QProgressDialog& dialog = *job.dialog;
  dialog.setObjectName(QStringLiteral("JobProgress"));
  dialog.setWindowTitle(title);
  dialog.setWindowModality(Qt::WindowModal);
  if (stoppable) dialog.setCancelButtonText(QString::fromUtf8(kCancelCaption));
  else dialog.setCancelButton(nullptr);
  // With auto-close and auto-reset off, the dialog does not hide or reset when the value reaches
  // its maximum while work goes on.
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  dialog.setMinimumWidth(dialog.fontMetrics().horizontalAdvance(QLatin1Char('M')) * 40);
  // A range of 0..0 shows a busy bar until a total is known.
  dialog.setRange(0, 0);
  dialog.setMinimumDuration(kShowDialogAfterMs);
  dialog.setValue(0);  // starts the clock of the minimum duration
  // The lambda refers to the local job, which is valid because the dialog is owned by that job and
  // dies with it.
  QObject::connect(&dialog, &QProgressDialog::canceled, [&job] { job.cancelled = true; });
  job.sincePump.start();
  job_ = &job;
  struct Finish {
    QtHost* host;
    ~Finish() { host->job_ = nullptr; }
  } finish{this};
  // Forced, so the label is set and events are processed before the work starts.
  showJobState(true);
  try {
    work();
    return true;
  } catch (const JobCancelled&) {
    return false;
  }
}

void QtHost::requestCancel() {
  if (job_) job_->cancelled = true;
}

QProgressDialog* QtHost::progressDialog() const { return job_ ? job_->dialog.get() : nullptr; }

void QtHost::showJobState(bool force) {
  Job& job = *job_;
  // Calls that are not forced and come within 40 ms of the last pump return at once; progress
  // reported every 5 ms therefore updates the dialog about every eighth call.
  if (!force && job.sincePump.elapsed() < kPumpEveryMs) return;
  QProgressDialog& dialog = *job.dialog;
  QString second = job.record;
  // For example, done 12 and total 340 show "12 / 340"; with no total, or while saving, the record
  // text is shown instead.
  if (!job.saving && job.total > 0) second = QStringLiteral("%1 / %2").arg(job.done).arg(job.total);
  dialog.setLabelText((job.stage.isEmpty() ? job.title : job.stage) + QLatin1Char('\n') + second);
  // The only push button inside the dialog is the cancel button, which is disabled while saving.
  if (auto* cancel = dialog.findChild<QPushButton*>()) cancel->setEnabled(!job.saving);
  // Saving forces a busy bar (maximum 0). A total larger than INT_MAX is capped there.
  const int maximum = job.saving ? 0 : static_cast<int>(std::min<long>(job.total, INT_MAX));
  if (dialog.maximum() != maximum) dialog.setRange(0, maximum);
  // done is clamped into range: done 400 with total 340 shows 340.
  if (maximum > 0) dialog.setValue(static_cast<int>(std::clamp<long>(job.done, 0, maximum)));
  // Pumping here is what delivers the canceled signal, so the flag can be set during work.
  QCoreApplication::processEvents();
  job.sincePump.restart();
}

// Without a running job the counts are dropped. Otherwise the counts are stored and checkCancel
// runs, which may throw.
void QtHost::progress(long done, long total) {
  if (!job_) return;
  job_->done = done;
  job_->total = total;
  checkCancel();
}

void QtHost::checkCancel() {
  if (!job_) return;
  showJobState(false);
  // A job that is not stoppable keeps the flag set but is never interrupted.
  if (job_->cancelled && job_->stoppable) throw JobCancelled();
}

// From here, panel-2 updates no longer overwrite the file name; the next panel-1 text clears the
// saving state.
void QtHost::saving(const std::filesystem::path& file) {
  if (!job_) return;
  job_->saving = true;
  job_->stage = QString::fromUtf8(kSavingText);
  job_->record = QString::fromStdString(file.filename().string());
  showJobState(true);
}

void QtHost::setPanels(std::array<QLabel*, 3> panels) {
  for (size_t i = 0; i < panels.size(); ++i) panels_[i] = panels[i];
}

void QtHost::setStatus(int panel, const std::string& text) {
  // Panel numbers outside 1..3 are ignored entirely.
  if (panel < 1 || panel > 3) return;
  const QString shown = QString::fromStdString(text);
  // The QPointer is null for a panel that was never set or has been destroyed; the job state is
  // still updated.
  if (QLabel* label = panels_[static_cast<size_t>(panel - 1)]) {
    label->setText(shown);
    // Work runs without returning to the event loop; paint now so the progress shows.
    label->repaint();
  }
  if (!job_) return;
  if (panel == 1) {
    // A new stage: the counts of the last one no longer apply, and after a save the next
    // document can be stopped again.
    job_->stage = shown;
    job_->record.clear();
    job_->total = 0;
    job_->saving = false;
    showJobState(true);
  } else if (panel == 2 && !job_->saving) {
    job_->record = shown;
  }
}

MessageAnswer QtHost::message(MessageIcon icon, const std::string& title, const std::string& text,
                              MessageButtons buttons) {
  return presenter_(parent_, icon, QString::fromStdString(title), QString::fromStdString(text), buttons);
}

void QtHost::setBusy(bool busy) {
  if (busy) {
    // During a job the pointer says "working" but "中止" can still be pressed.
    QApplication::setOverrideCursor(job_ ? Qt::BusyCursor : Qt::WaitCursor);
    ++busyDepth_;
  } else if (busyDepth_ > 0) {
    QApplication::restoreOverrideCursor();
    --busyDepth_;
  }
}

void QtHost::openDocument(const std::filesystem::path& file) {
  // The opener's result is discarded; the Host interface returns nothing.
  opener_(QString::fromStdString(file.string()));
}

}  // namespace zamru::qt
