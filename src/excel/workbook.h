#pragma once
// An open .xlsx package for editing: the workbook part, its relationships, content types,
// shared strings and the worksheets that have been touched. Parts that no operation
// touches are written back byte for byte.
#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "excel/formula_refs.h"
#include "excel/shared_strings.h"
#include "excel/sheet_data.h"
#include "text/cell.h"
#include "excel/xml_part.h"
#include "excel/zip_package.h"

namespace zamru::excel {

class Worksheet;

class Workbook {
 public:
  explicit Workbook(const std::filesystem::path& file);  // throws ExcelError
  ~Workbook();
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  const std::filesystem::path& file() const { return package_.file(); }
  std::vector<std::string> sheetNames() const;
  // False for chart sheets and names that are no sheet.
  bool isWorksheet(const std::string& name) const;
  // nullptr when absent; a chart sheet is not a worksheet and is refused with ExcelError.
  Worksheet* findSheet(const std::string& name);
  Worksheet* findSheet(int index1);
  // A worksheet's name and part without loading it, for reading it a piece at a time;
  // nothing when absent, ExcelError for a chart sheet.
  struct SheetPart {
    std::string name, part;
  };
  std::optional<SheetPart> worksheetPart(const std::string& name);
  std::optional<SheetPart> worksheetPart(int index1);
  // The value of a cell of a sheet of this workbook, as the readers deliver it.
  Cell valueOf(const SheetData& data, const XCell& cell) const;
  // Throws ExcelError naming the sheet when absent.
  Worksheet& sheet(const std::string& name);
  Worksheet& sheet(int index1);

  // Removes the sheet and everything that refers to it.
  void deleteSheet(const std::string& name);
  // Copies `source` into a new sheet named `newName` placed before `before`.
  Worksheet& copySheet(const std::string& source, const std::string& before, const std::string& newName);

  // A sheet with more page breaks than Excel keeps (it prints at most 1026 manual breaks
  // a sheet) goes on over copies of its layout named "name(2)", "name(3)", ... placed
  // right after it. Each holds the next pages with their merged ranges, breaks and
  // shapes and numbers its pages on from the sheet before. Returns the new sheets.
  static constexpr size_t kMaxRowBreaks = 1026;
  std::vector<std::string> continueOnNewSheets(const std::string& name, size_t maxBreaks = kMaxRowBreaks);

  // Writes the workbook to its own file or to another one (temporary file + rename).
  void save();
  void saveAs(const std::filesystem::path& target);
  // Deflate level of the parts written anew (1 = fastest; see bench/engine_bench).
  void setDeflateLevel(int level) { deflateLevel_ = level; }

  // --- for the worksheets of this workbook ---
  SharedStrings& sharedStrings() { return strings_; }
  bool isDateStyle(std::uint32_t style) const { return style < dateStyles_.size() && dateStyles_[style]; }
  bool date1904() const { return date1904_; }
  ZipPackage& package() { return package_; }
  // Cells moved or sheets deleted: Excel must rebuild its calculation chain.
  void dropCalcChain();
  // Defined names: the workbook's <definedNames> element (may be empty).
  pugi::xml_node definedNames();
  void markWorkbookChanged() { workbookChanged_ = true; }
  // 0-based position of a sheet among the workbook's sheets (localSheetId).
  int sheetPosition(const std::string& name) const;
  std::vector<Worksheet*> loadedSheets();
  // Every worksheet that holds formulas (loading it), for references that must follow.
  std::vector<Worksheet*> sheetsWithFormulas();
  // Applies `mapper` to the references of every formula and defined name of the
  // workbook; refuses (before changing anything) shared and array formulas that would
  // change. Deleted areas of print areas and print titles are dropped from their list.
  void mapReferences(const RefMapper& mapper);
  void addContentType(const std::string& part, const std::string& type);
  void removeContentType(const std::string& part);
  // A part name "prefix N suffix" not used yet, N counting from 1.
  std::string unusedPartName(const std::string& prefix, const std::string& suffix) const;
  Relationships relationshipsOf(const std::string& part) const;
  void storeRelationships(const Relationships& rels);

 private:
  struct SheetEntry {
    std::string name;
    std::string part;
    pugi::xml_node node;
    bool worksheet = true;
    std::unique_ptr<Worksheet> loaded;
  };
  SheetEntry* entry(const std::string& name);
  Worksheet& load(SheetEntry& e);
  // A copy of `source` at position `pos` (0-based), with or without its rows.
  Worksheet& insertCopy(const std::string& source, int pos, const std::string& newName, bool withRows);
  // A copy of a part a sheet owns under a fresh name, with the parts it owns in turn:
  // tables get an id and a name of their own, charts plot the copy's cells.
  std::string clonePart(const std::string& part, const std::string& fromSheet, const std::string& toSheet);
  std::string renamedTable(const std::string& bytes, const std::string& part);
  void stageChanges();

  ZipPackage package_;
  std::string workbookPart_;
  pugi::xml_document workbook_;
  bool workbookChanged_ = false;
  Relationships workbookRels_;
  bool relsChanged_ = false;
  pugi::xml_document contentTypes_;
  bool contentTypesChanged_ = false;
  SharedStrings strings_;
  std::string stringsPart_;
  std::vector<bool> dateStyles_;
  bool date1904_ = false;
  std::vector<SheetEntry> sheets_;
  int deflateLevel_ = 1;

  friend class Worksheet;
};

}  // namespace zamru::excel
