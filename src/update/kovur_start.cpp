/*
 * Takes the guard's lock before creating the window; when that fails, it shows the second-instance
 * message through the presenter and returns null.
 */
#include "update/kovur_start.h"

#include "qtsupport/single_instance.h"
#include "update/update_messages.h"

namespace zamru::update {

std::unique_ptr<Form1> startKovur(const QString& programFolder, qt::SingleInstanceGuard& guard,
                                  const qt::MessagePresenter& presenter) {
  if (!guard.tryAcquire()) {
    presenter(nullptr, MessageIcon::Error, kSecondInstanceTitle, kSecondInstance, MessageButtons::Ok);
    return nullptr;
  }
  return std::make_unique<Form1>(programFolder);
}

}  // namespace zamru::update
