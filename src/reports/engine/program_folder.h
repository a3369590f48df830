#pragma once
// The program folder: the folder of the running executable, where the templates and the
// files shipped with the program lie.
#include <filesystem>

namespace zamru::reports {

std::filesystem::path programFolder();
// Tests put their own folder in its place (an empty path restores the real one).
void setProgramFolder(const std::filesystem::path& folder);

}  // namespace zamru::reports
