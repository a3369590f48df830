#pragma once
// Refuses a second copy of a program for the same user. The lock file is released when the
// guard dies; a lock left by a crashed process is taken over, because QLockFile checks
// whether its owner still runs.
#include <QLockFile>
#include <QString>
#include <memory>

namespace zamru::qt {

class SingleInstanceGuard {
 public:
  // programName names the lock: "<temp>/<programName>-<user>.lock".
  explicit SingleInstanceGuard(const QString& programName);
  // True when this process is now the only instance; false when another one holds the lock.
  bool tryAcquire();
  QString lockPath() const { return lockPath_; }

 private:
  QString lockPath_;
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace zamru::qt
