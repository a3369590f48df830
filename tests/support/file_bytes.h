#pragma once
// A file's bytes as they are on disk, for tests that compare what was (or was not) written.
#include <filesystem>
#include <string>

namespace zamru::test {
// The whole file; empty when it cannot be read.
std::string fileBytes(const std::filesystem::path& file);
// Writes the bytes as the whole file (a fixture, not the programs' safe writing).
void writeBytes(const std::filesystem::path& file, const std::string& bytes);
}  // namespace zamru::test
