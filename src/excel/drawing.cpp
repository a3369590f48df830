/*
 * Holds a worksheet's drawing part as a pugixml document and edits its top-level anchor units:
 * each element child of the root is one unit, and its first "from" marker gives the row it sits
 * on. anchorsInRows and pasteAnchors copy shapes along with a block of rows. The first writes
 * units out with rows relative to the block; the second re-bases them at the target row and gives
 * them new ids from maxId_. deleteRows removes or moves units, addTextBox assembles a new two-cell
 * anchor, and texts and textBoxPlaces read text bodies back in the same document order. Edits set
 * changed_.
 */
#include "excel/drawing.h"

#include <cmath>
#include <cstdio>

#include "excel/cell_ref.h"

#include "excel/shared_strings.h"
#include "excel/workbook_view.h"
#include "excel/worksheet.h"
#include "excel/xml_part.h"

namespace zamru::excel {

namespace {
constexpr const char* kDrawingNs = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const char* kSpreadsheetDrawingNs = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing";

// Depth-first walk in document order. It matches on the local name only, so any prefix (xdr:, a:)
// matches, and it keeps descending into elements that matched.
void collect(const pugi::xml_node& node, std::string_view local, std::vector<pugi::xml_node>& out) {
  for (auto c : node.children()) {
    if (c.type() != pugi::node_element) continue;
    if (localName(c) == local) out.push_back(c);
    collect(c, local, out);
  }
}

std::vector<pugi::xml_node> descendants(const pugi::xml_node& node, std::string_view local) {
  std::vector<pugi::xml_node> out;
  collect(node, local, out);
  return out;
}

// Anchors (also inside mc:AlternateContent) carry from/to markers; absoluteAnchor none.
pugi::xml_node firstFrom(const pugi::xml_node& unit) {
  // Only the first marker in document order counts, so when alternatives exist, the first one
  // found stands for the whole unit.
  const auto f = descendants(unit, "from");
  return f.empty() ? pugi::xml_node() : f.front();
}

// The shape's own position (a:off, and a group's a:chOff with it) moved down by `delta`.
void shiftOffsets(const pugi::xml_node& unit, long long delta) {
  if (delta == 0) return;
  // Only y attributes change; x values and extents stay as they are. Elements without a y
  // attribute are skipped.
  for (const char* which : {"off", "chOff"})
    for (auto o : descendants(unit, which))
      if (auto y = o.attribute("y")) y.set_value(std::to_string(y.as_llong() + delta).c_str());
}

// Every from and to marker in the unit shifts, nested ones included. rowOff and the column values
// are left unchanged.
void addToRows(const pugi::xml_node& unit, int delta) {
  for (const char* which : {"from", "to"})
    for (auto m : descendants(unit, which))
      if (auto r = child(m, "row")) r.text().set(r.text().as_int() + delta);
}
}  // namespace

// The scan for the highest cNvPr id lets nextShapeId hand out ids above every id already in the
// part.
Drawing::Drawing(std::string part, const std::string& xml) : part_(std::move(part)) {
  parseXml(doc_, xml, part_);
  for (auto n : descendants(doc_.document_element(), "cNvPr")) maxId_ = std::max(maxId_, n.attribute("id").as_uint());
}

// A new part is marked changed so that it is written even if nothing is ever added to it.
Drawing::Drawing(std::string part) : part_(std::move(part)) {
  auto decl = doc_.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  decl.append_attribute("standalone") = "yes";
  auto root = doc_.append_child("xdr:wsDr");
  root.append_attribute("xmlns:xdr") = kSpreadsheetDrawingNs;
  root.append_attribute("xmlns:a") = kDrawingNs;
  changed_ = true;
}

std::string Drawing::bytes() const { return writeXml(doc_); }

// Pre-increment: the first id handed out is one more than the highest seen, which is 2 in a new
// drawing.
unsigned Drawing::nextShapeId() { return ++maxId_; }

// Units without a from marker, such as absolute anchors, are skipped. Marker rows are 0-based,
// hence the +1 before comparing with the 1-based range. Example with first=5: a unit on 0-based
// row 6 (row 7) is copied with row 6-4 = 2.
std::vector<std::string> Drawing::anchorsInRows(int first, int last) const {
  std::vector<std::string> out;
  for (auto unit : doc_.document_element().children()) {
    if (unit.type() != pugi::node_element) continue;
    const auto from = firstFrom(unit);
    if (!from) continue;
    const int top = child(from, "row").text().as_int() + 1;
    if (top < first || top > last) continue;
    // The unit is serialised from a copy, which keeps the drawing itself unchanged as this const
    // method requires.
    pugi::xml_document copy;
    auto c = copy.append_copy(unit);
    addToRows(c, -(first - 1));
    struct W : pugi::xml_writer {
      std::string s;
      void write(const void* d, size_t n) override { s.append(static_cast<const char*>(d), n); }
    } w;
    // format_raw writes the copy without indentation or line breaks.
    c.print(w, "", pugi::format_raw);
    out.push_back(std::move(w.s));
  }
  return out;
}

// Marker rows move by row-1. Continuing the example, a copied row 2 pasted at row 10 lands on
// 0-based row 11, which is row 12, the same place in the block.
void Drawing::pasteAnchors(const std::vector<std::string>& anchors, int row, long long shiftEmu) {
  auto root = doc_.document_element();
  for (const auto& xml : anchors) {
    pugi::xml_document frag;
    // parse_ws_pcdata_single keeps whitespace-only text that is an element's only content, such as
    // an a:t holding one space.
    frag.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    auto unit = root.append_copy(frag.document_element());
    addToRows(unit, row - 1);
    shiftOffsets(unit, shiftEmu);
    // Shape ids must stay unique within the drawing.
    for (auto n : descendants(unit, "cNvPr")) n.attribute("id").set_value(nextShapeId());
  }
  changed_ = true;
}

void Drawing::deleteRows(int first, int last, const std::function<long long(int)>& rowTopEmu) {
  // f0 and l0 are the deleted rows in the 0-based numbering that markers use; n is how many rows
  // go.
  const int f0 = first - 1, l0 = last - 1, n = last - first + 1;
  auto root = doc_.document_element();
  std::vector<pugi::xml_node> gone;
  for (auto unit : root.children()) {
    if (unit.type() != pugi::node_element) continue;
    const auto from = firstFrom(unit);
    if (!from) continue;  // absolute anchors stay where they are
    const int fromRow = child(from, "row").text().as_int();
    const auto tos = descendants(unit, "to");
    // A unit without a to marker counts as occupying only its from row.
    const int toRow = tos.empty() ? fromRow : child(tos.front(), "row").text().as_int();
    const long long toOff = tos.empty() ? 0 : child(tos.front(), "rowOff").text().as_llong();
    // The "to" marker is a boundary: offset 0 ends at the top of that row.
    const int lastRow = (toOff > 0 || toRow == fromRow) ? toRow : toRow - 1;
    // Units lying wholly inside the deleted rows are collected and removed after the loop rather
    // than while their siblings are being walked.
    if (fromRow >= f0 && lastRow <= l0) {
      gone.push_back(unit);
      continue;
    }
    // The shape moves as its top marker does: up by the deleted height, or to the top of
    // the deleted rows when it started inside them.
    const long long fromOff = child(from, "rowOff").text().as_llong();
    // Units below the range move up by the deleted height; for example, deleting rows whose tops
    // are 1000 and 4000 EMU apart shifts them by -3000.
    if (fromRow > l0) shiftOffsets(unit, rowTopEmu(f0) - rowTopEmu(l0 + 1));
    else if (fromRow >= f0) shiftOffsets(unit, rowTopEmu(f0) - (rowTopEmu(fromRow) + fromOff));
    // Markers below the range move up n rows, and markers inside it clamp to the first deleted row
    // with offset 0. Markers above stay put, so a shape that spans the range shrinks rather than
    // moves.
    auto move = [&](const pugi::xml_node& marker) {
      auto r = child(marker, "row");
      const int v = r.text().as_int();
      if (v > l0) {
        r.text().set(v - n);
      } else if (v >= f0) {
        r.text().set(f0);
        if (auto off = child(marker, "rowOff")) off.text().set(0);
      }
    };
    for (auto m : descendants(unit, "from")) move(m);
    for (auto m : descendants(unit, "to")) move(m);
    changed_ = true;
  }
  for (auto g : gone) root.remove_child(g);
  if (!gone.empty()) changed_ = true;
}

void Drawing::addTextBox(const TextBoxShape& box, const Marker& from, const Marker& to) {
  // The shape is built as text and then parsed. Spreadsheet-drawing elements use the root's own
  // prefix, while DrawingML elements use a:, whose namespace is declared if it is absent.
  auto root = doc_.document_element();
  if (!root.attribute("xmlns:a")) root.append_attribute("xmlns:a") = kDrawingNs;
  const std::string x = prefixOf(root);  // "xdr:" in what Excel writes
  const unsigned id = nextShapeId();
  // 12700 EMU per point, so a top of 7.5 points becomes 95250.
  const auto emu = [](double points) { return std::to_string(std::llround(points * 12700)); };
  auto marker = [&](const char* name, const Marker& m) {
    return "<" + x + name + "><" + x + "col>" + std::to_string(m.col) + "</" + x + "col><" + x + "colOff>" + std::to_string(m.colOff) + "</" + x +
           "colOff><" + x + "row>" + std::to_string(m.row) + "</" + x + "row><" + x + "rowOff>" + std::to_string(m.rowOff) + "</" + x + "rowOff></" + x +
           name + ">";
  };
  std::string font;
  // The font name is escaped for use inside an attribute value.
  appendEscaped(font, box.font, true);
  // sz is in hundredths of a point, so 10.5 becomes 1050.
  const std::string size = std::to_string(std::lround(box.size * 100));
  std::string paragraphs;
  size_t start = 0;
  // Each '\n'-separated line becomes one a:p; an empty line gets a paragraph holding only
  // endParaRPr. So "a\n\nb" gives three paragraphs, and a trailing newline adds an empty last one.
  while (true) {
    const auto nl = box.text.find('\n', start);
    const std::string line = box.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    const std::string rPr = "lang=\"ja-JP\" altLang=\"en-US\" sz=\"" + size + "\"";
    const std::string fonts = "<a:latin typeface=\"" + font + "\"/><a:ea typeface=\"" + font + "\"/>";
    if (line.empty()) {
      paragraphs += "<a:p><a:endParaRPr " + rPr + ">" + fonts + "</a:endParaRPr></a:p>";
    } else {
      paragraphs += "<a:p><a:r><a:rPr " + rPr + ">" + fonts + "</a:rPr>";
      appendTextElement(paragraphs, line, "a:");
      paragraphs += "</a:r></a:p>";
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  // An empty outlineRgb means no outline; otherwise the outline is 9525 EMU (0.75 pt) wide in that
  // colour.
  const std::string outline = box.outlineRgb.empty()
                                  ? "<a:ln><a:noFill/></a:ln>"
                                  : "<a:ln w=\"9525\"><a:solidFill><a:srgbClr val=\"" + box.outlineRgb + "\"/></a:solidFill></a:ln>";
  // The shape's name uses id-1, so shape id 2 is named "TextBox 1".
  const std::string xml =
      "<" + x + "twoCellAnchor>" + marker("from", from) + marker("to", to) + "<" + x + "sp macro=\"\" textlink=\"\"><" + x + "nvSpPr><" + x +
      "cNvPr id=\"" + std::to_string(id) + "\" name=\"TextBox " + std::to_string(id - 1) + "\"/><" + x + "cNvSpPr txBox=\"1\"/></" + x + "nvSpPr><" +
      x + "spPr><a:xfrm><a:off x=\"" + emu(box.left) + "\" y=\"" + emu(box.top) + "\"/><a:ext cx=\"" + emu(box.width) + "\" cy=\"" + emu(box.height) +
      "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val=\"FFFFFF\"/></a:solidFill>" + outline + "</" + x +
      "spPr><" + x + "txBody><a:bodyPr vertOverflow=\"clip\" horzOverflow=\"clip\" vert=\"" + (box.vertical ? "eaVert" : "horz") +
      "\" wrap=\"square\" rtlCol=\"0\" anchor=\"t\">" + (box.autoSize ? "<a:spAutoFit/>" : "<a:noAutofit/>") + "</a:bodyPr><a:lstStyle/>" +
      paragraphs + "</" + x + "txBody></" + x + "sp><" + x + "clientData/></" + x + "twoCellAnchor>";
  pugi::xml_document frag;
  // If the assembled string is not well-formed XML, nothing is added and ExcelError is thrown.
  if (!frag.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
    throw ExcelError("テキストボックスを作成できません");
  root.append_copy(frag.document_element());
  changed_ = true;
}

// Covers every txBody, climbing to its top-level unit to find the anchor. Marker row and column
// are 0-based, hence the +1 for cellName. Offsets and sizes are given in points to one decimal
// place. A unit without a from marker gets no cell part, and the size comes from the first ext
// under the shape that holds the text.
std::vector<std::string> Drawing::textBoxPlaces() const {
  std::vector<std::string> out;
  auto points = [](long long emu) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", emu / 12700.0);
    return std::string(buf);
  };
  for (auto body : descendants(doc_.document_element(), "txBody")) {
    pugi::xml_node unit = body;
    while (unit.parent() && unit.parent() != doc_.document_element()) unit = unit.parent();
    std::string place;
    if (const auto from = firstFrom(unit)) {
      place = cellName(child(from, "row").text().as_int() + 1, child(from, "col").text().as_int() + 1) + "+" +
              points(child(from, "colOff").text().as_llong()) + "+" + points(child(from, "rowOff").text().as_llong());
    }
    const auto ext = descendants(body.parent(), "ext");
    if (!ext.empty()) place += " " + points(ext.front().attribute("cx").as_llong()) + "x" + points(ext.front().attribute("cy").as_llong());
    const auto bodyPr = child(body, "bodyPr");
    const std::string_view vert = bodyPr.attribute("vert").value();
    // Only eaVert, vert and wordArtVertRtl get the vertical mark; any other value, including a
    // missing attribute, gets the horizontal one.
    place += vert == "eaVert" || vert == "vert" || vert == "wordArtVertRtl" ? " 縦" : " 横";
    out.push_back(place);
  }
  return out;
}

// Paragraphs are joined with '\n' and every a:t run inside each one is concatenated. The order
// matches textBoxPlaces because both walk txBody elements in document order.
std::vector<std::string> Drawing::texts() const {
  std::vector<std::string> out;
  for (auto body : descendants(doc_.document_element(), "txBody")) {
    std::string text;
    bool firstParagraph = true;
    for (auto p : children(body, "p")) {
      if (!firstParagraph) text += '\n';
      firstParagraph = false;
      for (auto t : descendants(p, "t")) text += t.text().get();
    }
    out.push_back(text);
  }
  return out;
}

}  // namespace zamru::excel
