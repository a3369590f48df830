/*
 * Writes a map of part names to bytes into a zip package with libzip, reads one part or every part
 * back, and assembles the smallest workbook the engine opens from fragments the caller supplies.
 * minimalWorkbook only builds the map, which a test may edit before passing it to writePackage and
 * later compare with what readPart or readAllParts return. Each sheet number picks that sheet's
 * part name, sheetId and relationship id together.
 */
#pragma once
// Builds small .xlsx packages part by part, so that tests control every byte the engine
// has to read.
#include <zip.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace zamru::test {

using Parts = std::map<std::string, std::string>;

// ZIP_TRUNCATE replaces any earlier package at the path. Entries are added in the map's sorted
// order, so "[Content_Types].xml" ('[') comes before "_rels/.rels" ('_') and both before the "xl/"
// parts.
inline void writePackage(const std::filesystem::path& file, const Parts& parts) {
  int err = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!z) throw std::runtime_error("cannot create " + file.string());
  for (const auto& [name, bytes] : parts) {
    // With a last argument of 0, libzip does not free these buffers. It reads them when zip_close
    // writes the archive, so the strings in parts must stay alive until then, as they do within
    // this call.
    auto* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8);
  }
  // Nothing reaches the disk before zip_close, so a failure while writing the entries shows up as
  // its nonzero result.
  if (zip_close(z) != 0) throw std::runtime_error("cannot write " + file.string());
}

// Returns the marker "<missing>" when no entry has that name, so a test can compare an absent part
// without catching an exception. Only a package that cannot be opened throws.
inline std::string readPart(const std::filesystem::path& file, const std::string& part) {
  int err = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_RDONLY, &err);
  if (!z) throw std::runtime_error("cannot open " + file.string());
  zip_stat_t st;
  std::string out;
  if (zip_stat(z, part.c_str(), 0, &st) == 0) {
    zip_file_t* f = zip_fopen(z, part.c_str(), 0);
    // The string is sized from the entry's uncompressed size, so zip_fread fills it in place.
    out.resize(st.size);
    zip_fread(f, out.data(), st.size);
    zip_fclose(f);
  } else {
    out = "<missing>";
  }
  zip_discard(z);
  return out;
}

inline std::map<std::string, std::string> readAllParts(const std::filesystem::path& file) {
  int err = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_RDONLY, &err);
  std::map<std::string, std::string> out;
  const auto n = zip_get_num_entries(z, 0);
  std::vector<std::string> names;
  // zip_get_name returns text owned by the archive, so each name is copied before zip_discard
  // releases it. Each part is then read through readPart, which opens the file anew.
  for (zip_int64_t i = 0; i < n; ++i) names.emplace_back(zip_get_name(z, i, 0));
  zip_discard(z);
  for (const auto& name : names) out[name] = readPart(file, name);
  return out;
}

// The default namespace of the worksheet, workbook, sst and styleSheet roots built below.
constexpr const char* kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// A workbook with the given sheets (name -> inner XML of <sheetData>), shared strings
// (inner XML of <sst>) and cellXfs / numFmts (inner XML).
inline Parts minimalWorkbook(const std::map<int, std::pair<std::string, std::string>>& sheets, const std::string& sst,
                             const std::string& numFmts, const std::string& cellXfs, bool date1904 = false) {
  Parts p;
  std::string types =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
      "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
      "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
      "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>";
  // wbSheets starts empty. wbRels already links the shared strings and styles under rIdS and rIdY,
  // which cannot clash with a sheet's numbered rId.
  std::string wbSheets, wbRels =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rIdS\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
      "<Relationship Id=\"rIdY\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>";
  // For key n = 2 the part is xl/worksheets/sheet2.xml, its workbook entry has sheetId 2 and r:id
  // rId2, and relationship rId2 targets worksheets/sheet2.xml.
  for (const auto& [n, sheet] : sheets) {
    const auto id = std::to_string(n);
    types += "<Override PartName=\"/xl/worksheets/sheet" + id + ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
    wbSheets += "<sheet name=\"" + sheet.first + "\" sheetId=\"" + id + "\" r:id=\"rId" + id + "\"/>";
    wbRels += "<Relationship Id=\"rId" + id + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet" + id + ".xml\"/>";
    // Rows only, or (starting with <sheetData or <sheetViews) every child of <worksheet>.
    const bool whole = sheet.second.rfind("<sheetData", 0) == 0 || sheet.second.rfind("<sheetViews", 0) == 0;
    // Row-only text is wrapped in <sheetData> and given page margins. Text starting with one of
    // the two prefixes is placed unchanged as the worksheet's children, so the caller writes every
    // element.
    p["xl/worksheets/sheet" + id + ".xml"] =
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"") + kMainNs + "\">" +
        (whole ? sheet.second
               : "<sheetData>" + sheet.second +
                     "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>") +
        "</worksheet>";
  }
  // Closed only after the loop has added one override per sheet.
  p["[Content_Types].xml"] = types + "</Types>";
  p["_rels/.rels"] =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
  p["xl/workbook.xml"] = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<workbook xmlns=\"") + kMainNs +
                         "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">" +
                         (date1904 ? "<workbookPr date1904=\"1\"/>" : "<workbookPr/>") + "<sheets>" + wbSheets + "</sheets></workbook>";
  p["xl/_rels/workbook.xml.rels"] = wbRels + "</Relationships>";
  p["xl/sharedStrings.xml"] = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<sst xmlns=\"") + kMainNs + "\">" + sst + "</sst>";
  // <numFmts> and <cellXfs> are written even when their inner XML is empty.
  p["xl/styles.xml"] = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<styleSheet xmlns=\"") + kMainNs + "\"><numFmts>" + numFmts +
                       "</numFmts><cellXfs>" + cellXfs + "</cellXfs></styleSheet>";
  return p;
}

}  // namespace zamru::test
