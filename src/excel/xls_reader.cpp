/*
 * Opens a legacy workbook by spawning the reader program with its standard output on a pipe and
 * stdin on /dev/null, then passing everything it writes to a StreamDecoder until end of file. Pipe
 * and Reader tie the descriptors and the child to scope, so a throw at any step closes the pipe
 * ends and kills and reaps the child. The workbook is returned only when the child exited with 0
 * and the stream held its end record; otherwise the exit status picks the message.
 */
#include "excel/xls_reader.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "excel/xls_stream.h"

extern char** environ;

namespace zamru::excel {

namespace {

class Pipe {
 public:
  Pipe() {
    // Both ends become -1 on failure, which ok() reports. O_CLOEXEC keeps these descriptors out of
    // the spawned program, whose stdout is its own dup2 copy.
    if (::pipe2(fd_, O_CLOEXEC) != 0) fd_[0] = fd_[1] = -1;
  }
  ~Pipe() {
    closeRead();
    closeWrite();
  }
  bool ok() const { return fd_[0] >= 0; }
  int read() const { return fd_[0]; }
  int write() const { return fd_[1]; }
  void closeRead() { closeFd(fd_[0]); }
  void closeWrite() { closeFd(fd_[1]); }

 private:
  static void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  int fd_[2];
};

// The reader process; killed and reaped on every way out, so that no reader outlives a
// refusal and no zombie is left behind.
class Reader {
 public:
  explicit Reader(pid_t pid) : pid_(pid) {}
  ~Reader() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      wait();
    }
  }
  int wait() {
    int status = 0;
    // Retries only when a signal interrupts the wait; clearing pid_ afterwards keeps the
    // destructor from killing or waiting again.
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_;
};

std::string why(int status) {
  if (WIFEXITED(status)) {
    switch (WEXITSTATUS(status)) {
      case xls::kNotAWorkbook: return "は読み込めません（Excel 97-2003 形式のブックではないか、壊れています）。";
      case xls::kNoSheetList: return "のシート一覧が読めません。";
      case xls::kSheetUnreadable: return "のシートが読めません。";
      default: break;
    }
  }
  // A death by signal, an unlisted exit code, and exit 0 with a cut stream all end here.
  return "は読み込みできません。ファイルが壊れているため、読み込みの途中で止まりました。";
}

}  // namespace

std::filesystem::path xlsReaderProgram() {
  if (const char* set = std::getenv("ZAMRU_XLS_READER"); set && *set) return set;
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without /proc/self/exe the result is the bare relative name, which posix_spawn (no PATH
  // search) looks for in the current directory.
  return (ec ? std::filesystem::path() : self.parent_path()) / "zamru-xls-reader";
}

std::unique_ptr<WorkbookView> openXlsForReading(const std::filesystem::path& file) {
  const std::string name = "ファイル「" + file.string() + "」";
  const auto program = xlsReaderProgram();
  Pipe out;
  if (!out.ok()) throw ExcelError(name + "を読み込めません（パイプを作れません）。");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out.write(), STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  const std::string programText = program.string(), fileText = file.string();
  std::vector<char*> argv{const_cast<char*>(programText.c_str()), const_cast<char*>("--"), const_cast<char*>(fileText.c_str()), nullptr};
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, programText.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0)
    throw ExcelError(name + "を読み込めません。Excel 97-2003 形式のブックを読む部品「" + programText + "」を起動できません。");
  Reader reader(pid);
  // The parent must close its write end, or read would never see end of file while the child
  // lives.
  out.closeWrite();

  xls::StreamDecoder decoder;
  std::vector<char> buffer(1 << 16);
  try {
    for (;;) {
      const ssize_t got = ::read(out.read(), buffer.data(), buffer.size());
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      decoder.feed(buffer.data(), static_cast<size_t>(got));
    }
  } catch (const ExcelError& e) {
    throw ExcelError(name + "は読み込みできません。" + e.what());
  }
  out.closeRead();
  const int status = reader.wait();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !decoder.complete()) throw ExcelError(name + why(status));
  return decoder.take();
}

}  // namespace zamru::excel
