#pragma once
// Files written whole or not at all, and the CP932 text files with CR LF line ends that the
// programs exchange with Windows offices.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "text/file_error.h"

namespace zamru::text {

// Writes to a temporary file in the target's folder, flushes it to disk and renames it over
// the target (text::FileReplacement), so that a failure never leaves half a file; a
// replaced file keeps its permissions. Throws FileError.
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Files the programs read whole are held to a size well above any real one, so that a file
// that never ends (a device, a pipe) or a huge one is refused with a message instead of
// ending the program for want of memory.
inline constexpr std::uint64_t kReadLimit = 64ull << 20;
// The whole content of a regular file of at most maxBytes. Throws FileError naming the file:
// missing, not a regular file, larger than maxBytes, unreadable, or too large for memory.
std::string readRegularFile(const std::filesystem::path& file, std::uint64_t maxBytes = kReadLimit);

// Each line in CP932 followed by CR LF. A character CP932 cannot hold is refused with a
// FileError naming the line and the character, and nothing is written.
void writeCp932Lines(const std::filesystem::path& target, const std::vector<std::string>& lines);

// The lines of a CP932 text file (or of a UTF-8 file that starts with a byte-order mark), ended
// by CR LF, LF or CR. Bytes that are not CP932 give a FileError naming the line.
std::vector<std::string> readCp932Lines(const std::filesystem::path& source);

}  // namespace zamru::text
