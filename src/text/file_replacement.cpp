/*
 * Writes a target file whole or not at all. FileReplacement opens an exclusively created temporary
 * file beside the target, write() fills it, closeOrThrow() gives it the target's permission bits
 * and flushes it, and then commit() renames it over the target or commitAsNew() links it under a
 * name that must not exist yet. fail() is the single error path: it closes and removes the
 * temporary file, sets done_ and throws FileError with errorReason's Japanese text.
 * FileReplacement, TempFolder and LinkAside all take their names from tempName, so
 * RemoveStaleTempFiles recognises and sweeps whatever a killed run leaves of any of them.
 */
#include "text/file_replacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

namespace zamru::text {

namespace fs = std::filesystem;

namespace {

// Room for the marker, the process id and the random part within the 255 bytes a file
// name may have.
constexpr size_t kMaxNameBytes = 180;
// How many fresh random names are tried while the answer is EEXIST; any other error ends the
// attempts at once.
constexpr int kAttempts = 100;

std::string quoted(const fs::path& p) { return "「" + p.string() + "」"; }

fs::path folderOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : fs::path("."); }

// The target's name cut at a character boundary so that the temporary name stays legal.
std::string shortName(const fs::path& target) {
  std::string name = target.filename().string();
  if (name.size() <= kMaxNameBytes) return name;
  // Backs off over UTF-8 continuation bytes (10xxxxxx) so the cut lands on the first byte of a
  // character: if a three-byte character starts at byte 179, cut goes from 180 to 179 and 179
  // bytes are kept.
  size_t cut = kMaxNameBytes;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return name.substr(0, cut);
}

std::string randomPart() {
  static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  // Seeded once per thread; each of the 10 characters is one of the 62 in kChars, as sizeof counts
  // the terminating NUL.
  thread_local std::mt19937_64 engine{std::random_device{}()};
  std::string s(10, 'x');
  for (auto& c : s) c = kChars[engine() % (sizeof kChars - 1)];
  return s;
}

// For target "a/b.xlsx" in process 42 this gives "a/.b.xlsx.zamru-tmp-42-" followed by ten random
// characters.
fs::path tempName(const fs::path& target) {
  return folderOf(target) /
         ("." + shortName(target) + std::string(kTempMarker) + std::to_string(::getpid()) + "-" + randomPart());
}

// Syncing the folder makes the rename itself durable; a folder that cannot be opened is skipped
// rather than failing a save that has already happened.
void syncFolder(const fs::path& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

bool allAlnum(std::string_view s) {
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// The process id in a name of ours, 0 for the names of earlier versions.
long ownerOf(std::string_view name) {
  // Reads only the digits right after the marker; a name without the marker, or without digits
  // after it, gives 0, which never equals this process.
  const auto at = name.find(kTempMarker);
  if (at == std::string_view::npos) return 0;
  long pid = 0;
  for (size_t i = at + kTempMarker.size(); i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i)
    pid = pid * 10 + (name[i] - '0');
  return pid;
}

}  // namespace

std::string errorReason(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return "ディスクの空きが足りません";
    case EACCES:
    case EPERM: return "書き込みの権限がありません";
    case EROFS: return "読み取り専用の場所です";
    case ENOENT: return "フォルダがありません";
    case ENOTDIR: return "フォルダではありません";
    case EISDIR: return "同じ名前のフォルダがあります";
    case ENAMETOOLONG: return "名前が長すぎます";
    case ELOOP: return "シンボリックリンクには書き込みません";
    case EBUSY:
    case ETXTBSY: return "使用中です";
    case EIO: return "ディスクの読み書きに失敗しました";
    default: return std::strerror(error);
  }
}

bool IsTempName(std::string_view name) {
  if (name.size() > 1 && name[0] == '.' && name.find(kTempMarker) != std::string_view::npos) return true;
  // Earlier versions: a fixed "<name>.zamru-tmp", and ".<name>.tmp-XXXXXX" from mkstemp.
  if (name.ends_with(".zamru-tmp")) return true;
  static constexpr std::string_view kOldMark = ".tmp-";
  // The mkstemp form: at least 13 bytes, starting with '.', ending in ".tmp-" and then six letters
  // or digits, as in ".x.tmp-AbC123".
  return name.size() > kOldMark.size() + 7 && name[0] == '.' &&
         name.substr(name.size() - 6 - kOldMark.size(), kOldMark.size()) == kOldMark &&
         allAlnum(name.substr(name.size() - 6));
}

int RemoveStaleTempFiles(const fs::path& folder, std::chrono::seconds maxAge) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  const int dirFd = ::dirfd(dir);
  const long self = ::getpid();
  const auto now = std::chrono::system_clock::now();
  int removed = 0;
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view name = e->d_name;
    // Names carrying this process's id are left alone, so a file this process is still writing is
    // never swept.
    if (!IsTempName(name) || ownerOf(name) == self) continue;
    struct stat st {};
    // With AT_SYMLINK_NOFOLLOW a link is examined itself; it is neither a regular file nor a
    // folder, so it is never removed.
    if (::fstatat(dirFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    const auto changed = std::chrono::system_clock::from_time_t(st.st_mtime);
    if (now - changed < maxAge) continue;
    std::error_code ec;
    if (S_ISREG(st.st_mode)) {
      if (::unlinkat(dirFd, e->d_name, 0) == 0) ++removed;
    } else if (S_ISDIR(st.st_mode)) {
      // remove_all never follows the links inside.
      if (fs::remove_all(folder / e->d_name, ec) > 0 && !ec) ++removed;
    }
  }
  ::closedir(dir);
  return removed;
}

FileReplacement::FileReplacement(fs::path target) : target_(std::move(target)) {
  RemoveStaleTempFiles(folderOf(target_));
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    temp_ = tempName(target_);
    // O_EXCL with O_CREAT refuses any existing name, a link included; O_NOFOLLOW says so.
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // EEXIST means the random name is taken and a new one is tried; any other error is final.
    if (fd_ >= 0) return;
    if (errno != EEXIST) break;
  }
  const int error = errno;
  temp_.clear();
  throw FileError("ファイル" + quoted(target_) + "に書き込めません（" + errorReason(error) + "）。");
}

FileReplacement::~FileReplacement() {
  if (fd_ >= 0) ::close(fd_);
  // done_ is set once the temporary name has been renamed, linked or already removed, so nothing
  // is unlinked twice.
  if (!done_ && !temp_.empty()) ::unlink(temp_.c_str());
}

void FileReplacement::fail(int error) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  ::unlink(temp_.c_str());
  // Later calls to close(), commit() or commitAsNew() then fail with EBADF instead of acting on a
  // removed file.
  done_ = true;
  throw FileError("ファイル" + quoted(target_) + "に書き込めません（" + errorReason(error) + "）。");
}

void FileReplacement::write(std::string_view bytes) {
  if (fd_ < 0) fail(EBADF);
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    // Interrupted writes are retried, and short writes continue from where they stopped until
    // every byte is written.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail(errno);
    done += static_cast<size_t>(n);
  }
}

void FileReplacement::closeOrThrow(mode_t newFileMode) {
  if (done_) fail(EBADF);
  // Already closed by close(): commit() goes straight on to the rename.
  if (fd_ < 0) return;
  struct stat existing {};
  // stat follows links, so a target that is a link lends the permissions of the file it points to;
  // 07777 keeps the setuid, setgid and sticky bits.
  const mode_t mode = ::stat(target_.c_str(), &existing) == 0 ? existing.st_mode & 07777 : newFileMode;
  if (::fchmod(fd_, mode) != 0 || ::fsync(fd_) != 0) fail(errno);
  const int fd = fd_;
  // Cleared before closing so that a failing close is not closed again by fail() or the
  // destructor.
  fd_ = -1;
  if (::close(fd) != 0) fail(errno);
}

void FileReplacement::close(mode_t newFileMode) { closeOrThrow(newFileMode); }

void FileReplacement::commit(mode_t newFileMode) {
  closeOrThrow(newFileMode);
  // A failed rename leaves the target as it was and removes the temporary file through fail().
  if (::rename(temp_.c_str(), target_.c_str()) != 0) fail(errno);
  done_ = true;
  syncFolder(folderOf(target_));
}

bool FileReplacement::commitAsNew(mode_t newFileMode) {
  closeOrThrow(newFileMode);
  // link() never replaces an existing name.
  if (::link(temp_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    // Only EEXIST is an expected outcome: false with nothing written. Every other error throws.
    if (error != EEXIST) fail(error);
    ::unlink(temp_.c_str());
    done_ = true;
    return false;
  }
  ::unlink(temp_.c_str());
  done_ = true;
  syncFolder(folderOf(target_));
  return true;
}

fs::path LinkAside(const fs::path& file) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const fs::path aside = tempName(file);
    // link() never follows the new name and never replaces one.
    if (::link(file.c_str(), aside.c_str()) == 0) return aside;
    // An empty path tells the caller there is nothing to put back.
    if (errno == ENOENT) return {};
    if (errno != EEXIST) break;
  }
  std::error_code ec;
  // A folder cannot be linked, and a file cannot take its place either.
  const int error = errno == EPERM && fs::is_directory(file, ec) ? EISDIR : errno;
  throw FileError("ファイル" + quoted(file) + "の控えを作れません（" + errorReason(error) + "）。");
}

TempFolder::TempFolder(const fs::path& target) {
  RemoveStaleTempFiles(folderOf(target));
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const fs::path candidate = tempName(target);
    // mkdir never follows a link either: an existing name of any kind is refused.
    if (::mkdir(candidate.c_str(), 0700) == 0) {
      path_ = candidate;
      return;
    }
    if (errno != EEXIST) break;
  }
  const int error = errno;
  throw FileError("ファイル" + quoted(target) + "の作業フォルダを作れません（" + errorReason(error) + "）。");
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing; anything left behind is swept
  // later as stale.
  fs::remove_all(path_, ec);
}

}  // namespace zamru::text
