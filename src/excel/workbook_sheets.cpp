// Deleting and copying whole sheets with everything that refers to them.
#include <algorithm>
#include <map>
#include <set>

#include "excel/drawing.h"
#include "excel/workbook.h"
#include "excel/workbook_view.h"
#include "excel/worksheet.h"
#include "text/vbstring.h"

namespace zamru::excel {

namespace {
constexpr const char* kWorksheetType = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
constexpr std::string_view kTableType = "application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml";
constexpr std::string_view kChartType = "application/vnd.openxmlformats-officedocument.drawingml.chart+xml";

std::string relationshipIdAttr(const pugi::xml_node& node) {
  for (auto a : node.attributes()) {
    const std::string_view n = a.name();
    if (n.size() > 3 && n.substr(n.size() - 3) == ":id") return n.data();
  }
  return {};
}

std::string lowerAscii(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// localSheetId of names at or after `from` moves by `delta`.
void shiftLocalIds(pugi::xml_node names, int from, int delta) {
  for (auto n : children(names, "definedName"))
    if (auto id = n.attribute("localSheetId"); id && id.as_int() >= from) id.set_value(id.as_int() + delta);
}

std::string contentTypeOf(const pugi::xml_document& types, const std::string& part) {
  const std::string name = "/" + part;
  for (auto o : children(types.document_element(), "Override"))
    if (name == o.attribute("PartName").value()) return o.attribute("ContentType").value();
  return {};
}
}  // namespace

void Workbook::deleteSheet(const std::string& name) {
  auto* e = entry(name);
  if (!e) throw ExcelError("シート「" + name + "」がありません: " + file().string());
  if (sheets_.size() == 1) throw ExcelError("シート「" + name + "」はブックの最後のシートなので削除できません");
  const std::string deleted = e->name;
  const int pos = sheetPosition(deleted);

  // Formulas elsewhere that point at the sheet become #REF!, as in Excel.
  std::vector<Worksheet*> others;
  for (auto* ws : sheetsWithFormulas())
    if (ws->name() != deleted) others.push_back(ws);
  const RefMapper gone = [&](const std::string& sheet, RefArea&) {
    return lowerAscii(sheet) == lowerAscii(deleted) ? RefFate::SheetGone : RefFate::Keep;
  };
  for (auto* ws : others) ws->mapFormulas(gone, true);
  for (auto* ws : others) ws->mapFormulas(gone, false);

  // Names of the sheet itself or referring to it go; later sheets' names move down.
  auto names = definedNames();
  for (auto n : children(names, "definedName")) {
    bool refers = false;
    mapFormulaRefs(n.text().get(), "", gone, &refers);
    if ((n.attribute("localSheetId") && n.attribute("localSheetId").as_int() == pos) || refers) names.remove_child(n);
  }
  shiftLocalIds(names, pos + 1, -1);
  if (names && !child(names, "definedName")) workbook_.document_element().remove_child(names);

  // The parts that belong to the sheet alone: the sheet, its rels, drawings, comments.
  const auto sheetRels = relationshipsOf(e->part);
  for (const auto& r : sheetRels.all()) {
    if (r.external) continue;
    const auto part = resolveTarget(e->part, r.target);
    if (r.type == rel::kDrawing || r.type.find("/comments") != std::string::npos || r.type.find("/vmlDrawing") != std::string::npos) {
      package_.remove(part);
      package_.remove(relsPartOf(part));
      removeContentType(part);
    }
  }
  package_.remove(relsPartOf(e->part));
  package_.remove(e->part);
  removeContentType(e->part);
  for (const auto& r : workbookRels_.all())
    if (!r.external && resolveTarget(workbookPart_, r.target) == e->part) workbookRels_.removeId(r.id);
  relsChanged_ = true;
  e->node.parent().remove_child(e->node);
  sheets_.erase(sheets_.begin() + pos);

  // The window's active and first visible tab must stay within the remaining sheets.
  const int count = static_cast<int>(sheets_.size());
  for (auto view : children(child(workbook_.document_element(), "bookViews"), "workbookView")) {
    for (const char* attr : {"activeTab", "firstSheet"}) {
      auto a = view.attribute(attr);
      if (!a) continue;
      int v = a.as_int();
      if (v > pos || v >= count) --v;
      a.set_value(std::clamp(v, 0, count - 1));
    }
  }
  markWorkbookChanged();
  dropCalcChain();
}

Worksheet& Workbook::copySheet(const std::string& sourceName, const std::string& beforeName, const std::string& newName) {
  auto* before = entry(beforeName);
  if (!before) throw ExcelError("シート「" + beforeName + "」がありません: " + file().string());
  return insertCopy(sourceName, sheetPosition(before->name), newName, true);
}

Worksheet& Workbook::insertCopy(const std::string& sourceName, int pos, const std::string& newName, bool withRows) {
  auto* src = entry(sourceName);
  if (!src) throw ExcelError("シート「" + sourceName + "」がありません: " + file().string());
  if (newName.empty() || text::len(newName) > 31 || newName.find_first_of(":\\/?*[]") != std::string::npos || newName.front() == '\'' ||
      newName.back() == '\'')
    throw ExcelError("シート名「" + newName + "」は使えません (31文字以内で : \\ / ? * [ ] を含まない名前)");
  if (entry(newName)) throw ExcelError("シート「" + newName + "」は既にあります");

  Worksheet& source = load(*src);
  // A copy without rows is an empty sheet ("A1"): no pass over the source's rows, which
  // a long sheet continued on many sheets would otherwise make once for every copy.
  source.prepareSave(withRows ? source.census(false) : Worksheet::Census{});
  const std::string sourceOriginal = src->name;
  const int srcPos = sheetPosition(sourceOriginal);

  // The new part and copies of the parts it owns (drawings and the like are not shared).
  const std::string part = unusedPartName("xl/worksheets/sheet", ".xml");
  {
    WholePartWriter text;
    source.write(text, withRows);
    package_.replace(part, std::move(text.text));
  }
  addContentType(part, kWorksheetType);
  auto rels = relationshipsOf(source.part());
  std::map<std::string, std::string> idMap;
  for (const auto& r : rels.all()) {
    std::string target = r.external ? r.target : resolveTarget(source.part(), r.target);
    if (!r.external && r.type.find("/hyperlink") == std::string::npos) target = clonePart(target, sourceOriginal, newName);
    // Keep the same ids so that the sheet XML needs no change.
    idMap[r.id] = target;
  }
  if (!idMap.empty()) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (const auto& r : rels.all()) {
      std::string a;
      appendEscaped(a, r.external ? idMap[r.id] : relativeTarget(part, idMap[r.id]), true);
      xml += "<Relationship Id=\"" + r.id + "\" Type=\"" + r.type + "\" Target=\"" + a + "\"" + (r.external ? " TargetMode=\"External\"" : "") + "/>";
    }
    package_.replace(relsPartOf(part), xml + "</Relationships>");
  }

  // The workbook: a new sheet entry with a fresh sheetId and relationship.
  unsigned maxId = 0;
  for (const auto& s : sheets_) maxId = std::max(maxId, s.node.attribute("sheetId").as_uint());
  const auto rid = workbookRels_.add(rel::kWorksheet, part);
  relsChanged_ = true;
  const bool last = pos >= static_cast<int>(sheets_.size());
  auto node = last ? sheets_.back().node.parent().insert_copy_after(src->node, sheets_.back().node)
                   : src->node.parent().insert_copy_before(src->node, sheets_[static_cast<size_t>(pos)].node);
  node.attribute("name").set_value(newName.c_str());
  node.attribute("sheetId").set_value(maxId + 1);
  node.attribute(relationshipIdAttr(src->node).c_str()).set_value(rid.c_str());
  node.remove_attribute("state");

  // Sheet-scoped names (print area and titles) follow the copy.
  auto names = definedNames();
  std::vector<pugi::xml_node> scoped;
  for (auto n : children(names, "definedName"))
    if (n.attribute("localSheetId") && n.attribute("localSheetId").as_int() == srcPos) scoped.push_back(n);
  shiftLocalIds(names, pos, 1);
  for (auto n : scoped) {
    auto copy = names.insert_copy_after(n, n);
    copy.attribute("localSheetId").set_value(pos);
    copy.text().set(renameSheetInFormula(copy.text().get(), sourceOriginal, newName).c_str());
  }
  // The active sheet stays active (and stays the selected tab), also when it is the
  // first sheet and the window does not say so.
  for (auto view : children(child(workbook_.document_element(), "bookViews"), "workbookView")) {
    const int active = view.attribute("activeTab").as_int(0);
    if (active < pos) continue;
    if (!view.attribute("activeTab")) view.append_attribute("activeTab");
    view.attribute("activeTab").set_value(active + 1);
  }
  markWorkbookChanged();

  SheetEntry e;
  e.name = newName;
  e.part = part;
  e.node = node;
  sheets_.insert(sheets_.begin() + pos, std::move(e));
  Worksheet& copy = load(sheets_[static_cast<size_t>(pos)]);
  for (auto view : children(child(copy.root(), "sheetViews"), "sheetView"))
    if (auto a = view.attribute("tabSelected")) a.set_value("0");
  // Without its rows the copy has no place for the source's shapes either.
  if (!withRows)
    if (auto* d = copy.drawing()) d->deleteRows(1, kMaxRow, [](int) { return 0LL; });  // every shape goes
  copy.touch();
  return copy;
}

std::string Workbook::clonePart(const std::string& part, const std::string& fromSheet, const std::string& toSheet) {
  const auto dot = part.rfind('.');
  auto digits = dot;
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(part[digits - 1]))) --digits;
  const auto copy = unusedPartName(part.substr(0, digits), part.substr(dot));
  const auto type = contentTypeOf(contentTypes_, part);
  std::string bytes = package_.read(part);
  if (type == kTableType) {
    bytes = renamedTable(bytes, part);
  } else if (type == kChartType) {
    // The copy's chart plots the copy's cells.
    pugi::xml_document doc;
    parseXml(doc, bytes, part);
    for (auto f : doc.select_nodes("//*[local-name()='f']")) {
      auto node = f.node();
      node.text().set(renameSheetInFormula(node.text().get(), fromSheet, toSheet).c_str());
    }
    bytes = writeXml(doc);
  }
  package_.replace(copy, std::move(bytes));
  if (!type.empty()) addContentType(copy, type);
  if (package_.has(relsPartOf(part))) {
    // What the part owns is cloned with it; pictures are shared, as Excel shares them.
    auto rels = relationshipsOf(part);
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships xmlns=\"" + std::string(rel::kPackageNamespace) + "\">";
    for (const auto& r : rels.all()) {
      std::string target = r.target;
      if (!r.external && r.type.find("/image") == std::string::npos && r.type.find("/hyperlink") == std::string::npos)
        target = relativeTarget(copy, clonePart(resolveTarget(part, r.target), fromSheet, toSheet));
      std::string a;
      appendEscaped(a, target, true);
      xml += "<Relationship Id=\"" + r.id + "\" Type=\"" + r.type + "\" Target=\"" + a + "\"" + (r.external ? " TargetMode=\"External\"" : "") + "/>";
    }
    package_.replace(relsPartOf(copy), xml + "</Relationships>");
  }
  return copy;
}

// A copied table needs an id and a name of its own: Excel refuses a workbook in which
// two tables share either.
std::string Workbook::renamedTable(const std::string& bytes, const std::string& part) {
  std::set<std::string> names;
  unsigned maxId = 0;
  for (const auto& p : package_.parts()) {
    if (contentTypeOf(contentTypes_, p) != kTableType) continue;
    pugi::xml_document t;
    parseXml(t, package_.read(p), p);
    maxId = std::max(maxId, t.document_element().attribute("id").as_uint());
    names.insert(lowerAscii(t.document_element().attribute("name").value()));
    names.insert(lowerAscii(t.document_element().attribute("displayName").value()));
  }
  for (auto n : children(definedNames(), "definedName")) names.insert(lowerAscii(n.attribute("name").value()));
  pugi::xml_document doc;
  parseXml(doc, bytes, part);
  auto table = doc.document_element();
  const std::string base = table.attribute("displayName").value();
  std::string name;
  for (int n = 2; names.count(lowerAscii(name = base + "_" + std::to_string(n))); ++n) {
  }
  table.attribute("id").set_value(maxId + 1);
  for (const char* a : {"name", "displayName"})
    if (auto attr = table.attribute(a)) attr.set_value(name.c_str());
  return writeXml(doc);
}

std::vector<std::string> Workbook::continueOnNewSheets(const std::string& name, size_t maxBreaks) {
  Worksheet& whole = sheet(name);
  const std::string base = whole.name();
  auto& breaks = whole.breaks_;
  if (breaks.size() <= maxBreaks) return {};
  // A break under the very last row starts no page.
  if (!whole.data_.rows.empty() && breaks.back().id >= whole.data_.rows.back().r) {
    breaks.pop_back();
    whole.touch();
  }
  // Each sheet keeps maxBreaks + 1 pages; the break under the last of them ends it.
  std::vector<int> cuts;
  for (size_t i = maxBreaks; i < breaks.size(); i += maxBreaks + 1) cuts.push_back(breaks[i].id + 1);
  std::vector<std::string> added;
  std::vector<Worksheet*> continued;
  for (size_t k = 0; k < cuts.size(); ++k) {
    std::string next;
    for (int n = static_cast<int>(k) + 2;; ++n) {
      const std::string suffix = "(" + std::to_string(n) + ")";
      next = text::left(base, 31 - text::len(suffix)) + suffix;
      if (!entry(next)) break;
    }
    const std::string after = k ? added.back() : base;
    continued.push_back(&insertCopy(base, sheetPosition(after) + 1, next, false));
    added.push_back(next);
  }
  // From the last pages up, so that every row moves once.
  const int firstPage = whole.firstPageNumber();
  for (size_t k = cuts.size(); k-- > 0;) {
    whole.moveRowsTo(cuts[k], *continued[k]);
    continued[k]->setFirstPageNumber(firstPage + static_cast<int>((k + 1) * (maxBreaks + 1)));
  }
  return added;
}

}  // namespace zamru::excel
