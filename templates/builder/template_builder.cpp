/*
 * Builds one .xlsx workbook from a JSON template source. buildTemplate checks the top level,
 * parses the named and default styles, writes each sheet through writeSheet with one shared
 * FormatCache, defines the workbook names and closes the workbook. It then adds the text boxes
 * each sheet returned into the saved package and renames the temporary file over the output. Any
 * failure removes the temporary file and rethrows with the source's file name in front.
 */
#include "template_builder.h"

#include <cctype>
#include <fstream>
#include <regex>
#include <memory>

#include <nlohmann/json.hpp>
#include <xlsxwriter.h>

#include "format_cache.h"
#include "json_fields.h"
#include "sheet_writer.h"
#include "source_error.h"

namespace zamru::templates {
namespace {

nlohmann::ordered_json readSource(const std::filesystem::path& source) {
  std::ifstream in(source, std::ios::binary);
  if (!in) throw std::runtime_error(source.filename().string() + ": 開けません");
  try {
    return nlohmann::ordered_json::parse(in);
  } catch (const nlohmann::ordered_json::parse_error& e) {
    // e.byte points at the fault; the line is what an editor shows.
    in.clear();
    // The parser has read up to the fault, so the error state is cleared and the stream rewound
    // before counting line feeds.
    in.seekg(0);
    int line = 1;
    // Counts the line feeds before the faulty byte; a fault on the first line leaves line at 1.
    for (size_t i = 0; i + 1 < e.byte && in; ++i)
      if (in.get() == '\n') ++line;
    throw SourceError(std::to_string(line) + "行目", "JSON として読めません（" + std::string(e.what()) + "）");
  }
}

NamedStyles readNamedStyles(const nlohmann::ordered_json& j) {
  NamedStyles named;
  if (!j.contains("styles")) return named;
  if (!j["styles"].is_object()) throw SourceError("styles", "{ \"名前\": { … }, … } の形で指定してください");
  // A named style may build on styles named before it.
  for (const auto& [name, style] : j["styles"].items()) named[name] = parseStyle(style, named, "styles." + name);
  return named;
}

// Excel's rule for defined names: a letter, "_" or "\\" first, then letters, digits,
// "_", "." or "\\"; nothing that reads as a cell (A1, R1C1). libxlsxwriter does not
// check, and Excel would repair such a file on opening.
bool validDefinedName(const std::string& name) {
  // Matches whole names that read as cells: one to three letters then digits ("Tax2024"), R/C
  // forms such as "R", "rc" or "R1C1", and "C" with digits.
  static const std::regex cellLike(R"(([A-Za-z]{1,3}[0-9]+)|([Rr][0-9]*[Cc]?[0-9]*)|([Cc][0-9]*))");
  if (name.empty() || name.size() > 255 || std::regex_match(name, cellLike)) return false;
  // Bytes from 0x80 up count as letters, so names written in UTF-8 Japanese pass.
  const auto letter = [](unsigned char c) { return c >= 0x80 || std::isalpha(c) || c == '_' || c == '\\'; };
  if (!letter(static_cast<unsigned char>(name[0]))) return false;
  for (unsigned char c : name)
    if (!letter(c) && !std::isdigit(c) && c != '.') return false;
  return true;
}

void defineNames(lxw_workbook* wb, const nlohmann::ordered_json& names) {
  if (!names.is_array()) throw SourceError("names", "並び [ … ] で指定してください");
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string at = "names[" + std::to_string(i) + "]";
    onlyKeys(names[i], {"name", "ref", "sheet"}, at);
    if (!names[i].contains("name") || !names[i].contains("ref")) throw SourceError(at, "name と ref が必要です");
    std::string name = textField(names[i]["name"], at + ".name");
    // Only the bare name is checked; the sheet prefix added next is not.
    if (!validDefinedName(name)) throw SourceError(at + ".name", "\"" + name + "\" は名前に使えません");
    // A sheet-scoped name is given to libxlsxwriter as "Sheet!Name".
    if (names[i].contains("sheet")) name = textField(names[i]["sheet"], at + ".sheet") + "!" + name;
    const std::string ref = textField(names[i]["ref"], at + ".ref");
    if (workbook_define_name(wb, name.c_str(), ref.c_str()) != LXW_NO_ERROR)
      throw SourceError(at, "名前 \"" + name + "\" を定義できません（名前か参照 \"" + ref + "\" が不正です）");
  }
}

struct WorkbookCloser {
  void operator()(lxw_workbook* wb) const {
    // Closes, and so writes, a workbook still open when an exception leaves the block.
    if (wb) workbook_close(wb);
  }
};

}  // namespace

void buildTemplate(const std::filesystem::path& source, const std::filesystem::path& output) {
  const std::string file = source.filename().string();
  // Written beside the output, named "~" plus its name plus ".tmp", such as "~plan.xlsx.tmp".
  const auto temp = output.parent_path() / ("~" + output.filename().string() + ".tmp");
  try {
    const nlohmann::ordered_json j = readSource(source);
    onlyKeys(j, {"default", "styles", "names", "sheets"}, "");
    if (!j.contains("sheets") || !j["sheets"].is_array() || j["sheets"].empty())
      throw SourceError("sheets", "シートが一つもありません");
    const NamedStyles named = readNamedStyles(j);
    const Style base = j.contains("default") ? parseStyle(j["default"], named, "default") : Style{};

    std::vector<std::vector<TextBox>> boxes;
    {
      // If a sheet throws, WorkbookCloser still closes the workbook before the catch below removes
      // the file.
      std::unique_ptr<lxw_workbook, WorkbookCloser> wb(workbook_new(temp.c_str()));
      if (!wb) throw std::runtime_error(temp.string() + " を作成できません");
      FormatCache formats(wb.get());
      SheetContext context{wb.get(), formats, base, named};
      for (size_t i = 0; i < j["sheets"].size(); ++i)
        boxes.push_back(writeSheet(j["sheets"][i], context, "sheets[" + std::to_string(i) + "]"));
      if (j.contains("names")) defineNames(wb.get(), j["names"]);
      // release comes first so the closer does not close the workbook again, and this close's
      // result can be checked.
      const lxw_error err = workbook_close(wb.release());
      if (err != LXW_NO_ERROR) throw std::runtime_error(std::string("保存できません: ") + lxw_strerror(err));
    }
    // The boxes are edited into the zip that libxlsxwriter has just saved.
    addTextBoxes(temp, boxes);
    std::filesystem::rename(temp, output);
  } catch (const SourceError& e) {
    std::filesystem::remove(temp);
    throw SourceError(file, e.what());
  } catch (const std::exception& e) {
    std::filesystem::remove(temp);
    throw std::runtime_error(file + ": " + e.what());
  }
}

}  // namespace zamru::templates
