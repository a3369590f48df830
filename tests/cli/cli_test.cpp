// The command line as a user runs it: the program folder's zamru-cli on the sample site.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "settings/settings_items.h"
#include "support/paths.h"
#include "text/vbstring.h"

namespace {

namespace fs = std::filesystem;

// What one run of zamru-cli gave back.
struct CliRun {
  // The exit code, or -1 when popen failed or the program did not exit normally.
  int status = -1;
  std::string out;  // stdout, and stderr with it unless kept apart
  std::string err;  // stderr when kept apart
};

// `errFile` empty: stderr goes with stdout.
CliRun runCli(const std::string& args, const fs::path& errFile = {}) {
  // popen runs this through the shell, so paths are single-quoted; stderr either joins stdout in
  // the pipe or goes to errFile.
  const std::string command = "'" + (zamru::test::programDir() / "zamru-cli").string() + "' " + args +
                              (errFile.empty() ? std::string(" 2>&1") : " 2>'" + errFile.string() + "'");
  CliRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  const int raw = pclose(pipe);
  // pclose returns a wait status; a run ended by a signal counts as -1.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  if (!errFile.empty()) {
    // Read only after pclose, once the program has finished writing the file.
    std::ifstream in(errFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    run.err = text.str();
  }
  return run;
}

// stdout and stderr apart, stderr through a file of the test's scratch folder.
CliRun runCliApart(const std::string& args, const std::string& scratch) {
  // The shell's redirection empties the file each run, so err holds this run's text alone.
  return runCli(args, zamru::test::scratchDir(scratch) / "stderr.txt");
}

std::string inQuotes(const fs::path& p) { return "'" + p.string() + "'"; }
std::string sampleSite() { return inQuotes(zamru::test::binaryDir() / "examples/site/ZamruDAT.xlsx"); }

}  // namespace

TEST(CliLoad, PrintsTheStagesAndEndsWithTheCounts) {
  const CliRun run = runCli("load " + sampleSite() + "");
  EXPECT_EQ(run.status, 0) << run.out;
  // The first stage messages must open stdout at position 0; the counts line may follow anywhere.
  EXPECT_EQ(run.out.find("標準入力ファイルを解析中。。。　お待ち下さい。\nLANDシート処理中...\n"), 0u) << run.out;
  EXPECT_NE(run.out.find("出力する準備が整いました。\n土地= 68 所有者= 56\n"), std::string::npos) << run.out;
}

TEST(CliLoad, FilterNarrowsTheParcelsAndEveryOrderEntryNamesAKeptRow) {
  // The unfiltered run gives the count the filtered one must fall below.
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
  // One place-order entry for every kept parcel.
  ASSERT_EQ(places.size(), land.size());
  for (const auto& line : places) {
    // "PlaceOrder\t" is 11 characters, so searching from 11 finds the tab after the next field,
    // and entry is what follows it.
    const std::string entry = line.substr(line.find('\t', 11) + 1);
    // The row the entry names must lie between 1 and the count of kept Land lines.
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
  // Exit codes as tested: 0 done, 1 refused (missing input or settings file), 2 usage error such
  // as no input or an unknown subcommand.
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
  // The findings workbook is read back through dump, which must show its header cell F1.
  const CliRun dump = runCli("dump '" + out.string() + "'");
  EXPECT_EQ(dump.status, 0);
  EXPECT_NE(dump.out.find("入力チェック!F1\t内容"), std::string::npos) << dump.out;
  EXPECT_EQ(runCli("check /nonexistent/ZamruDAT.xlsx").status, 1);
  EXPECT_EQ(runCli("check").status, 2);
}

// Every registered subcommand answers --help, wherever it stands, with its usage and its
// description in Japanese and in English, on stdout and with exit status 0.
class CliCommandHelp : public testing::TestWithParam<std::string> {};

TEST_P(CliCommandHelp, PrintsUsageInJapaneseAndEnglish) {
  const zamru::cli::Command* command = zamru::cli::findCommand(GetParam());
  ASSERT_NE(command, nullptr);
  ASSERT_FALSE(command->summaryJa.empty());
  // Only each summary's first line is looked for.
  const std::string firstJa = command->summaryJa.substr(0, command->summaryJa.find('\n'));
  const std::string firstEn = command->summary.substr(0, command->summary.find('\n'));
  // Help asked three ways: after the subcommand, as -h after an argument, and through the help
  // subcommand.
  for (const std::string& args : {GetParam() + " --help", GetParam() + " " + sampleSite() + " -h", "help " + GetParam()}) {
    const CliRun run = runCliApart(args, "cli-help-" + GetParam());
    EXPECT_EQ(run.status, 0) << args << "\n" << run.err;
    EXPECT_EQ(run.out.find("使い方 / Usage: zamru-cli " + command->usage + "\n"), 0u) << args << "\n" << run.out;
    EXPECT_NE(run.out.find(firstJa), std::string::npos) << args;
    EXPECT_NE(run.out.find(firstEn), std::string::npos) << args;
    // Help is no error, so stderr must stay empty.
    EXPECT_EQ(run.err, "") << args;
  }
  // A usage error shows the same help on stderr.
  const CliRun bad = runCliApart(GetParam() + " --no-such-option", "cli-help-bad-" + GetParam());
  EXPECT_EQ(bad.status, 2) << bad.err;
  EXPECT_NE(bad.err.find("使い方 / Usage: zamru-cli " + command->usage + "\n"), std::string::npos) << bad.err;
}

// Read from the command registry when the suite is instantiated, so each registered command is
// tested with no edit here.
std::vector<std::string> registeredNames() {
  std::vector<std::string> names;
  for (const auto& c : zamru::cli::commands()) names.push_back(c.name);
  return names;
}

// Each command name becomes the test's name; gtest accepts only letters, digits and underscores
// there.
INSTANTIATE_TEST_SUITE_P(Registered, CliCommandHelp, testing::ValuesIn(registeredNames()),
                         [](const auto& info) { return info.param; });

TEST(CliVersion, PrintsTheVersionTheSettingsAndTheUpdaterUse) {
  for (const char* option : {"--version", "-V"}) {
    const CliRun run = runCliApart(option, "cli-version");
    EXPECT_EQ(run.status, 0);
    // The whole stdout must match, final line feed included.
    EXPECT_EQ(run.out, "zamru-cli (Zamru) Ver" + zamru::versionText() + " (" + std::to_string(ZAMRU_VERSION_MAJOR) +
                           "." + std::to_string(ZAMRU_VERSION_MINOR) + "." + std::to_string(ZAMRU_VERSION_PATCH) +
                           ")\n");
  }
}

// A folder that does not exist yet is made for every output, and the user is told so.
struct MissingFolderCase {
  const char* name;
  std::string args;      // OUT stands for the output path in the new folder
  std::string outName;   // the file that must appear there
  int status;
};
// Lets gtest print a case by its name.
void PrintTo(const MissingFolderCase& c, std::ostream* os) { *os << c.name; }

class CliMissingOutputFolder : public testing::TestWithParam<MissingFolderCase> {};

TEST_P(CliMissingOutputFolder, IsCreatedAndTold) {
  const MissingFolderCase& c = GetParam();
  // Two levels of folders that do not exist yet, under the test's scratch folder.
  const fs::path folder = zamru::test::scratchDir(std::string("cli-missing-") + c.name) / "新しい" / "出力";
  std::string args = c.args;
  const std::string placeholder = "OUT";
  // With outName empty, OUT is the folder itself and the file expected there is ORGCOPY.xlsx.
  const std::string target = c.outName.empty() ? folder.string() : (folder / c.outName).string();
  args.replace(args.find(placeholder), placeholder.size(), inQuotes(target));
  const CliRun run = runCliApart(args, std::string("cli-missing-err-") + c.name);
  EXPECT_EQ(run.status, c.status) << run.err;
  // The notice goes to stderr, with the folder path and a line feed.
  EXPECT_NE(run.err.find("出力先フォルダを作成しました: " + folder.string() + "\n"), std::string::npos) << run.err;
  EXPECT_TRUE(fs::exists(folder / (c.outName.empty() ? "ORGCOPY.xlsx" : c.outName)));
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, CliMissingOutputFolder,
    testing::Values(MissingFolderCase{"make", "make " + sampleSite() + " land-survey --out OUT", "", 0},
                    MissingFolderCase{"csv", "csv " + sampleSite() + " OUT", "Export.csv", 0},
                    MissingFolderCase{"check", "check " + sampleSite() + " --out OUT", "チェック.xlsx", 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliMissingOutputFolder, AFileInTheWayIsRefused) {
  const fs::path dir = zamru::test::scratchDir("cli-folder-in-the-way");
  // A plain file named docs stands where the output folder would have to be made.
  std::ofstream(dir / "docs") << "not a folder";
  const CliRun run = runCliApart("csv " + sampleSite() + " " + inQuotes(dir / "docs" / "Export.csv"), "cli-in-the-way");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("出力先フォルダを作成できません: " + (dir / "docs").string()), std::string::npos) << run.err;
}

// Progress goes to a terminal only: a log of a run says what a log needs and no bar.
TEST(CliProgress, NothingWhenStderrIsNoTerminal) {
  const auto out = zamru::test::scratchDir("cli-progress-log");
  const CliRun run = runCliApart("make " + sampleSite() + " land-survey --out " + inQuotes(out), "cli-progress-err");
  EXPECT_EQ(run.status, 0) << run.err;
  // No carriage return, which redrawing a progress bar would need.
  EXPECT_EQ(run.err.find('\r'), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("/68"), std::string::npos) << run.err;  // no "[###---] n/68" either
  EXPECT_LT(run.err.size(), 200u) << run.err;
}

// A settings file copied from an old installation holds its dates between "#" signs; the
// documents print them as era dates.
TEST(CliOldSettings, DatesOfAnOldInstallationPrintAsEraDates) {
  const auto dir = zamru::test::scratchDir("cli-old-settings");
  std::string ini;
  // 200 CRLF lines, all empty except index 39, holding a date between "#" signs, and index 18,
  // holding a quoted value.
  for (int i = 0; i < 200; ++i) ini += (i == 39 ? "#2024-10-01#" : i == 18 ? "\"2.15\"" : "") + std::string("\r\n");
  std::ofstream(dir / "ZR.INI", std::ios::binary) << ini;
  ASSERT_EQ(runCli("make " + sampleSite() + " land-survey --settings " + inQuotes(dir / "ZR.INI") + " --out " +
                   inQuotes(dir / "out")).status,
            0);
  const CliRun dump = runCli("dump " + inQuotes(dir / "out" / "ORGCOPY.xlsx") + " --sheet 土地登記簿調査表");
  // The settings date must come out in era form in cell P3.
  EXPECT_NE(dump.out.find("土地登記簿調査表!P3\t令和6年10月1日\n"), std::string::npos) << dump.out.substr(0, 2000);
  // The "#" form of the date must appear nowhere.
  EXPECT_EQ(dump.out.find("#2024"), std::string::npos);
}
