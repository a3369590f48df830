#pragma once
// Reads back what a written .xlsx holds, straight from its XML parts, so that the
// builders are checked without depending on the engine under test elsewhere.
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>
#include <zip.h>

namespace zamru::test {

inline std::string zipPart(const std::filesystem::path& xlsx, const std::string& name) {
  int err = 0;
  zip_t* z = zip_open(xlsx.c_str(), ZIP_RDONLY, &err);
  if (!z) return {};
  std::string data;
  zip_stat_t st;
  if (zip_stat(z, name.c_str(), 0, &st) == 0) {
    data.resize(st.size);
    zip_file_t* f = zip_fopen(z, name.c_str(), 0);
    if (f) {
      zip_fread(f, data.data(), st.size);
      zip_fclose(f);
    }
  }
  zip_close(z);
  return data;
}

struct XmlPart {
  pugi::xml_document doc;
  XmlPart(const std::filesystem::path& xlsx, const std::string& name) { doc.load_string(zipPart(xlsx, name).c_str()); }
  pugi::xml_node root() const { return doc.document_element(); }
};

struct CellRead {
  std::string type;   // "s" shared string, "n" number, "" style only
  std::string value;  // the text of a string, the number as written
  int style = 0;
};

// Cells of sheet N (1-based part number) by address.
inline std::map<std::string, CellRead> readCells(const std::filesystem::path& xlsx, int sheet) {
  std::vector<std::string> strings;
  XmlPart shared(xlsx, "xl/sharedStrings.xml");
  for (auto si : shared.root().children("si")) strings.push_back(si.child("t").text().get());
  std::map<std::string, CellRead> cells;
  XmlPart part(xlsx, "xl/worksheets/sheet" + std::to_string(sheet) + ".xml");
  for (auto row : part.root().child("sheetData").children("row")) {
    for (auto c : row.children("c")) {
      CellRead cell;
      cell.style = c.attribute("s").as_int();
      const std::string t = c.attribute("t").value();
      if (t == "s") {
        cell.type = "s";
        cell.value = strings.at(size_t(c.child("v").text().as_int()));
      } else if (c.child("v")) {
        cell.type = "n";
        cell.value = c.child("v").text().get();
      }
      cells[c.attribute("r").value()] = cell;
    }
  }
  return cells;
}

// The number format code of a cell style index ("General" when it has none).
inline std::string numberFormatOf(const std::filesystem::path& xlsx, int style) {
  XmlPart styles(xlsx, "xl/styles.xml");
  int i = 0;
  for (auto xf : styles.root().child("cellXfs").children("xf")) {
    if (i++ != style) continue;
    const int id = xf.attribute("numFmtId").as_int();
    for (auto f : styles.root().child("numFmts").children("numFmt"))
      if (f.attribute("numFmtId").as_int() == id) return f.attribute("formatCode").value();
    return id == 0 ? "General" : std::to_string(id);
  }
  return {};
}

}  // namespace zamru::test
