#pragma once
// One run at a time writes a file that several runs could produce at once (a working copy in
// a site folder): each holds an exclusive lock on a lock file beside it,
// ".<name>.zamru-lock", from the moment it starts preparing the file until it has reported
// the result, so that what a run reports as its document is its own. The system releases
// the lock of a run that is killed; the lock file goes with the last holder.
#include <filesystem>
#include <memory>

#include "text/file_error.h"

namespace zamru::text {

class FileLock {
 public:
  // The lock for `file`, or nullptr when another run holds it. Throws FileError naming the
  // file when the lock file cannot be made (a link in its place is refused, not followed).
  static std::unique_ptr<FileLock> tryLock(const std::filesystem::path& file);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  static std::filesystem::path lockFileOf(const std::filesystem::path& file);

 private:
  FileLock(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}
  std::filesystem::path path_;
  int fd_;
};

}  // namespace zamru::text
