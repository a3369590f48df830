/*
 * Decides whether the window opens. It checks the single-instance guard first, then loads the
 * category list with a host that has no parent widget. Only then does it build Form1, moving the
 * list in.
 */
#include "convert/util_start.h"

#include "convert/category_file.h"
#include "convert/convert_messages.h"
#include "qtsupport/single_instance.h"

namespace zamru::convert {

std::unique_ptr<Form1> startUtil(const QString& programFolder, qt::SingleInstanceGuard& guard,
                                 const qt::MessagePresenter& presenter) {
  if (!guard.tryAcquire()) {
    presenter(nullptr, MessageIcon::Error, QString::fromUtf8(kSecondInstanceTitle), QString::fromUtf8(kSecondInstance),
              MessageButtons::Ok);
    return nullptr;
  }
  qt::QtHost startHost(nullptr, presenter);
  auto categories = LoadCategoryFile(std::filesystem::path(programFolder.toStdString()), startHost);
  if (!categories) return nullptr;
  return std::make_unique<Form1>(programFolder, std::move(*categories));
}

}  // namespace zamru::convert
