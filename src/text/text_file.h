#pragma once
// Files written whole or not at all, and the CP932 text files with CR LF line ends that the
// programs exchange with Windows offices.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zamru::text {

// A file that could not be read or written; the message is Japanese and names the file.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes to a temporary file in the target's folder, flushes it to disk and renames it over
// the target, so that a failure never leaves half a file; a replaced file keeps its
// permissions. Throws FileError.
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Each line in CP932 followed by CR LF. A character CP932 cannot hold is refused with a
// FileError naming the line and the character, and nothing is written.
void writeCp932Lines(const std::filesystem::path& target, const std::vector<std::string>& lines);

// The lines of a CP932 text file (or of a UTF-8 file that starts with a byte-order mark), ended
// by CR LF, LF or CR. Bytes that are not CP932 give a FileError naming the line.
std::vector<std::string> readCp932Lines(const std::filesystem::path& source);

}  // namespace zamru::text
