#pragma once
// zamru-cli subcommands: each lives in its own file (cmd_<name>.cpp) and registers itself.
#include <functional>
#include <string>
#include <vector>

namespace zamru::cli {

// Exit statuses of every subcommand.
constexpr int kOk = 0;
constexpr int kRefused = 1;  // no data, nothing chosen, bad input, failed job
constexpr int kUsage = 2;

struct Command {
  std::string name;
  std::string usage;    // one line: "load SITE [--dump] ..."
  std::string summary;  // one line of help
  std::function<int(const std::vector<std::string>& args)> run;
};

// Called from a static object in each subcommand file.
bool registerCommand(Command command);
const std::vector<Command>& commands();

}  // namespace zamru::cli
