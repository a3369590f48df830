#pragma once
#include <filesystem>

namespace zamru::test {
// The source tree, the build tree and the program folder of this build.
inline std::filesystem::path sourceDir() { return ZAMRU_SOURCE_DIR; }
inline std::filesystem::path binaryDir() { return ZAMRU_BINARY_DIR; }
inline std::filesystem::path programDir() { return ZAMRU_PROGRAM_DIR; }
// A fresh empty folder under the build tree for one test.
std::filesystem::path scratchDir(const std::string& name);
}  // namespace zamru::test
