#include "shell/session.h"

#include <QApplication>

#include "qtsupport/close_request.h"
#include "qtsupport/single_instance.h"
#include "text/shared_messages.h"

namespace zamru::shell {

Session::Session(SessionOptions options) : options_(std::move(options)) {}

Session::~Session() {
  // The server's handler refers to the window: stop listening first.
  closeServer_.reset();
  families_.reset();
  window_.reset();
}

std::unique_ptr<Session> Session::start(SessionOptions options, bool* handedOver) {
  auto guard = std::make_unique<qt::SingleInstanceGuard>(options.instanceName);
  if (handedOver) *handedOver = false;
  if (!guard->tryAcquire()) {
    // The running window comes to the front instead: a second start is most often a
    // double click on a site's workbook.
    if (qt::sendActivateRequest(options.windowTitle, options.site)) {
      if (handedOver) *handedOver = true;
      return nullptr;
    }
    options.services.presenter(nullptr, MessageIcon::Error, QString::fromUtf8(kAlreadyRunningTitle),
                               QString::fromUtf8(kAlreadyRunningMessage), MessageButtons::Ok);
    return nullptr;
  }
  std::unique_ptr<Session> session(new Session(std::move(options)));
  Session& s = *session;
  s.guard_ = std::move(guard);
  s.startup_ = readStartupSettings(s.options_.programFolder, s.items_);
  // Site holds the full tables; it lives on the heap, not on the stack of main().
  s.site_ = std::make_unique<Site>();
  s.window_ = std::make_unique<MainWindow>(s.items_, *s.site_, s.options_.programFolder, s.options_.services);
  s.window_->setWindowTitle(s.options_.windowTitle);
  s.families_ = std::make_unique<DocumentFamilies>(*s.window_, *s.site_, s.items_);
  s.window_->restoreFromSettings();
  s.window_->onShutdown = [&s] { return s.shutdown(); };
  if (!s.startup_.notice.empty())
    s.window_->host().message(MessageIcon::Warning, std::string(text::kConfirmTitle), s.startup_.notice);

  // A request may come while a modal dialog is open (kovur is started from one): after the
  // save every other window goes too, so that the program really ends.
  s.closeServer_ = std::make_unique<qt::CloseRequestServer>(s.options_.windowTitle, [&s] {
    if (!s.window_->close()) return false;
    QApplication::closeAllWindows();
    return true;
  });
  s.closeServer_->setActivateHandler([&s](const QString& site) { s.window_->activate(site); });
  if (!s.closeServer_->listen())
    s.window_->host().message(MessageIcon::Warning, std::string(text::kConfirmTitle),
                              "更新プログラムからの終了要求を受け付けられません。\n" +
                                  s.closeServer_->errorString().toStdString());
  if (!s.options_.site.isEmpty()) s.window_->activate(s.options_.site);
  return session;
}

bool Session::shutdown() {
  std::string error;
  if (saveShutdownSettings(options_.programFolder, items_, startup_, &error)) return true;
  const auto answer = window_->host().message(MessageIcon::Error, std::string(text::kConfirmTitle),
                                              error + "\n設定を保存せずに終了しますか？", MessageButtons::YesNo);
  return answer == MessageAnswer::Yes;
}

}  // namespace zamru::shell
