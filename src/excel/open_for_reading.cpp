/*
 * Opens any supported workbook through one entry point. The content of the file decides first and
 * the extension only breaks a tie, so a misnamed file still reaches the right reader.
 */
#include "excel/open_for_reading.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <string>

#include "excel/xls_reader.h"

namespace zamru::excel {

namespace {
enum class Kind { Zip, Compound, Unknown };

Kind kindOfContent(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 4> head{};
  // A file shorter than four bytes counts as Unknown and is left to its extension.
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return Kind::Unknown;
  if (head == std::array<unsigned char, 4>{'P', 'K', 3, 4}) return Kind::Zip;
  if (head == std::array<unsigned char, 4>{0xD0, 0xCF, 0x11, 0xE0}) return Kind::Compound;
  return Kind::Unknown;
}

std::string lowerExtension(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}
}  // namespace

std::unique_ptr<WorkbookView> openForReading(const std::filesystem::path& file) {
  std::error_code ec;
  // The error_code overload keeps a missing or unreadable path from throwing a filesystem error;
  // it becomes the ExcelError instead.
  if (!std::filesystem::is_regular_file(file, ec))
    throw ExcelError("ファイル「" + file.string() + "」が見つかりません。");
  switch (kindOfContent(file)) {
    case Kind::Zip: return openXlsxForReading(file);
    case Kind::Compound: return openXlsForReading(file);
    case Kind::Unknown: break;
  }
  // Only reached when the first bytes match neither signature.
  const std::string ext = lowerExtension(file);
  if (ext == ".xls") return openXlsForReading(file);
  if (ext == ".xlsx" || ext == ".xlsm") return openXlsxForReading(file);
  throw ExcelError("ファイル「" + file.string() + "」は Excel のブックではありません。");
}

}  // namespace zamru::excel
