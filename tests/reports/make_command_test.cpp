// zamru-cli make as a user calls it: exit statuses, the list, and the printed path.
#include <sys/wait.h>

#include <cstdio>

#include "support/paths.h"
#include <gtest/gtest.h>

namespace zamru::test {
namespace {

struct Result {
  int status;
  std::string out;
};

Result run(const std::string& arguments) {
  const std::string command = "'" + (programDir() / "zamru-cli").string() + "' " + arguments + " 2>/dev/null";
  Result r{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) r.out.append(buffer, n);
  const int status = pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(MakeCommand, ExitStatusesAndOutput) {
  const std::string site = "'" + (binaryDir() / "examples/site").string() + "'";
  const auto out = scratchDir("make-command");
  EXPECT_EQ(run("make --list").out.rfind("land-survey\t土地調査表\t共通\tChk1\n", 0), 0u);
  EXPECT_EQ(run("make " + site).status, 2);
  EXPECT_EQ(run("make " + site + " 土地調査").status, 2);
  EXPECT_EQ(run("make " + site + " land-survey --set 500=1").status, 2);
  EXPECT_EQ(run("make '" + out.string() + "/missing.xlsx' land-survey").status, 1);
  const Result made = run("make " + site + " 土地調査表 --out '" + out.string() + "/docs'");
  EXPECT_EQ(made.status, 0);
  EXPECT_NE(made.out.find((out / "docs/ORGCOPY.xlsx").string() + "\n"), std::string::npos) << made.out;
  EXPECT_TRUE(std::filesystem::exists(out / "docs/ORGCOPY.xlsx"));
}

// The ministry tab's documents, each generator with its own workbook, in the order of the
// tab's button whatever the order on the command line.
TEST(MakeCommand, MinistryDocumentsInTheTabsOrder) {
  const std::string site = "'" + (binaryDir() / "examples/site").string() + "'";
  const auto out = scratchDir("make-command-ministry");
  const Result made = run("make " + site + " witness-roll 境界立会確認書 survey-list --municipality 北見沢市 --out '" +
                          out.string() + "'");
  EXPECT_EQ(made.status, 0);
  const auto survey = made.out.find((out / "ORGCOPY.xlsx").string() + "\n");
  const auto roll = made.out.find((out / "立会人名簿.xlsx").string() + "\n");
  ASSERT_NE(survey, std::string::npos) << made.out;
  ASSERT_NE(roll, std::string::npos) << made.out;
  EXPECT_LT(survey, roll);
}

}  // namespace
}  // namespace zamru::test
