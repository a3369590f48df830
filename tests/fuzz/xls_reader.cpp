// The .xls reader wrapper. An input starting with the compound-file signature is a file
// for the reader process (FreeXL in zamru-xls-reader of this build): whatever the process
// does with it, this side must come back with cells or a refusal. Any other input is
// taken as what a reader process that went wrong might write on the pipe.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "excel/xls_reader.h"
#include "excel/xls_stream.h"

namespace {
namespace fs = std::filesystem;
using namespace zamru;

const fs::path& scratch() {
  static const fs::path dir = [] {
    const auto d = fs::temp_directory_path() / ("zamru-fuzz-xls-" + std::to_string(::getpid()));
    fs::create_directories(d);
    ::setenv("ZAMRU_XLS_READER", (fs::path(ZAMRU_PROGRAM_DIR) / "zamru-xls-reader").c_str(), 1);
    return d;
  }();
  return dir;
}

void readAll(const excel::WorkbookView& book) {
  for (int s = 1; const excel::SheetView* sheet = book.sheet(s); ++s) {
    for (int r = 1; r <= 30; ++r)
      for (int c = 1; c <= 10; ++c) sheet->cell(r, c).asText();
    sheet->lastRow();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  try {
    if (input.rfind("\xD0\xCF\x11\xE0", 0) == 0) {
      const auto file = scratch() / "in.xls";
      std::ofstream(file, std::ios::binary | std::ios::trunc) << input;
      readAll(*excel::openXlsForReading(file));
    } else {
      excel::xls::StreamDecoder decoder;
      decoder.feed(input.data(), input.size());
      readAll(*decoder.take());
    }
  } catch (const excel::ExcelError&) {
  }
  return 0;
}
