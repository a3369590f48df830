/*
 * Whole-file reads and writes that report each failure as a FileError whose message names the
 * file. readCp932Lines takes its bytes from readRegularFile, splits a file with a UTF-8 byte-order
 * mark without decoding, and otherwise decodes CP932 first; writeCp932Lines encodes every line
 * before calling writeFileAtomically, so an unmappable character stops the write before anything
 * reaches disk.
 */
#include "text/text_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/cp932.h"
#include "text/file_replacement.h"

namespace zamru::text {

namespace fs = std::filesystem;

namespace {

std::string quoted(const fs::path& p) { return "「" + p.string() + "」"; }

std::string readReason(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return "読み込みの権限がありません";
    case EISDIR: return "フォルダです";
    case EIO: return "ディスクの読み書きに失敗しました";
    default: return std::strerror(error);
  }
}

// CR LF counts as one break and a final break adds no empty line: "a\r\nb\n" gives a and b,
// "a\n\nb" gives a, an empty line and b.
std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace

void writeFileAtomically(const fs::path& target, std::string_view bytes) {
  FileReplacement file(target);
  file.write(bytes);
  file.commit();
}

std::string readRegularFile(const fs::path& file, std::uint64_t maxBytes) {
  // O_NONBLOCK: opening a named pipe without a writer would wait for ever.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // errno is saved before building the message can change it.
    const int err = errno;
    throw FileError(err == ENOENT ? quoted(file) + "が見つかりません。"
                                  : quoted(file) + "を読み込めません（" + readReason(err) + "）。");
  }
  // Closes the descriptor on every way out of the function, thrown errors included.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  // fstat works on the descriptor, so the checks below apply to the file actually opened.
  if (::fstat(fd, &st) != 0) throw FileError(quoted(file) + "を読み込めません（" + readReason(errno) + "）。");
  if (!S_ISREG(st.st_mode))
    throw FileError(quoted(file) + "は通常のファイルではありません（フォルダ、装置、名前付きパイプは読み込めません）。");
  const auto tooLarge = [&] {
    // maxBytes >> 20 gives whole megabytes, so the default limit prints as 64.
    return FileError(quoted(file) + "は大きすぎます（" + std::to_string(maxBytes >> 20) +
                     " MB まで読み込めます）。");
  };
  if (static_cast<std::uint64_t>(st.st_size) > maxBytes) throw tooLarge();
  std::string bytes;
  try {
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buf[1 << 16];
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        throw FileError(quoted(file) + "を読み込めません（" + readReason(errno) + "）。");
      }
      // A file that grows while it is read is held to the same limit.
      if (bytes.size() + static_cast<size_t>(n) > maxBytes) throw tooLarge();
      bytes.append(buf, static_cast<size_t>(n));
    }
  } catch (const std::bad_alloc&) {
    throw FileError(quoted(file) + "を読み込むメモリが足りません。");
  }
  return bytes;
}

void writeCp932Lines(const fs::path& target, const std::vector<std::string>& lines) {
  std::string bytes;
  for (size_t i = 0; i < lines.size(); ++i) {
    auto encoded = encodeCp932(lines[i]);
    if (!encoded.unmappable.empty())
      throw FileError("ファイル" + quoted(target) + "の " + std::to_string(i + 1) + " 行目の文字「" +
                      encoded.unmappable.front() + "」は Shift-JIS で書けません。");
    bytes += encoded.bytes;
    bytes += "\r\n";
  }
  writeFileAtomically(target, bytes);
}

std::vector<std::string> readCp932Lines(const fs::path& source) {
  const std::string bytes = readRegularFile(source);

  static constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  if (std::string_view(bytes).starts_with(kUtf8Mark)) return splitLines(std::string_view(bytes).substr(kUtf8Mark.size()));

  const auto decoded = decodeCp932(bytes);
  if (!decoded.invalidAt.empty()) {
    // The first reported position less one is used as the byte offset of the bad byte.
    const auto offset = decoded.invalidAt.front() - 1;
    const auto lineBreaks = splitLines(std::string_view(bytes).substr(0, offset)).size();
    const bool midLine = offset > 0 && bytes[offset - 1] != '\n' && bytes[offset - 1] != '\r';
    const size_t line = midLine ? lineBreaks : lineBreaks + 1;
    throw FileError("ファイル" + quoted(source) + "の " + std::to_string(line) +
                    " 行目に Shift-JIS として読めない文字があります。");
  }
  return splitLines(decoded.text);
}

}  // namespace zamru::text
