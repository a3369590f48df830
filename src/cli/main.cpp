#include <iostream>

#include "cli/command.h"

namespace zamru::cli {

namespace {
std::vector<Command>& registry() {
  static std::vector<Command> list;
  return list;
}

void printHelp(std::ostream& out) {
  out << "zamru-cli: Zamru's jobs without a window\n\nUsage:\n";
  for (const auto& c : commands()) out << "  zamru-cli " << c.usage << "\n      " << c.summary << "\n";
  out << "\nExit status: 0 success, 1 job refused or failed, 2 usage error.\n";
}
}  // namespace

bool registerCommand(Command command) {
  registry().push_back(std::move(command));
  return true;
}

const std::vector<Command>& commands() { return registry(); }

}  // namespace zamru::cli

int main(int argc, char** argv) {
  using namespace zamru::cli;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    printHelp(args.empty() ? std::cerr : std::cout);
    return args.empty() ? kUsage : kOk;
  }
  for (const auto& c : commands()) {
    if (c.name == args[0]) {
      args.erase(args.begin());
      return c.run(args);
    }
  }
  std::cerr << "zamru-cli: unknown command '" << args[0] << "'\n";
  printHelp(std::cerr);
  return kUsage;
}
