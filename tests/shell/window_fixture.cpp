/*
 * WindowFixture's test doubles, plus two helpers for tests. services() builds WindowServices whose
 * callbacks write into the fixture's public vectors and take their replies from its queues.
 * start() passes those services, the program folder and the instance name to Session::start, and
 * the fixture keeps the session it gets back. The callbacks capture this, so they stay valid only
 * while the fixture that owns the session is alive.
 */
#include "window_fixture.h"

namespace zamru::test {

WindowFixture::WindowFixture(std::filesystem::path folder, const QString& name)
    : programFolder(std::move(folder)), instanceName(name) {}

WindowFixture::~WindowFixture() = default;

shell::WindowServices WindowFixture::services() {
  shell::WindowServices s;
  // Each message is recorded first. A queued answer is used if there is one. Otherwise YesNo and
  // YesNoCancel questions get Yes and every other button set gets Ok, so an OkCancel question is
  // answered Ok.
  s.presenter = [this](QWidget*, MessageIcon icon, const QString& title, const QString& text, MessageButtons buttons) {
    messages.push_back({icon, title.toStdString(), text.toStdString()});
    if (!answers.empty()) {
      const auto a = answers.front();
      answers.pop_front();
      return a;
    }
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageAnswer::Yes
                                                                                       : MessageAnswer::Ok;
  };
  s.chooseFile = [this](QWidget*, const qt::FileDialogRequest& request) {
    fileRequests.push_back(request);
    // An empty queue returns an empty QString, which the header treats as the user cancelling the
    // dialog.
    if (fileChoices.empty()) return QString();
    const QString choice = fileChoices.front();
    fileChoices.pop_front();
    return choice;
  };
  s.launch = [this](const QString& program) {
    launched.push_back(program);
    return true;
  };
  s.openDocument = [this](const QString& file) {
    opened.push_back(file);
    // The return value is desktopOpens, so a test can make a workbook look as if no program took
    // it.
    return desktopOpens;
  };
  s.viewFile = [this](const QString& file) {
    viewed.push_back(file);
    return true;
  };
  // The user settings are kept inside the scratch program folder, so a test never reads or writes
  // the real user's settings.
  s.userSettingsFile = QString::fromStdString((programFolder / "user-settings.ini").string());
  return s;
}

shell::Session* WindowFixture::start() {
  shell::SessionOptions options;
  options.programFolder = programFolder;
  options.instanceName = instanceName;
  options.windowTitle = instanceName;  // a socket of its own, apart from a running zamru
  options.services = services();
  session_ = shell::Session::start(std::move(options));
  return session_.get();
}

void pretendLoaded(Site& site) {
  // Only the two counts are set, which is enough for the output buttons' checks; the rest of the
  // site is left as it was.
  site.allLandCount = 1;
  site.landCount = 1;
}

std::filesystem::path copySampleSite(const std::filesystem::path& folder) {
  // Returns an empty path when the sample workbook has not been built. overwrite_existing lets a
  // rerun in the same folder replace the earlier copy.
  if (!std::filesystem::exists(ZAMRU_SAMPLE_SITE)) return {};
  std::filesystem::create_directories(folder);
  const auto workbook = folder / "ZamruDAT.xlsx";
  std::filesystem::copy_file(ZAMRU_SAMPLE_SITE, workbook, std::filesystem::copy_options::overwrite_existing);
  return workbook;
}

}  // namespace zamru::test
