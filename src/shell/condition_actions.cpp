// BOTAN4 "詳細保存" and BOTAN5 "詳細呼出": the condition files.
#include <QRadioButton>
#include <system_error>

#include "data/busy_pointer.h"
#include "data/condition_file.h"
#include "shell/main_window.h"
#include "text/shared_messages.h"

namespace zamru::shell {

namespace {

constexpr const char* kConditionFilter = "iniﾌｧｲﾙ(*.ini)|*.ini";

// A condition file that could not be written or read is reported: ended silently, the user
// would take a job's options for saved or loaded when they were not. "RIR.nin" only
// travels with the condition files and many offices never had one: a missing companion
// is no reason to bother the user, any other failure is.
bool onlyCompanionMissing(const std::filesystem::path& companionSource, const std::string& error) {
  std::error_code ec;
  return !std::filesystem::exists(companionSource, ec) && error.find(kCompanionFileName) != std::string::npos;
}

}  // namespace

void MainWindow::saveConditions() {
  qt::FileDialogRequest request;
  request.kind = qt::FileDialogRequest::Kind::Save;
  request.title = QStringLiteral("条件ファイルを保存");
  request.filter = QString::fromUtf8(kConditionFilter);
  request.defaultSuffix = QStringLiteral("ini");
  const QString chosen = chooseFile(request);
  if (chosen.isEmpty()) return;
  const std::filesystem::path file = chosen.toStdString();

  BusyPointer busy(host_);
  std::string error;
  if (SaveConditionFile(file, items_, OptB1[0]->isChecked(), chk1to9(), programFolder_, &error)) return;
  if (!onlyCompanionMissing(programFolder_ / kCompanionFileName, error))
    host_.message(MessageIcon::Warning, std::string(text::kConfirmTitle), error);
}

void MainWindow::loadConditions() {
  qt::FileDialogRequest request;
  request.title = QStringLiteral("条件ファイルを開く");
  request.filter = QString::fromUtf8(kConditionFilter);
  const QString chosen = chooseFile(request);
  if (chosen.isEmpty()) return;
  const std::filesystem::path file = chosen.toStdString();

  BusyPointer busy(host_);
  std::string error;
  const bool ok = LoadConditionFile(file, items_, programFolder_, &error);
  // The items were taken over unless the file itself was refused; the controls follow them.
  const bool itemsRead = ok || error.find(kCompanionFileName) != std::string::npos;
  if (itemsRead) restoreConditionControls();
  if (!ok && !onlyCompanionMissing(file.parent_path() / kCompanionFileName, error))
    host_.message(MessageIcon::Warning, std::string(text::kConfirmTitle), error);
}

}  // namespace zamru::shell
