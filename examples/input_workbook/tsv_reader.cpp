/*
 * Reads a UTF-8 tab-separated file into SheetRows for the named sheet, one row per line, with the
 * file name as origin for messages. Carriage returns and a leading BOM are dropped, trailing empty
 * rows trimmed, and a file left with no rows throws InputError.
 */
#include "tsv_reader.h"

#include <fstream>
#include <sstream>

namespace zamru::examples {
namespace {

bool validUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // A lead byte announcing n extra bytes needs all of them before the end, so a three-byte lead
    // followed by one byte fails; the added 1 keeps a one-byte character from ever failing here.
    if (extra < 0 || i + size_t(extra) >= s.size() + (extra == 0)) return false;  // cut off at the end
    for (int k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
    i += size_t(extra) + 1;
  }
  return true;
}

}  // namespace

SheetRows readTsv(const std::filesystem::path& file, const std::string& sheet) {
  SheetRows out{sheet, file.filename().string(), {}};
  std::ifstream in(file, std::ios::binary);
  if (!in) throw InputError(out.origin + ": 開けません");
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (lineNo == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // a BOM some editors add
    if (!validUtf8(line)) throw InputError(out.origin + " " + std::to_string(lineNo) + "行目: UTF-8 ではありません");
    std::vector<std::string> cells;
    std::istringstream fields(line);
    std::string cell;
    while (std::getline(fields, cell, '\t')) cells.push_back(cell);
    // getline yields nothing after a final tab, so "a\t" would give one cell; the empty one keeps
    // the count at two.
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    out.rows.push_back(std::move(cells));
  }
  while (!out.rows.empty() && out.rows.back().empty()) out.rows.pop_back();
  if (out.rows.empty()) throw InputError(out.origin + ": 見出し行がありません");
  return out;
}

}  // namespace zamru::examples
