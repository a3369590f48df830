// zamru-cli dump WORKBOOK [--sheet NAME]: the text form of a workbook (golden files).
#include <iostream>

#include "cli/command.h"
#include "excel/dump.h"
#include "excel/workbook_view.h"

namespace zamru::cli {
namespace {

int runDump(const std::vector<std::string>& args) {
  std::string file, sheet;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--sheet" && i + 1 < args.size()) {
      sheet = args[++i];
    } else if (file.empty() && !args[i].empty() && args[i][0] != '-') {
      file = args[i];
    } else {
      std::cerr << "zamru-cli dump: 不明な引数です: " << args[i] << "\n";
      return kUsage;
    }
  }
  if (file.empty()) {
    std::cerr << "使い方: zamru-cli dump WORKBOOK [--sheet NAME]\n";
    return kUsage;
  }
  try {
    excel::dumpWorkbook(file, sheet, std::cout);
  } catch (const excel::ExcelError& e) {
    std::cerr << e.what() << "\n";
    return kRefused;
  }
  return kOk;
}

const bool registered = registerCommand({"dump", "dump WORKBOOK [--sheet NAME]",
                                         "every non-empty cell as SHEET!A1<TAB>value, then merges, row breaks and text boxes",
                                         runDump});

}  // namespace
}  // namespace zamru::cli
