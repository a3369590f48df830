#pragma once
// The progress bar of long jobs on the terminal: one line redrawn in place with a carriage
// return, at most ten times a second, and only when it goes to a terminal; a log file or a
// pipe gets nothing (a 6000-parcel run would otherwise write hundreds of kilobytes there).
#include <chrono>
#include <functional>
#include <iosfwd>

namespace zamru::cli {

class ProgressBar {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  ProgressBar(std::ostream& out, bool terminal, Clock clock = std::chrono::steady_clock::now)
      : out_(out), terminal_(terminal), clock_(std::move(clock)) {}

  // done of total records; the last one (done == total) is always drawn and ends the line.
  void update(long done, long total);
  // Ends a bar that stopped short of its total, so that the next text starts on a line
  // of its own.
  void finish();

 private:
  void draw(long done, long total);

  std::ostream& out_;
  bool terminal_;
  Clock clock_;
  bool open_ = false;  // a bar stands on the current line
  long lastDone_ = 0;
  std::chrono::steady_clock::time_point lastDrawn_{};
};

// True when stderr is a terminal.
bool stderrIsTerminal();

}  // namespace zamru::cli
