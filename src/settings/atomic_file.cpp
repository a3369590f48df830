#include "settings/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zamru {

namespace fs = std::filesystem;

namespace {

std::string reason(int err) { return std::strerror(err); }

void setError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool writeFileAtomically(const fs::path& target, std::string_view bytes, std::string* error,
                         fs::perms newFilePerms) {
  std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    setError(error, "「" + target.string() + "」を書き込めません（" + reason(errno) + "）。");
    return false;
  }
  const fs::path temp = pattern;
  struct stat old {};
  const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777)
                                                         : static_cast<mode_t>(newFilePerms);
  bool ok = writeAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    setError(error, "「" + target.string() + "」を書き込めません（" + reason(err) + "）。");
  }
  return ok;
}

bool readWholeFile(const fs::path& file, std::string& bytes, std::string* error) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    setError(error, "「" + file.string() + "」" +
                        (err == ENOENT ? std::string("が見つかりません。") : "を読み込めません（" + reason(err) + "）。"));
    return false;
  }
  std::string content;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      setError(error, "「" + file.string() + "」を読み込めません（" + reason(err) + "）。");
      return false;
    }
    content.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  bytes = std::move(content);
  return true;
}

bool copyFileAtomically(const fs::path& source, const fs::path& target, std::string* error,
                        fs::perms newFilePerms) {
  std::string bytes;
  return readWholeFile(source, bytes, error) && writeFileAtomically(target, bytes, error, newFilePerms);
}

}  // namespace zamru
