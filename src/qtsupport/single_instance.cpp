#include "qtsupport/single_instance.h"

#include <QDir>

#include "qtsupport/user_scope.h"

namespace zamru::qt {

SingleInstanceGuard::SingleInstanceGuard(const QString& programName)
    : lockPath_(QDir(QDir::tempPath()).filePath(programName + QLatin1Char('-') + perUserSuffix() + QStringLiteral(".lock"))),
      lock_(std::make_unique<QLockFile>(lockPath_)) {
  // Never time a live instance out: only a dead owner frees the lock.
  lock_->setStaleLockTime(0);
}

bool SingleInstanceGuard::tryAcquire() { return lock_->isLocked() || lock_->tryLock(0); }

}  // namespace zamru::qt
