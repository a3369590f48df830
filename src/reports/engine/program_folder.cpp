/*
 * Gives the folder of the running executable, read from /proc/self/exe, unless a test has set its
 * own; the current folder serves when the link cannot be read.
 */
#include "reports/engine/program_folder.h"

#include <system_error>

namespace zamru::reports {

namespace {
std::filesystem::path& overridden() {
  static std::filesystem::path folder;
  return folder;
}
}  // namespace

std::filesystem::path programFolder() {
  if (!overridden().empty()) return overridden();
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

void setProgramFolder(const std::filesystem::path& folder) { overridden() = folder; }

}  // namespace zamru::reports
