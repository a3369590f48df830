#include "settings/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "text/text_file.h"

namespace zamru {

namespace fs = std::filesystem;

namespace {

std::string reason(int err) { return std::strerror(err); }

void setError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

}  // namespace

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

bool writeFileAtomically(const fs::path& target, std::string_view bytes, std::string* error,
                         fs::perms newFilePerms) {
  std::error_code ec;
  const bool existed = fs::exists(target, ec);
  try {
    text::writeFileAtomically(target, bytes);
  } catch (const text::FileError& e) {
    setError(error, e.what());
    return false;
  }
  if (!existed) fs::permissions(target, newFilePerms, ec);
  return true;
}

bool copyFileAtomically(const fs::path& source, const fs::path& target, std::string* error,
                        fs::perms newFilePerms) {
  std::string bytes;
  return readWholeFile(source, bytes, error) && writeFileAtomically(target, bytes, error, newFilePerms);
}

}  // namespace zamru
