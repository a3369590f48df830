#pragma once
// Files replaced whole or not at all (the temporary file and rename of
// text::writeFileAtomically) for callers that report failures as a message instead of an
// exception, and whole-file reading with a Japanese reason.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "text/text_file.h"

namespace zamru {

// Permissions of a target that did not exist before; a replaced file keeps its own.
inline constexpr auto kNewFilePermissions =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
    std::filesystem::perms::group_read | std::filesystem::perms::others_read;

bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error,
                         std::filesystem::perms newFilePerms = kNewFilePermissions);
// A byte copy of source that replaces target the same way.
bool copyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target,
                        std::string* error, std::filesystem::perms newFilePerms = kNewFilePermissions);

// The whole content of a regular file of at most maxBytes (text::readRegularFile); false
// with a Japanese reason naming the file.
bool readWholeFile(const std::filesystem::path& file, std::string& bytes, std::string* error,
                   std::uint64_t maxBytes = text::kReadLimit);

}  // namespace zamru
