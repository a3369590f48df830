/*
 * Keeps the subcommands in a list that each command file fills through registerCommand at static
 * initialisation, and dispatches a command line to them. runCommandLine checks in order for an
 * empty line, top-level help, the version, "help COMMAND", then a command name, and last for any
 * help flag among that command's arguments before calling its run function. Help that was asked
 * for goes to stdout with kOk; an unknown command prints the overview to stderr and returns
 * kUsage.
 */
#include "cli/command.h"

#include <algorithm>
#include <iostream>

#include "settings/settings_items.h"

namespace zamru::cli {

namespace {

// A function-local static, so that registrations from other files' static initialisers find the
// list constructed whatever order those files initialise in.
std::vector<Command>& registry() {
  static std::vector<Command> list;
  return list;
}

// Descriptions may run over several lines; each is indented.
void printIndented(std::string_view text, std::string_view indent, std::ostream& out) {
  // On the last line find returns npos and substr(0, npos) takes the rest; an empty text prints
  // nothing, and a trailing newline adds no empty indented line.
  while (!text.empty()) {
    const size_t end = text.find('\n');
    out << indent << text.substr(0, end) << '\n';
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

bool isHelp(const std::string& a) { return a == "--help" || a == "-h"; }

void printHelp(std::ostream& out) {
  out << "zamru-cli: Zamru の処理をウィンドウなしで行います / Zamru's jobs without a window\n\n"
         "使い方 / Usage:\n";
  // The full descriptions are in each command's --help; the overview shows their first lines.
  for (const auto& c : commands()) {
    out << "  zamru-cli " << c.usage << "\n";
    // Only the first line of each description is shown, Japanese before English; for a one-line
    // text find gives npos, which keeps it whole.
    for (const std::string* text : {&c.summaryJa, &c.summary})
      out << "      " << std::string_view(*text).substr(0, text->find('\n')) << "\n";
  }
  out << "\n  zamru-cli COMMAND --help   各コマンドの説明 / help of one command\n"
         "  zamru-cli --version        バージョン / the program's version\n"
         "\n終了コード: 0 成功、1 処理できなかった、2 使い方の誤り、3 (check) 指摘あり\n"
         "Exit status: 0 success, 1 job refused or failed, 2 usage error, 3 (check) findings listed.\n";
}

// The version the settings file's item 18 and the window's label show ("2.15"), and the
// release it comes from.
void printVersion(std::ostream& out) {
  out << "zamru-cli (Zamru) Ver" << versionText() << " (" << ZAMRU_VERSION_MAJOR << '.' << ZAMRU_VERSION_MINOR
      << '.' << ZAMRU_VERSION_PATCH << ")\n";
}

}  // namespace

bool registerCommand(Command command) {
  registry().push_back(std::move(command));
  return true;
}

const std::vector<Command>& commands() { return registry(); }

const Command* findCommand(std::string_view name) {
  // A linear search; if two commands share a name, the first registered wins.
  for (const auto& c : commands())
    if (c.name == name) return &c;
  return nullptr;
}

void printCommandHelp(const Command& command, std::ostream& out) {
  out << "使い方 / Usage: zamru-cli " << command.usage << "\n";
  for (const std::string* text : {&command.summaryJa, &command.summary}) {
    out << '\n';
    printIndented(*text, "  ", out);
  }
}

int usageError(std::string_view name, const std::string& why) {
  std::cerr << "zamru-cli " << name << ": " << why << "\n\n";
  if (const Command* c = findCommand(name)) printCommandHelp(*c, std::cerr);
  return kUsage;
}

int runCommandLine(std::vector<std::string> args) {
  if (args.empty()) {
    printHelp(std::cerr);
    return kUsage;
  }
  if (isHelp(args[0])) {
    printHelp(std::cout);
    return kOk;
  }
  if (args[0] == "--version" || args[0] == "-V") {
    printVersion(std::cout);
    return kOk;
  }
  if (args[0] == "help") {
    if (args.size() == 1) {
      printHelp(std::cout);
      return kOk;
    }
    const Command* c = findCommand(args[1]);
    if (!c) {
      std::cerr << "zamru-cli: 「" << args[1] << "」というコマンドはありません。\n\n";
      printHelp(std::cerr);
      return kUsage;
    }
    printCommandHelp(*c, std::cout);
    return kOk;
  }
  const Command* c = findCommand(args[0]);
  if (!c) {
    std::cerr << "zamru-cli: 「" << args[0] << "」というコマンドはありません。\n\n";
    printHelp(std::cerr);
    return kUsage;
  }
  // The command name is dropped so that run sees only its own arguments.
  args.erase(args.begin());
  // Asking for help is never a usage error, wherever it stands among the arguments.
  if (std::any_of(args.begin(), args.end(), isHelp)) {
    printCommandHelp(*c, std::cout);
    return kOk;
  }
  return c->run(args);
}

}  // namespace zamru::cli
