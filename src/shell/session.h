#pragma once
// One run of zamru: the single-instance guard, the settings items, the site, the main
// window and the close-request socket, from start-up to the shutdown save.
#include <QString>
#include <filesystem>
#include <memory>

#include "data/site.h"
#include "settings/settings_items.h"
#include "shell/document_families.h"
#include "shell/main_window.h"
#include "shell/settings_lifecycle.h"
#include "shell/window_services.h"

namespace zamru::qt {
class CloseRequestServer;
class SingleInstanceGuard;
}  // namespace zamru::qt

namespace zamru::shell {

inline constexpr const char* kAlreadyRunningMessage = "このプログラムは既に起動されています。";
inline constexpr const char* kAlreadyRunningTitle = "二重起動";

struct SessionOptions {
  std::filesystem::path programFolder;  // where "ZR.INI", the templates and kovur live
  QString site;  // "zamru SITE": the input workbook or site folder to load at start
  QString instanceName = QStringLiteral("zamru");                // names the lock
  QString windowTitle = QString::fromLatin1(kMainWindowTitle);  // names the close socket
  WindowServices services;
};

class Session {
 public:
  ~Session();
  // Null when another instance runs: that one has been brought to the front (and given
  // the site), *handedOver then true; or, when it did not answer, the user has been told.
  // Nothing was read either way.
  static std::unique_ptr<Session> start(SessionOptions options, bool* handedOver = nullptr);

  MainWindow& window() { return *window_; }
  SettingsItems& items() { return items_; }
  Site& site() { return *site_; }

 private:
  explicit Session(SessionOptions options);
  bool shutdown();

  SessionOptions options_;
  std::unique_ptr<qt::SingleInstanceGuard> guard_;
  SettingsItems items_;
  std::unique_ptr<Site> site_;
  StartupSettings startup_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<DocumentFamilies> families_;
  std::unique_ptr<qt::CloseRequestServer> closeServer_;
};

}  // namespace zamru::shell
