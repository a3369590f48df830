// zamru-cli dump WORKBOOK [--sheet NAME]: the text form of a workbook (golden files).
#include <iostream>

#include "cli/command.h"
#include "excel/dump.h"
#include "excel/workbook_view.h"

namespace zamru::cli {
namespace {

// Accepts one workbook path and an optional --sheet NAME. A second path, any other word starting
// with '-', or --sheet without a value (it falls through to the dash check) is a usage error.
int runDump(const std::vector<std::string>& args) {
  std::string file, sheet;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--sheet" && i + 1 < args.size()) {
      sheet = args[++i];
    } else if (file.empty() && !args[i].empty() && args[i][0] != '-') {
      file = args[i];
    } else {
      return usageError("dump", "不明な引数です: " + args[i]);
    }
  }
  if (file.empty()) return usageError("dump", "ワークブックを指定してください。");
  // Only excel::ExcelError is turned into kRefused; other exceptions leave this function.
  try {
    excel::dumpWorkbook(file, sheet, std::cout);
  } catch (const excel::ExcelError& e) {
    std::cerr << e.what() << "\n";
    return kRefused;
  }
  return kOk;
}

const bool registered = registerCommand(
    {"dump", "dump WORKBOOK [--sheet NAME]",
     "every non-empty cell as SHEET!A1<TAB>value, then merges, row breaks and text boxes",
     "空でないセルを「シート!A1<TAB>値」の行で、続いてセル結合・改ページ・テキストボックスを出力します", runDump});

}  // namespace
}  // namespace zamru::cli
