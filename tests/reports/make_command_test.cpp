// zamru-cli make as a user calls it: exit statuses, the list, and the printed path.
#include <sys/wait.h>

#include <cstdio>
#include <sstream>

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

// The tab その他 from the command line: the witness day checked before anything runs, a
// letter template given for the run, the documents in the tab's order.
TEST(MakeCommand, WitnessDocuments) {
  const std::string site = "'" + (binaryDir() / "examples/site").string() + "'";
  const auto out = scratchDir("make-witness");
  const std::string letter = "'" + (binaryDir() / "examples/templates/立会依頼書雛形.xlsx").string() + "'";
  // Without a witness day nothing runs, not even the consent list named with the letters.
  EXPECT_EQ(run("make " + site + " consent-list request-letters --out '" + out.string() + "/none'").status, 1);
  EXPECT_FALSE(std::filesystem::exists(out / "none/ORGCOPY.xlsx"));
  // --template belongs to one letter document.
  EXPECT_EQ(run("make " + site + " consent-list --template " + letter).status, 2);
  EXPECT_EQ(run("make " + site + " request-letters confirmation-letters --template " + letter).status, 2);
  const Result made = run("make " + site + " rights-holder-survey '立会依頼書(フリーフォーマット)' consent-list --witness-date 2024/10/15 --template " +
                          letter + " --out '" + out.string() + "/docs'");
  EXPECT_EQ(made.status, 0);
  // The workbooks' paths among the stage texts, in the order of the tab's button.
  std::vector<std::string> paths;
  std::istringstream lines(made.out);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(out.string(), 0) == 0) paths.push_back(line);
  EXPECT_EQ(paths, (std::vector<std::string>{(out / "docs/立会依頼書.xlsx").string(), (out / "docs/ORGCOPY.xlsx").string(),
                                             (out / "docs/権利調査.xlsx").string()}));
}

}  // namespace
}  // namespace zamru::test
