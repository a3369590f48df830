#include "text/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "text/file_replacement.h"

namespace zamru::text {

namespace fs = std::filesystem;

fs::path FileLock::lockFileOf(const fs::path& file) {
  return file.parent_path() / ("." + file.filename().string() + ".zamru-lock");
}

std::unique_ptr<FileLock> FileLock::tryLock(const fs::path& file) {
  const fs::path path = lockFileOf(file);
  auto failure = [&](int error) {
    return FileError("「" + file.string() + "」の排他用ファイルを作れません（" + errorReason(error) + "）。");
  };
  // A holder removes the lock file as it lets go; whoever locked the removed file locks
  // the new one instead, so two runs never both hold "the" lock.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) throw failure(errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      if (error == EWOULDBLOCK) return nullptr;
      throw failure(error);
    }
    struct stat held {}, named {};
    if (::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino)
      return std::unique_ptr<FileLock>(new FileLock(path, fd));
    ::close(fd);
  }
  throw failure(EAGAIN);
}

FileLock::~FileLock() {
  ::unlink(path_.c_str());
  ::close(fd_);
}

}  // namespace zamru::text
