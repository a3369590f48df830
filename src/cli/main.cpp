// zamru-cli: the jobs of the Zamru window from the terminal (see cli/command.h).
#include <string>
#include <vector>

#include "cli/command.h"

int main(int argc, char** argv) {
  return zamru::cli::runCommandLine(std::vector<std::string>(argv + 1, argv + argc));
}
