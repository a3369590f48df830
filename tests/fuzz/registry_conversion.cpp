// ZamruUTIL's conversion of a folder of registry workbooks, end to end. The input is the
// three sheets "登記共有", "所有ＤＢ" and "土地ＤＢ" as tab-separated rows, one after the
// other, separated by form feeds (the seed corpus holds the sample registry); each is
// written as the .xlsx a registry export would be (numbers, dates and times typed), and
// the conversion reads them and writes ZamruDAT.xlsx from the program folder's template.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "convert/category_list.h"
#include "convert/registry_conversion.h"
#include "host/host.h"
#include "registry_workbook.h"

namespace {
namespace fs = std::filesystem;
using namespace zamru;

const fs::path& scratch() {
  static const fs::path dir = [] {
    const auto d = fs::temp_directory_path() / ("zamru-fuzz-registry-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

std::vector<std::vector<std::string>> rowsOf(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  size_t at = 0;
  while (at <= text.size() && rows.size() < 3000) {
    const size_t end = std::min(text.find('\n', at), text.size());
    auto& row = rows.emplace_back();
    for (size_t c = at; c <= end && row.size() < 80;) {
      const size_t tab = std::min(text.find('\t', c), end);
      row.push_back(text.substr(c, tab - c));
      c = tab + 1;
    }
    at = end + 1;
  }
  return rows;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static const convert::CategoryList categories = convert::CategoryList::load(fs::path(ZAMRU_PROGRAM_DIR) / "地目.txt");
  const std::string input(reinterpret_cast<const char*>(data), size);
  const fs::path folder = scratch();
  size_t at = 0;
  for (const char* name : {"登記共有", "所有ＤＢ", "土地ＤＢ"}) {
    const size_t end = std::min(input.find('\f', at), input.size());
    examples::SheetRows sheet{name, name, rowsOf(input.substr(std::min(at, input.size()), end - std::min(at, input.size())))};
    try {
      examples::writeRegistryWorkbook(sheet, folder / (std::string(name) + ".xlsx"));
    } catch (const std::exception&) {
      return 0;  // rows the spreadsheet library itself refuses to write
    }
    at = end + 1;
  }
  SilentHost host;
  convert::ConvertRegistry(folder, fs::path(ZAMRU_PROGRAM_DIR) / convert::kTemplateName, categories, host);
  std::error_code ec;
  fs::remove(folder / convert::kOutputName, ec);
  return 0;
}
