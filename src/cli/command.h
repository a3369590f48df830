#pragma once
// zamru-cli subcommands: each lives in its own file (cmd_<name>.cpp) and registers itself.
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace zamru::cli {

// Exit statuses of every subcommand.
constexpr int kOk = 0;
constexpr int kRefused = 1;  // no data, nothing chosen, bad input, failed job
constexpr int kUsage = 2;

struct Command {
  std::string name;
  std::string usage;      // one line: "load SITE [--dump] ..."
  std::string summary;    // what it does, in English
  std::string summaryJa;  // the same in Japanese
  std::function<int(const std::vector<std::string>& args)> run;
};

// Called from a static object in each subcommand file.
bool registerCommand(Command command);
const std::vector<Command>& commands();
const Command* findCommand(std::string_view name);

// The usage line of one command with its Japanese and English descriptions.
void printCommandHelp(const Command& command, std::ostream& out);
// A usage error of a command: the reason, then the command's help, on stderr; kUsage.
int usageError(std::string_view name, const std::string& why);

// The whole command line after the program name: --help, --version, help COMMAND,
// COMMAND --help, or a command with its arguments. The exit status.
int runCommandLine(std::vector<std::string> args);

}  // namespace zamru::cli
