#pragma once
// A zamru session in a scratch program folder whose dialogs never block: messages are
// recorded, file choices come from a queue, programs are not started but noted.
#include <QString>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "shell/session.h"

namespace zamru::test {

struct ShownMessage {
  MessageIcon icon;
  std::string title;
  std::string text;
  bool operator==(const ShownMessage&) const = default;
};

class WindowFixture {
 public:
  // programFolder must exist; instanceName keeps parallel tests apart.
  WindowFixture(std::filesystem::path programFolder, const QString& instanceName);
  ~WindowFixture();

  // Starts the session (null when refused as a second instance).
  shell::Session* start();
  shell::MainWindow& window() { return session_->window(); }
  shell::Session& session() { return *session_; }

  std::filesystem::path programFolder;
  QString instanceName;
  std::vector<ShownMessage> messages;
  std::deque<QString> fileChoices;  // answers to the file dialogs, in order ("" = cancel)
  std::vector<qt::FileDialogRequest> fileRequests;
  std::vector<QString> launched;
  std::vector<QString> viewed;  // files shown in the desktop's viewer (the user guide)
  std::vector<QString> opened;  // finished workbooks (and folders) handed to the desktop
  bool desktopOpens = true;     // whether a program took them
  std::deque<MessageAnswer> answers;  // replies to questions; default Yes/Ok

  shell::WindowServices services();

 private:
  std::unique_ptr<shell::Session> session_;
};

// A site that counts as loaded, for the output buttons' checks.
void pretendLoaded(Site& site);

// The sample site's workbook copied to `folder`/ZamruDAT.xlsx, so that documents land
// beside it; empty when the sample site has not been built.
std::filesystem::path copySampleSite(const std::filesystem::path& folder);

}  // namespace zamru::test
