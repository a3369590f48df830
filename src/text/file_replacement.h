#pragma once
// Every file the programs write replaces its target whole or not at all, and never through a
// link someone placed in the folder: the content goes into a temporary file created
// exclusively beside the target (O_CREAT | O_EXCL | O_NOFOLLOW under a fresh random name, so
// that two runs never share one and a planted link is refused, not followed), is flushed to
// disk and renamed over the target in one step.
//
// Temporary files and folders are named ".<target name>.zamru-tmp-<process id>-<random>".
// Whoever creates one first sweeps the folder of those a killed run left behind: of that
// kind, not of this process, unchanged for an hour.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "text/file_error.h"

namespace zamru::text {

inline constexpr std::string_view kTempMarker = ".zamru-tmp-";
inline constexpr mode_t kNewFileMode = 0644;
// A save writes without pause, so a temporary file that has not changed for an hour belongs
// to a run that died.
inline constexpr std::chrono::seconds kStaleTempAge = std::chrono::hours(1);

class FileReplacement {
 public:
  // Creates the temporary file beside `target`. Throws FileError naming the target.
  explicit FileReplacement(std::filesystem::path target);
  // Removes the temporary file unless it was committed.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  const std::filesystem::path& target() const { return target_; }
  const std::filesystem::path& tempPath() const { return temp_; }
  // The open temporary file, for writers that take a descriptor; -1 once closed.
  int fd() const { return fd_; }

  void write(std::string_view bytes);
  // Flushes the content to disk and closes the file, with the target's permissions (a
  // target that does not exist yet gets newFileMode). commit() does this when not done.
  void close(mode_t newFileMode = kNewFileMode);
  // Renames the file over the target. Throws FileError; the target is untouched then.
  void commit(mode_t newFileMode = kNewFileMode);
  // The same under a name that must not exist yet: false, and the temporary file
  // removed, when the target exists.
  bool commitAsNew(mode_t newFileMode = kNewFileMode);

 private:
  void closeOrThrow(mode_t newFileMode);
  [[noreturn]] void fail(int error);
  std::filesystem::path target_;
  std::filesystem::path temp_;
  int fd_ = -1;
  bool done_ = false;
};

// A private folder (mode 0700) beside `target`, for programs that write files by name
// (LibreOffice, libxlsxwriter): nobody else can place a link in it. Removed with
// everything in it when destroyed. Throws FileError naming the target.
class TempFolder {
 public:
  explicit TempFolder(const std::filesystem::path& target);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A second name for `file` (a hard link) under a temporary name beside it, so that a group
// of replacements can put back what was there; empty when `file` does not exist. Swept like
// the other temporary files when a run dies before removing it. Throws FileError.
std::filesystem::path LinkAside(const std::filesystem::path& file);

// Removes from `folder` the temporary files and folders of our kind (also the names of
// earlier versions: "<name>.zamru-tmp" and ".<name>.tmp-XXXXXX") that are not this
// process's and have not changed for `maxAge`. Never follows a link; errors are ignored.
// Returns how many it removed.
int RemoveStaleTempFiles(const std::filesystem::path& folder, std::chrono::seconds maxAge = kStaleTempAge);

// Whether a name is one of those temporary names.
bool IsTempName(std::string_view fileName);

// An errno value as the Japanese reason shown in messages.
std::string errorReason(int error);

}  // namespace zamru::text
