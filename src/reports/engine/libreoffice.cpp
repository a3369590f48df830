/*
 * Runs soffice headless as a child process to convert one file into another format, using a
 * throw-away profile folder inside the output folder. PATH is searched first so that a missing
 * installation gets its own message. The child gets its own process group and is polled until it
 * exits or the time limit passes, and the profile is removed on every path after the spawn.
 * Success needs a zero exit status and the expected output file.
 */
#include "reports/engine/libreoffice.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>
#include <vector>

extern char** environ;

namespace zamru::reports {

namespace {

namespace fs = std::filesystem;

std::string u8(const fs::path& p) {
  const auto s = p.u8string();
  return std::string(s.begin(), s.end());
}

bool onPath(const char* program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string dirs = path;
  size_t start = 0;
  while (start <= dirs.size()) {
    const size_t end = dirs.find(':', start);
    const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Empty segments, such as the one after the colon in "/usr/bin:", are skipped rather than
    // taken as the current folder; the loop condition lets that final segment be read.
    if (!dir.empty() && access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

}  // namespace

bool libreOfficeInstalled() { return onPath("soffice"); }

bool convertWithLibreOffice(const fs::path& source, const std::string& format, const fs::path& outDir,
                            std::string& error, std::chrono::seconds limit) {
  if (!libreOfficeInstalled()) {
    error = "LibreOffice（soffice）がインストールされていません。";
    return false;
  }
  std::error_code ec;
  fs::create_directories(outDir, ec);
  const fs::path profile = outDir / ".zamru-lo-profile";
  const std::string profileUrl = "-env:UserInstallation=file://" + u8(fs::absolute(profile, ec));
  std::vector<std::string> args = {"soffice", "--headless", "--norestore", "--nologo", profileUrl,
                                   "--convert-to", format,  "--outdir", u8(outDir), u8(source)};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);  // its helpers go with it on a timeout
  // Group 0 makes the child the leader of a new group whose id is its pid, which is what
  // kill(-pid) addresses.
  posix_spawnattr_setpgroup(&attr, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "soffice", &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (spawned != 0) {
    error = "LibreOffice を起動できません。";
    fs::remove_all(profile, ec);
    return false;
  }
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  bool finished = false;
  while (!finished) {
    // WNOHANG keeps the loop free to check the deadline, sleeping 50 ms between polls.
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid || r < 0) {
      finished = true;
    } else if (std::chrono::steady_clock::now() > deadline) {
      kill(-pid, SIGKILL);
      waitpid(pid, &status, 0);
      fs::remove_all(profile, ec);
      error = "LibreOffice の変換が" + std::to_string(limit.count()) + "秒以内に終わりませんでした。";
      return false;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  fs::remove_all(profile, ec);
  // For source "a.xls" and format "xlsx" the expected file is outDir/a.xlsx.
  fs::path produced = outDir / source.stem();
  produced += "." + format;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !fs::exists(produced)) {
    error = "LibreOffice で「" + u8(source.filename()) + "」を " + format + " に変換できませんでした。";
    return false;
  }
  return true;
}

}  // namespace zamru::reports
