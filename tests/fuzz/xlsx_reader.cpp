// The .xlsx reader on workbooks of any content. An input starting with "PK" is taken as
// the file itself (zip damage, lying sizes, bombs); any other input is the inside of a
// worksheet's <sheetData> and, after a form feed, of the shared strings, packed into a
// well-formed zip so that the XML readers get past the checksums. Each workbook is read
// as an input workbook is (the read-only view, row by row) and as a template is (the engine).
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "excel/package_fixture.h"
#include "excel/workbook.h"
#include "excel/workbook_view.h"
#include "excel/worksheet.h"

namespace {

namespace fs = std::filesystem;
using namespace zamru;

const fs::path& scratch() {
  static const fs::path dir = [] {
    const auto d = fs::temp_directory_path() / ("zamru-fuzz-xlsx-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

// Stored, not deflated: the XML is what is fuzzed here, and deflating each input would
// take most of the time.
void writeStored(const fs::path& file, const test::Parts& parts) {
  int err = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!z) return;
  for (const auto& [name, bytes] : parts) {
    const auto index = zip_file_add(z, name.c_str(), zip_source_buffer(z, bytes.data(), bytes.size(), 0), ZIP_FL_ENC_UTF_8);
    if (index >= 0) zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  zip_close(z);
}

const char* const kNumFmts = R"(<numFmt numFmtId="180" formatCode="[$-411]ggge&quot;年&quot;m&quot;月&quot;d&quot;日&quot;"/>)";
const char* const kCellXfs = R"(<xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="180"/>)";

void readAsInput(const fs::path& file) {
  const auto book = excel::openXlsxForReading(file);
  for (int s = 1; s <= 2; ++s) {
    const excel::SheetView* sheet = book->sheet(s);
    if (!sheet) continue;
    for (int r = 1; r <= 40; ++r)
      for (int c = 1; c <= 12; ++c) sheet->cell(r, c).asText();
    sheet->lastRow();
  }
}

void readAsTemplate(const fs::path& file) {
  excel::Workbook book(file);
  for (const auto& name : book.sheetNames()) {
    if (!book.isWorksheet(name)) continue;
    auto& sheet = book.sheet(name);
    for (const auto& [r, c] : sheet.valuePositions()) sheet.cell(r, c).asText();
    sheet.merges();
    sheet.rowBreaks();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const fs::path file = scratch() / "in.xlsx";
  if (input.rfind("PK", 0) == 0) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << input;
  } else {
    const auto cut = input.find('\f');
    const std::string rows = input.substr(0, cut), strings = cut == std::string::npos ? "" : input.substr(cut + 1);
    writeStored(file, test::minimalWorkbook({{1, {"LAND", rows}}, {2, {"PERSON", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>"}}},
                                                   strings, kNumFmts, kCellXfs));
  }
  for (const auto read : {readAsInput, readAsTemplate}) {
    try {
      read(file);
    } catch (const excel::ExcelError&) {
      // Refused with a message: what the reader is for.
    }
  }
  return 0;
}
