// The command line as a user runs it: the program folder's zamru-cli on the sample site.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/paths.h"
#include "text/vbstring.h"

namespace {

struct CliRun {
  int status = -1;
  std::string out;  // stdout and stderr together
};

CliRun runCli(const std::string& args) {
  const std::string command = "'" + (zamru::test::programDir() / "zamru-cli").string() + "' " + args + " 2>&1";
  CliRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

std::string sampleSite() { return "'" + (zamru::test::binaryDir() / "examples/site/ZamruDAT.xlsx").string() + "'"; }

}  // namespace

TEST(CliLoad, PrintsTheStagesAndEndsWithTheCounts) {
  const CliRun run = runCli("load " + sampleSite() + "");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out.find("標準入力ファイルを解析中。。。　お待ち下さい。\nLANDシート処理中...\n"), 0u) << run.out;
  EXPECT_NE(run.out.find("出力する準備が整いました。\n土地= 63 所有者= 48\n"), std::string::npos) << run.out;
}

TEST(CliLoad, FilterNarrowsTheParcelsAndEveryOrderEntryNamesAKeptRow) {
  const CliRun all = runCli("load " + sampleSite() + " --dump");
  const CliRun run = runCli("load " + sampleSite() + " --set 0=1 --filter 1 --dump");
  ASSERT_EQ(run.status, 0) << run.out.substr(0, 2000);
  EXPECT_NE(run.out.find("抽出フィルター適用中！"), std::string::npos);
  auto lines = [](const std::string& out, const std::string& section) {
    std::vector<std::string> found;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
      if (line.rfind(section + "\t", 0) == 0) found.push_back(line);
    return found;
  };
  const auto land = lines(run.out, "Land");
  ASSERT_FALSE(land.empty());
  EXPECT_LT(land.size(), lines(all.out, "Land").size());
  const auto places = lines(run.out, "PlaceOrder");
  ASSERT_EQ(places.size(), land.size());
  for (const auto& line : places) {
    const std::string entry = line.substr(line.find('\t', 11) + 1);
    const int row = std::stoi(zamru::text::mid(entry, 51, 5));
    EXPECT_GE(row, 1) << entry;
    EXPECT_LE(row, static_cast<int>(land.size())) << entry;
  }
}

TEST(CliExitStatus, RefusedAndUsageErrorsAreTold) {
  struct Case {
    std::string args;
    int status;
  };
  const Case cases[] = {
      {"load /nonexistent/ZamruDAT.xlsx", 1},
      {"load", 2},
      {"load " + sampleSite() + " --settings /nonexistent/ZR.INI", 1},
      {"frobnicate", 2},
      {"make --list", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(runCli(c.args).status, c.status) << c.args;
}

TEST(CliCheck, ListsFindingsAndWritesThemAsAWorkbook) {
  const auto out = zamru::test::scratchDir("cli-check") / "チェック.xlsx";
  const CliRun run = runCli("check " + sampleSite() + " --out '" + out.string() + "'");
  EXPECT_EQ(run.status, 3) << run.out;  // the sample site carries a few faults on purpose
  EXPECT_NE(run.out.find("エラー\tLAND\t"), std::string::npos) << run.out;
  const CliRun dump = runCli("dump '" + out.string() + "'");
  EXPECT_EQ(dump.status, 0);
  EXPECT_NE(dump.out.find("入力チェック!F1\t内容"), std::string::npos) << dump.out;
  EXPECT_EQ(runCli("check /nonexistent/ZamruDAT.xlsx").status, 1);
  EXPECT_EQ(runCli("check").status, 2);
}
