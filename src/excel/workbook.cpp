/*
 * Opens an xlsx package and finds the workbook part through the root relationships. It reads the
 * content types, workbook XML, relationships, shared strings, date styles and the sheet list with
 * each sheet's part. Worksheets are parsed on first request and then cached in their SheetEntry.
 * valueOf turns a stored cell into a Cell using the strings, date styles and 1904 flag read here.
 * stageChanges counts shared-string references, schedules changed sheets to be written during the
 * package save, and replaces the workbook-level parts marked changed. save and saveAs run it
 * before writing.
 */
#include "excel/workbook.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "excel/number_format.h"
#include "excel/workbook_view.h"
#include "excel/worksheet.h"
#include "text/serial_date.h"

namespace zamru::excel {

namespace {
// In C++20 u8string yields char8_t text, so its bytes are copied into a std::string for the error
// messages.
std::string u8(const std::filesystem::path& p) {
  const auto s = p.u8string();
  return std::string(s.begin(), s.end());
}

// The r:id attribute whatever prefix the relationships namespace has.
std::string relationshipId(const pugi::xml_node& node) {
  for (auto a : node.attributes()) {
    const std::string_view n = a.name();
    // Any attribute whose name ends in ":id" after at least one prefix character counts. The first
    // one found is used, and an empty result means none.
    if (n.size() > 3 && n.substr(n.size() - 3) == ":id") return a.value();
  }
  return {};
}

const char* const kWorksheetType = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
}  // namespace

Workbook::Workbook(const std::filesystem::path& file) : package_(file) {
  if (!package_.has("[Content_Types].xml")) throw ExcelError("Excelブック(xlsx)ではありません: " + u8(file));
  parseXml(contentTypes_, package_.read("[Content_Types].xml"), "[Content_Types].xml");
  const Relationships root(package_.read("_rels/.rels"), "", "_rels/.rels");
  // When the root relationships name no workbook part, or name one the package lacks, the file is
  // rejected.
  workbookPart_ = root.partOfType(rel::kOfficeDocument);
  if (workbookPart_.empty() || !package_.has(workbookPart_)) throw ExcelError("Excelブック(xlsx)ではありません: " + u8(file));
  parseXml(workbook_, package_.read(workbookPart_), workbookPart_);
  workbookRels_ = relationshipsOf(workbookPart_);

  stringsPart_ = workbookRels_.partOfType(rel::kSharedStrings);
  // Both parts are optional; when one is missing, strings_ or dateStyles_ keeps its default.
  if (!stringsPart_.empty() && package_.has(stringsPart_)) strings_ = SharedStrings(package_.stream(stringsPart_));
  const auto stylesPart = workbookRels_.partOfType(rel::kStyles);
  if (!stylesPart.empty() && package_.has(stylesPart)) dateStyles_ = dateStyles(package_.read(stylesPart), stylesPart);

  const auto wb = workbook_.document_element();
  const std::string_view d1904 = child(wb, "workbookPr").attribute("date1904").value();
  date1904_ = d1904 == "1" || d1904 == "true";
  for (auto s : children(child(wb, "sheets"), "sheet")) {
    SheetEntry e;
    e.name = s.attribute("name").value();
    e.node = s;
    const auto id = relationshipId(s);
    // Every relationship is checked, so with repeated ids the last match sets the part. A sheet
    // whose id matches none keeps an empty part and aborts construction.
    for (const auto& r : workbookRels_.all())
      if (r.id == id) {
        e.part = resolveTarget(workbookPart_, r.target);
        // Sheets of another relationship type stay listed, but load and worksheetPart refuse them.
        e.worksheet = r.type == rel::kWorksheet;
      }
    if (e.part.empty()) throw ExcelError("シート「" + e.name + "」の部品がありません: " + u8(file));
    sheets_.push_back(std::move(e));
  }
}

Workbook::~Workbook() = default;

Relationships Workbook::relationshipsOf(const std::string& part) const {
  const auto rels = relsPartOf(part);
  if (package_.has(rels)) return Relationships(package_.read(rels), part, rels);
  // A part without a relationships part gets an empty set tied to that part, so later additions
  // can still be stored.
  return Relationships::empty(part);
}

void Workbook::storeRelationships(const Relationships& rels) {
  package_.replace(relsPartOf(rels.sourcePart()), rels.bytes());
}

std::vector<std::string> Workbook::sheetNames() const {
  std::vector<std::string> out;
  for (const auto& e : sheets_) out.push_back(e.name);
  return out;
}

bool Workbook::isWorksheet(const std::string& name) const {
  for (const auto& e : sheets_)
    if (e.name == name) return e.worksheet;
  return false;
}

Workbook::SheetEntry* Workbook::entry(const std::string& name) {
  for (auto& e : sheets_)
    if (e.name == name) return &e;
  // Excel matches sheet names without regard to ASCII case.
  auto lower = [](std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  // Runs only after the exact pass has failed over all sheets, so an exact match wins even when a
  // case-blind one comes earlier.
  for (auto& e : sheets_)
    if (lower(e.name) == lower(name)) return &e;
  return nullptr;
}

Worksheet& Workbook::load(SheetEntry& e) {
  if (!e.worksheet) throw ExcelError("シート「" + e.name + "」はワークシートではありません: " + u8(file()));
  // The Worksheet is built once and reused by later calls; it streams the sheet part and holds a
  // reference to this workbook.
  if (!e.loaded) e.loaded = std::make_unique<Worksheet>(*this, e.part, e.name, package_.stream(e.part));
  return *e.loaded;
}

std::optional<Workbook::SheetPart> Workbook::worksheetPart(const std::string& name) {
  auto* e = entry(name);
  if (!e) return std::nullopt;
  if (!e->worksheet) throw ExcelError("シート「" + e->name + "」はワークシートではありません: " + u8(file()));
  return SheetPart{e->name, e->part};
}

std::optional<Workbook::SheetPart> Workbook::worksheetPart(int index1) {
  if (index1 < 1 || index1 > static_cast<int>(sheets_.size())) return std::nullopt;
  return worksheetPart(sheets_[static_cast<size_t>(index1 - 1)].name);
}

Cell Workbook::valueOf(const SheetData& data, const XCell& c) const {
  switch (c.type) {
    case ValueType::None: return {};
    case ValueType::Number: {
      const std::string& raw = data.pooled(c.value);
      // strtod reads the pooled <v> text; text not starting with a number gives 0.
      const double v = std::strtod(raw.c_str(), nullptr);
      // A spreadsheet never stores an infinity or NaN; such a value is shown as written.
      if (!std::isfinite(v)) return Cell::fromText(raw);
      if (isDateStyle(c.style)) {
        // A 1904-based serial is shifted by 1462, so 0 becomes 1462. A value isSpreadsheetDate
        // rejects stays a plain number.
        const double serial = date1904_ ? v + 1462 : v;
        if (text::isSpreadsheetDate(serial)) return Cell::fromDate(serial);
      }
      return Cell::fromNumber(v);
    }
    case ValueType::Shared: return Cell::fromText(strings_.text(c.value));
    case ValueType::Inline: {
      pugi::xml_document doc;
      const std::string xml = "<is>" + data.pooled(c.value) + "</is>";
      // The pooled inner XML of <is> is wrapped again and parsed. parse_ws_pcdata_single keeps a
      // <t> made only of blanks. Plain <t> children and the first <t> of each <r> run are joined
      // in document order.
      doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
      std::string text;
      for (auto n : doc.document_element().children()) {
        if (localName(n) == "t") text += n.text().get();
        else if (localName(n) == "r") text += child(n, "t").text().get();
      }
      return Cell::fromText(text);
    }
    // Only "1" reads as True; any other stored text reads as False.
    case ValueType::Boolean: return Cell::fromText(data.pooled(c.value) == "1" ? "True" : "False");
    case ValueType::FormulaText:
    case ValueType::Error: return Cell::fromText(data.pooled(c.value));
  }
  return {};
}

Worksheet* Workbook::findSheet(const std::string& name) {
  auto* e = entry(name);
  return e ? &load(*e) : nullptr;
}

Worksheet* Workbook::findSheet(int index1) {
  if (index1 < 1 || index1 > static_cast<int>(sheets_.size())) return nullptr;
  return &load(sheets_[static_cast<size_t>(index1 - 1)]);
}

Worksheet& Workbook::sheet(const std::string& name) {
  if (auto* s = findSheet(name)) return *s;
  throw ExcelError("シート「" + name + "」がありません: " + u8(file()));
}

Worksheet& Workbook::sheet(int index1) {
  if (auto* s = findSheet(index1)) return *s;
  throw ExcelError(std::to_string(index1) + "番目のシートがありません: " + u8(file()));
}

int Workbook::sheetPosition(const std::string& name) const {
  // Exact names only, unlike entry, so a name differing in case gives -1.
  for (size_t i = 0; i < sheets_.size(); ++i)
    if (sheets_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::vector<Worksheet*> Workbook::loadedSheets() {
  std::vector<Worksheet*> out;
  for (auto& e : sheets_)
    if (e.loaded) out.push_back(e.loaded.get());
  return out;
}

pugi::xml_node Workbook::definedNames() { return child(workbook_.document_element(), "definedNames"); }

void Workbook::addContentType(const std::string& part, const std::string& type) {
  auto types = contentTypes_.document_element();
  const std::string name = "/" + part;
  // An Override for the same part name, with its leading slash, leaves the table unchanged.
  for (auto o : children(types, "Override"))
    if (name == o.attribute("PartName").value()) return;
  // The element takes the root's namespace prefix, so it matches its siblings.
  auto o = types.append_child((prefixOf(types) + "Override").c_str());
  o.append_attribute("PartName") = name.c_str();
  o.append_attribute("ContentType") = type.c_str();
  contentTypesChanged_ = true;
}

void Workbook::removeContentType(const std::string& part) {
  auto types = contentTypes_.document_element();
  const std::string name = "/" + part;
  for (auto o : children(types, "Override"))
    if (name == o.attribute("PartName").value()) {
      types.remove_child(o);
      contentTypesChanged_ = true;
    }
}

std::string Workbook::unusedPartName(const std::string& prefix, const std::string& suffix) const {
  const auto parts = package_.parts();
  const std::set<std::string> used(parts.begin(), parts.end());
  // Counts up from 1, so with xl/a1.xml and xl/a2.xml present, prefix "xl/a" and suffix ".xml"
  // give xl/a3.xml.
  for (int n = 1;; ++n) {
    auto name = prefix + std::to_string(n) + suffix;
    if (!used.count(name)) return name;
  }
}

void Workbook::dropCalcChain() {
  // Called for every pasted page; nothing adds a chain back once it is gone.
  if (calcChainGone_) return;
  calcChainGone_ = true;
  // The relationship, the part and its content type are removed together so that none refers to a
  // missing part.
  const auto part = workbookRels_.partOfType(rel::kCalcChain);
  if (part.empty()) return;
  workbookRels_.removeType(rel::kCalcChain);
  relsChanged_ = true;
  package_.remove(part);
  removeContentType(part);
}

void Workbook::stageChanges() {
  bool sheetsChanged = false;
  for (auto& e : sheets_) sheetsChanged = sheetsChanged || (e.loaded && e.loaded->changed());
  // One pass over the cells of each loaded sheet serves the count below and its save.
  std::vector<Worksheet::Census> census(sheets_.size());
  for (size_t i = 0; i < sheets_.size(); ++i)
    if (sheets_[i].loaded && (sheetsChanged || strings_.changed())) census[i] = sheets_[i].loaded->census();
  if (sheetsChanged || strings_.changed()) {
    // The table's count is every cell that refers to it; untouched sheets are counted in
    // their own text without being loaded.
    long refs = 0;
    for (size_t i = 0; i < sheets_.size(); ++i) {
      const auto& e = sheets_[i];
      if (!e.worksheet) continue;
      if (e.loaded) {
        refs += static_cast<long>(census[i].sharedStrings);
        continue;
      }
      const auto xml = package_.read(e.part);
      // Counts each t="s" in the raw text of unloaded worksheets, stepping 5 bytes, the pattern's
      // length, past each match.
      for (auto at = xml.find("t=\"s\""); at != std::string::npos; at = xml.find("t=\"s\"", at + 5)) ++refs;
    }
    strings_.setReferenceCount(refs);
  }
  for (size_t i = 0; i < sheets_.size(); ++i)
    if (auto& e = sheets_[i]; e.loaded && e.loaded->changed()) {
      e.loaded->prepareSave(census[i]);
      const Worksheet* ws = e.loaded.get();
      // The write is deferred until the package save. The lambda keeps a pointer, so the Worksheet
      // must stay loaded until then.
      package_.produceOnSave(e.part, [ws](PartWriter& out) { ws->write(out, true); });
    }
  if (strings_.changed()) {
    // A workbook that had no shared strings gets the part created here, along with its
    // relationship and content type.
    if (stringsPart_.empty()) {
      stringsPart_ = "xl/sharedStrings.xml";
      workbookRels_.add(rel::kSharedStrings, stringsPart_);
      relsChanged_ = true;
      addContentType(stringsPart_, "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml");
    }
    // The stored bytes of the existing part are passed to bytes, so it can build the new table on
    // top of them.
    package_.replace(stringsPart_, strings_.bytes(package_.readStored(stringsPart_)));
  }
  // These three come last because the steps above can mark the relationships and content types
  // changed.
  if (workbookChanged_) package_.replace(workbookPart_, writeXml(workbook_));
  if (relsChanged_) storeRelationships(workbookRels_);
  if (contentTypesChanged_) package_.replace("[Content_Types].xml", writeXml(contentTypes_));
}

void Workbook::save() { saveAs(file()); }

void Workbook::saveAs(const std::filesystem::path& target) {
  stageChanges();
  // Changes are staged before saving, so sheets and parts changed since the last save reach the
  // file.
  package_.save(target, deflateLevel_);
}

}  // namespace zamru::excel
