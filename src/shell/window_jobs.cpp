// Jobs of Form1: the "EXCEL" buttons and every long piece of work run with the progress
// dialog and the controls disabled; afterwards the status bar and the notice say which
// workbooks were written where.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <utility>

#include "data/site.h"
#include "shell/document_notice.h"
#include "shell/main_window.h"
#include "text/shared_messages.h"

namespace zamru::shell {

bool MainWindow::jobRunning() const { return host_.jobRunning(); }

void MainWindow::setControlsEnabled(bool enabled) {
  // A click during a job would otherwise be queued and run the whole job again.
  centralWidget()->setEnabled(enabled);
  menuBar()->setEnabled(enabled);
}

bool MainWindow::runJob(const QString& title, const std::function<void()>& work, bool stoppable) {
  setControlsEnabled(false);
  bool finished = false;
  try {
    finished = host_.runJob(title, work, stoppable);
  } catch (...) {
    endJob();
    throw;
  }
  endJob();
  return finished;
}

void MainWindow::endJob() {
  // Clicks made while the job ran reach the disabled controls now and are dropped; let
  // through afterwards, each would run the whole job again.
  QCoreApplication::processEvents();
  setControlsEnabled(true);
  // What arrived during the job: the window's close, a site from a second start.
  if (std::exchange(closeAfterJob_, false)) QTimer::singleShot(0, this, &QWidget::close);
  if (!pendingSite_.isEmpty())
    QTimer::singleShot(0, this, [this] {
      const QString site = std::exchange(pendingSite_, {});
      guarded([&] { loadSite(site); });
    });
}

void MainWindow::runOutput(OutputButton button) {
  const DocumentChoices choices = documentChoices();
  const OutputPlan plan = planOutput(button, site_.hasData(), choices);
  if (plan.refusal) {
    host_.message(MessageIcon::Warning, std::string(text::kConfirmTitle), *plan.refusal);
    return;
  }
  std::vector<OutputJob> runnable;
  QStringList unproducible;
  for (OutputJob job : plan.jobs) {
    const auto generator = generators_.find(job);
    if (generator != generators_.end() && generator->second) {
      runnable.push_back(job);
      continue;
    }
    for (const std::string& name : tickedBoxesOf(job, choices))
      if (const auto* box = findChild<QCheckBox*>(QString::fromStdString(name))) unproducible << box->text().trimmed();
  }
  if (!unproducible.isEmpty()) tellUnproducible(unproducible, !runnable.empty());
  if (runnable.empty()) return;

  produced_.clear();
  if (notice_) notice_->clear();
  // Each generator runs to its end (or its own error report) before the next starts.
  const bool finished = runJob(QStringLiteral("調書の作成"), [&] {
    for (OutputJob job : runnable) generators_[job](choices);
  });
  if (!finished) {
    SBar1Panels[0]->setText(QStringLiteral("中止しました。作業用のブックは前回のままです。"));
    return;
  }
  if (produced_.isEmpty()) return;
  const QString last = QDir::toNativeSeparators(produced_.constLast());
  SBar1Panels[0]->setText(produced_.size() == 1
                              ? QStringLiteral("作成しました：%1").arg(last)
                              : QStringLiteral("%1件作成しました：%2").arg(produced_.size()).arg(last));
  SBar1Panels[0]->setToolTip(QDir::toNativeSeparators(produced_.join(QLatin1Char('\n'))));
}

void MainWindow::tellUnproducible(const QStringList& captions, bool othersRun) {
  std::string text = "次の調書は、この版ではまだ作成できません。";
  for (const QString& caption : captions) text += "\n・" + caption.toStdString();
  if (othersRun) text += "\n\nほかの選択された調書は作成します。";
  host_.message(MessageIcon::Warning, std::string(text::kConfirmTitle), text);
}

bool MainWindow::handOverDocument(const QString& file) {
  // A document made outside a window job (from a dialog) is a job of its own.
  if (!jobRunning()) {
    produced_.clear();
    if (notice_) notice_->clear();
  }
  produced_ << file;
  const bool opened = services_.openDocument(file);
  if (!notice_) notice_ = new DocumentNotice(services_.openDocument, this);
  notice_->add(file, opened);
  return opened;
}

qt::DocumentOpener MainWindow::documentOpener() {
  return [this](const QString& file) { return handOverDocument(file); };
}

}  // namespace zamru::shell
