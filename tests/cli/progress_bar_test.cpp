// The progress bar of zamru-cli: drawn in place on a terminal at most ten times a second,
// always with its last state, and not at all elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cli/progress_bar.h"

namespace zamru::cli {
namespace {

using namespace std::chrono_literals;

// A clock the test moves by hand.
struct ManualClock {
  std::chrono::steady_clock::time_point now{};
  ProgressBar::Clock fn() {
    return [this] { return now; };
  }
};

long draws(const std::string& s) { return std::count(s.begin(), s.end(), '\r'); }

struct RunCase {
  const char* name;
  bool terminal;
  std::chrono::microseconds step;  // time between two records
  long drawsWanted;
};
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class ProgressOf6000 : public testing::TestWithParam<RunCase> {};

TEST_P(ProgressOf6000, DrawsAtMostTenTimesASecond) {
  ManualClock clock;
  std::ostringstream out;
  ProgressBar bar(out, GetParam().terminal, clock.fn());
  for (long i = 1; i <= 6000; ++i) {
    bar.update(i, 6000);
    clock.now += GetParam().step;
  }
  EXPECT_EQ(draws(out.str()), GetParam().drawsWanted);
  if (GetParam().terminal) {
    EXPECT_TRUE(out.str().ends_with("\r[" + std::string(40, '#') + "] 6000/6000\n")) << out.str();
  } else {
    EXPECT_EQ(out.str(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ProgressOf6000,
    testing::Values(RunCase{"notATerminal", false, 1ms, 0},
                    // 6 s of work: the first record, one draw per 100 ms after it, and the last.
                    RunCase{"sixSeconds", true, 1ms, 1 + 59 + 1},
                    RunCase{"instant", true, 0us, 2},
                    // Slow records are each drawn.
                    RunCase{"slow", true, 200ms, 6000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgressBarLines, ABarStoppedShortIsEndedBeforeTheNextText) {
  ManualClock clock;
  std::ostringstream out;
  ProgressBar bar(out, true, clock.fn());
  bar.update(3, 10);
  bar.finish();
  bar.finish();  // nothing more: the line is already ended
  EXPECT_EQ(out.str(), "\r[############----------------------------] 3/10\n");
  // The next document starts a bar of its own, drawn at once.
  out.str("");
  bar.update(1, 4);
  bar.update(4, 4);
  EXPECT_EQ(out.str(), "\r[##########------------------------------] 1/4\r[########################################] 4/4\n");
}

}  // namespace
}  // namespace zamru::cli
