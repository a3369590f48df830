/*
 * Draws the bar after a carriage return so each redraw overwrites the last, and skips redraws less
 * than 100 ms apart except the final one. update sees a new run when done goes backwards, ends the
 * old line first, and resets its state once done reaches total.
 */
#include "cli/progress_bar.h"

#include <unistd.h>

#include <ostream>
#include <string>

namespace zamru::cli {

namespace {
constexpr auto kInterval = std::chrono::milliseconds(100);
constexpr int kWidth = 40;
}  // namespace

bool stderrIsTerminal() { return isatty(STDERR_FILENO) == 1; }

void ProgressBar::update(long done, long total) {
  if (!terminal_ || total <= 0) return;
  if (done < lastDone_) finish();  // the next document starts its own bar
  lastDone_ = done;
  const auto now = clock_();
  if (done >= total) {
    draw(total, total);
    out_ << '\n' << std::flush;
    open_ = false;
    lastDone_ = 0;
    return;
  }
  if (open_ && now - lastDrawn_ < kInterval) return;
  lastDrawn_ = now;
  draw(done, total);
}

void ProgressBar::finish() {
  if (open_) out_ << '\n' << std::flush;
  open_ = false;
  lastDone_ = 0;
}

void ProgressBar::draw(long done, long total) {
  // Multiplying before dividing keeps the integer result: 15 of 60 gives 40*15/60 = 10 hashes and
  // 30 dashes.
  const int filled = static_cast<int>(kWidth * done / total);
  out_ << "\r[" << std::string(static_cast<size_t>(filled), '#') << std::string(static_cast<size_t>(kWidth - filled), '-')
       << "] " << done << "/" << total << std::flush;
  open_ = true;
}

}  // namespace zamru::cli
