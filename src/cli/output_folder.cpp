/*
 * Makes sure an output folder exists, creating any missing parents, and tells the user on stderr
 * both when it fails and when it created a folder.
 */
#include "cli/output_folder.h"

#include <iostream>
#include <system_error>

namespace zamru::cli {

bool ensureOutputFolder(const std::filesystem::path& folder) {
  if (folder.empty()) return true;  // the current folder
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return true;
  // Either a false return or a set error code counts as failure.
  if (!std::filesystem::create_directories(folder, ec) || ec) {
    std::cerr << "出力先フォルダを作成できません: " << folder.string() << " (" << ec.message() << ")\n";
    return false;
  }
  std::cerr << "出力先フォルダを作成しました: " << folder.string() << "\n";
  return true;
}

}  // namespace zamru::cli
