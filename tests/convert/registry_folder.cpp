/*
 * Makes scratch copies of the sample registry workbooks for tests, as the built .xlsx files or as
 * .xls copies, and turns a workbook into text. The .xls copies come from one LibreOffice run per
 * process, kept in a function-local static; an empty path means that run could not be made, and
 * sampleRegistryFolder returns it empty in turn.
 */
#include "registry_folder.h"

#include <cstdlib>
#include <sstream>

#include "excel/open_for_reading.h"
#include "excel/dump.h"
#include "support/paths.h"
#include "support/xls_reader.h"

namespace zamru::test {
namespace fs = std::filesystem;
namespace {

const char* const kSources[] = {"登記共有", "所有ＤＢ", "土地ＤＢ"};

// LibreOffice converts the sample once per test run, in a profile of its own so that it
// does not meet another soffice running on the machine.
fs::path xlsSample() {
  // Initialised on the first call only, so every later call, even after a failure, reuses the same
  // result.
  static const fs::path dir = [] {
    const fs::path out = scratchDir("registry-xls");
    std::string cmd = "soffice -env:UserInstallation=file://" + (out / "profile").string() +
                      " --headless --convert-to xls --outdir '" + out.string() + "'";
    for (const char* name : kSources) cmd += " '" + (fs::path(ZAMRU_REGISTRY_SAMPLE_DIR) / name).string() + ".xlsx'";
    cmd += " >/dev/null 2>&1";
    // soffice is looked for first; if it is missing or the conversion fails, the empty path is
    // kept.
    if (std::system("command -v soffice >/dev/null 2>&1") != 0 || std::system(cmd.c_str()) != 0) return fs::path();
    return out;
  }();
  return dir;
}

}  // namespace

fs::path sampleRegistryFolder(const std::string& name, bool asXls) {
  // Before any .xls is read, the built reader is put in use.
  if (asXls) useBuiltXlsReader();
  const fs::path from = asXls ? xlsSample() : fs::path(ZAMRU_REGISTRY_SAMPLE_DIR);
  if (from.empty()) return {};
  const fs::path dir = scratchDir(name);
  for (const char* source : kSources) {
    const std::string file = std::string(source) + (asXls ? ".xls" : ".xlsx");
    // With default options, copy_file fails if the file already exists in dir.
    fs::copy_file(from / file, dir / file);
  }
  return dir;
}

std::string dumpWorkbook(const fs::path& file) {
  std::ostringstream out;
  excel::dumpWorkbook(file, "", out);
  return out.str();
}

}  // namespace zamru::test
