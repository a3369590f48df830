#include "text/text_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "text/cp932.h"

namespace zamru::text {

namespace fs = std::filesystem;

namespace {

std::string quoted(const fs::path& p) { return "「" + p.string() + "」"; }

[[noreturn]] void failWrite(const fs::path& target, int error) {
  throw FileError("ファイル" + quoted(target) + "に書き込めません。(" + std::strerror(error) + ")");
}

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
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string temp = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) failWrite(target, errno);

  auto abandon = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    failWrite(target, error);
  };
  struct stat existing {};
  const mode_t mode = ::stat(target.c_str(), &existing) == 0 ? existing.st_mode & 07777 : 0644;
  if (::fchmod(fd, mode) != 0) abandon(errno);
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) abandon(errno);
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) abandon(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    failWrite(target, error);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    failWrite(target, error);
  }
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
  std::ifstream in(source, std::ios::binary);
  if (!in) throw FileError("ファイル" + quoted(source) + "を開けません。");
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) throw FileError("ファイル" + quoted(source) + "を読めません。");
  const std::string bytes = content.str();

  static constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  if (std::string_view(bytes).starts_with(kUtf8Mark)) return splitLines(std::string_view(bytes).substr(kUtf8Mark.size()));

  const auto decoded = decodeCp932(bytes);
  if (!decoded.invalidAt.empty()) {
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
