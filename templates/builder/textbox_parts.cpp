/*
 * Adds text boxes to a finished .xlsx package by editing its zip. For each sheet with boxes,
 * addTextBoxes picks an unused drawingN.xml name, adds a drawing relationship to the sheet's rels
 * part, inserts a drawing element into the sheet XML, registers the part in [Content_Types].xml
 * and writes the XML from drawingXml. Package queues the changes and keeps their buffers; nothing
 * reaches the file until commit, and a Package dropped before commit discards them.
 */
#include "textbox_parts.h"

#include <deque>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>
#include <zip.h>

namespace zamru::templates {
namespace {

// 914400 EMU per inch divided by 72 points per inch.
constexpr long long kEmuPerPoint = 12700;
constexpr const char* kDrawingType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing";
constexpr const char* kDrawingContent = "application/vnd.openxmlformats-officedocument.drawing+xml";

// Covers the characters that must be escaped in element text and in the double-quoted attributes
// written here.
std::string escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Rounds to nearest for non-negative sizes: 1.5 pt gives 19050.
long long emu(double points) { return static_cast<long long>(points * kEmuPerPoint + 0.5); }

class Package {
 public:
  explicit Package(const std::filesystem::path& path) : path_(path) {
    int err = 0;
    zip_ = zip_open(path.c_str(), 0, &err);
    if (!zip_) throw std::runtime_error(path.string() + " を開けません");
  }
  ~Package() {
    // zip_ is still set here only when commit was not reached or failed, so the queued changes are
    // dropped.
    if (zip_) zip_discard(zip_);
  }
  bool has(const std::string& name) { return zip_name_locate(zip_, name.c_str(), 0) >= 0; }
  std::string read(const std::string& name) {
    zip_stat_t st;
    if (zip_stat(zip_, name.c_str(), 0, &st) != 0) throw std::runtime_error(name + " がありません");
    std::string data(st.size, '\0');
    zip_file_t* f = zip_fopen(zip_, name.c_str(), 0);
    const bool ok = f && zip_fread(f, data.data(), st.size) == static_cast<zip_int64_t>(st.size);
    if (f) zip_fclose(f);
    if (!ok) throw std::runtime_error(name + " を読めません");
    return data;
  }
  void write(const std::string& name, std::string data) {
    // zip_source_buffer with freep 0 reads this memory only when the archive closes; deque
    // push_back never moves stored strings, so earlier buffers stay valid.
    kept_.push_back(std::move(data));
    zip_source_t* src = zip_source_buffer(zip_, kept_.back().data(), kept_.back().size(), 0);
    // ZIP_FL_OVERWRITE replaces an entry of the same name, which is how the edited sheet, rels and
    // content types go back in.
    if (!src || zip_file_add(zip_, name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      // A source that zip_file_add did not take is still owned here.
      if (src) zip_source_free(src);
      throw std::runtime_error(name + " を書けません");
    }
  }
  void commit() {
    if (zip_close(zip_) != 0) throw std::runtime_error(path_.string() + " を保存できません: " + zip_strerror(zip_));
    // Cleared so the destructor does not discard a closed archive.
    zip_ = nullptr;
  }

 private:
  std::filesystem::path path_;
  zip_t* zip_ = nullptr;
  std::deque<std::string> kept_;  // buffers must stay in place until the archive is closed
};

std::string toString(const pugi::xml_document& doc) {
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw);
  return out.str();
}

pugi::xml_document parse(const std::string& xml, const std::string& name) {
  pugi::xml_document doc;
  // parse_declaration keeps the XML declaration node, so toString writes it back.
  if (!doc.load_string(xml.c_str(), pugi::parse_default | pugi::parse_declaration)) throw std::runtime_error(name + " を解析できません");
  return doc;
}

// A relationship id not yet used in the rels part.
std::string freeId(const pugi::xml_node& rels) {
  // Returns the first absent id: with rId1 and rId2 taken it gives rId3.
  for (int n = 1;; ++n) {
    const std::string id = "rId" + std::to_string(n);
    if (!rels.find_child_by_attribute("Relationship", "Id", id.c_str())) return id;
  }
}

// <drawing> follows the page setup and breaks and precedes the legacy parts (schema order).
void insertDrawingElement(pugi::xml_node worksheet, const std::string& id) {
  static const char* const kAfter[] = {"legacyDrawing", "legacyDrawingHF", "picture", "oleObjects", "controls",
                                       "webPublishItems", "tableParts", "extLst"};
  pugi::xml_node before;
  for (const char* name : kAfter)
    if ((before = worksheet.child(name))) break;
  pugi::xml_node drawing = before ? worksheet.insert_child_before("drawing", before) : worksheet.append_child("drawing");
  // The r:id attribute needs the relationships namespace bound on the root.
  if (!worksheet.attribute("xmlns:r"))
    worksheet.append_attribute("xmlns:r") = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  drawing.append_attribute("r:id") = id.c_str();
}

}  // namespace

std::string drawingXml(const std::vector<TextBox>& boxes) {
  std::ostringstream x;
  x << R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    << R"(<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing")"
    << R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main">)";
  // Shape ids start at 2 and the names run "TextBox 1", "TextBox 2", … in box order.
  int id = 2;
  for (const auto& b : boxes) {
    // A one-cell anchor moves with its rows when a page block is copied or deleted.
    x << "<xdr:oneCellAnchor><xdr:from><xdr:col>" << b.col << "</xdr:col><xdr:colOff>" << emu(b.offsetX)
      << "</xdr:colOff><xdr:row>" << b.row << "</xdr:row><xdr:rowOff>" << emu(b.offsetY)
      << "</xdr:rowOff></xdr:from>";
    // A box of 100 by 20 pt gives cx 1270000 and cy 254000.
    x << "<xdr:ext cx=\"" << emu(b.width) << "\" cy=\"" << emu(b.height) << "\"/>";
    x << "<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr><xdr:cNvPr id=\"" << id << "\" name=\"TextBox " << id - 1
      << "\"/><xdr:cNvSpPr txBox=\"1\"/></xdr:nvSpPr>";
    x << R"(<xdr:spPr><a:prstGeom prst="rect"><a:avLst/></a:prstGeom><a:noFill/>)";
    // 9525 EMU is a 0.75 pt black line.
    x << (b.outline ? R"(<a:ln w="9525"><a:solidFill><a:srgbClr val="000000"/></a:solidFill></a:ln>)"
                    : "<a:ln><a:noFill/></a:ln>");
    x << "</xdr:spPr><xdr:txBody><a:bodyPr vert=\"" << (b.vertical ? "eaVert" : "horz")
      << "\" wrap=\"square\" anchor=\"t\"/><a:lstStyle/>";
    std::istringstream lines(b.text);
    std::string line;
    // Each line becomes a paragraph; a final line feed adds no empty one.
    while (std::getline(lines, line)) {
      // sz is in hundredths of a point: 10.5 pt gives 1050. The one font serves Latin and East
      // Asian text.
      x << "<a:p><a:r><a:rPr lang=\"ja-JP\" sz=\"" << static_cast<int>(b.fontSize * 100 + 0.5) << "\">"
        << "<a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill><a:latin typeface=\"" << escape(b.font)
        << "\"/><a:ea typeface=\"" << escape(b.font) << "\"/></a:rPr><a:t>" << escape(line) << "</a:t></a:r></a:p>";
    }
    x << "</xdr:txBody></xdr:sp><xdr:clientData/></xdr:oneCellAnchor>";
    ++id;
  }
  x << "</xdr:wsDr>";
  return x.str();
}

void addTextBoxes(const std::filesystem::path& xlsx, const std::vector<std::vector<TextBox>>& boxesBySheet) {
  bool any = false;
  for (const auto& boxes : boxesBySheet) any = any || !boxes.empty();
  // With no boxes at all the package is never opened or rewritten.
  if (!any) return;

  Package pkg(xlsx);
  auto types = parse(pkg.read("[Content_Types].xml"), "[Content_Types].xml");
  int drawingNo = 0;
  for (size_t i = 0; i < boxesBySheet.size(); ++i) {
    if (boxesBySheet[i].empty()) continue;
    // Skips numbers whose drawing part already exists: with drawing1.xml present, the first new
    // part is drawing2.xml.
    do ++drawingNo;
    while (pkg.has("xl/drawings/drawing" + std::to_string(drawingNo) + ".xml"));
    const std::string drawing = "drawing" + std::to_string(drawingNo) + ".xml";
    // Index i maps to sheetN.xml with N = i + 1.
    const std::string sheet = "xl/worksheets/sheet" + std::to_string(i + 1) + ".xml";
    const std::string relsName = "xl/worksheets/_rels/sheet" + std::to_string(i + 1) + ".xml.rels";

    pugi::xml_document rels;
    // A sheet without a rels part gets an empty Relationships root.
    if (pkg.has(relsName)) rels = parse(pkg.read(relsName), relsName);
    else
      rels.load_string(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                       R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"/>)");
    pugi::xml_node root = rels.child("Relationships");
    const std::string id = freeId(root);
    pugi::xml_node rel = root.append_child("Relationship");
    rel.append_attribute("Id") = id.c_str();
    rel.append_attribute("Type") = kDrawingType;
    rel.append_attribute("Target") = ("../drawings/" + drawing).c_str();

    auto sheetDoc = parse(pkg.read(sheet), sheet);
    insertDrawingElement(sheetDoc.child("worksheet"), id);

    pugi::xml_node over = types.child("Types").append_child("Override");
    over.append_attribute("PartName") = ("/xl/drawings/" + drawing).c_str();
    over.append_attribute("ContentType") = kDrawingContent;

    pkg.write("xl/drawings/" + drawing, drawingXml(boxesBySheet[i]));
    pkg.write(relsName, toString(rels));
    pkg.write(sheet, toString(sheetDoc));
  }
  // Written once, after every sheet has added its Override.
  pkg.write("[Content_Types].xml", toString(types));
  pkg.commit();
}

}  // namespace zamru::templates
