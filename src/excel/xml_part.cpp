/*
 * Parses package XML parts under size and depth limits, writes them back as raw UTF-8, and
 * resolves relationship targets between parts. Element lookups compare local names only, so
 * "x:row" matches "row". Relationships keeps a parsed .rels document together with the part it
 * belongs to. Its targets resolve against that part's folder into normalised package paths without
 * a leading slash, and add writes targets back relative to it.
 */
#include "excel/xml_part.h"

#include <set>
#include <sstream>

#include "excel/read_limits.h"
#include "excel/workbook_view.h"

namespace zamru::excel {

namespace {
// pugixml frees a removed subtree by recursion, so a part nested deeper than any
// workbook is refused before the program touches it (the walk itself is iterative).
struct DepthCheck : pugi::xml_tree_walker {
  bool tooDeep = false;
  // Stops at the first node at depth kMaxXmlDepth or deeper; returning false ends traverse early.
  bool for_each(pugi::xml_node&) override {
    tooDeep = depth() >= kMaxXmlDepth;
    return !tooDeep;
  }
};
}  // namespace

void parseXml(pugi::xml_document& doc, const std::string& bytes, const std::string& part) {
  if (bytes.size() > kMaxTreeBytes)
    throw ExcelError("ブック内の部品 " + part + " が大きすぎます（" + std::to_string(kMaxTreeBytes >> 20) +
                     " MB を超えています）。壊れているか、Excel のブックではありません");
  // parse_declaration keeps the XML declaration in the tree. parse_ws_pcdata_single keeps
  // whitespace-only text that is an element's sole child, such as a cell text of one space.
  const auto result = doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
  if (!result) throw ExcelError("ブック内のXMLが壊れています: " + part + " (" + result.description() + ")");
  DepthCheck check;
  doc.traverse(check);
  if (check.tooDeep) {
    // The document is emptied so the caller is never left holding the over-deep tree after the
    // throw.
    doc.reset();
    throw ExcelError("ブック内のXMLの入れ子が深すぎます（" + std::to_string(kMaxXmlDepth) + "段を超えています）: " + part);
  }
}

namespace {
struct StringWriter : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};
}  // namespace

std::string writeXml(const pugi::xml_document& doc) {
  StringWriter w;
  doc.save(w, "", pugi::format_raw, pugi::encoding_utf8);
  return std::move(w.out);
}

std::string_view localName(const pugi::xml_node& node) {
  std::string_view n = node.name();
  const auto colon = n.find(':');
  return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

pugi::xml_node child(const pugi::xml_node& node, std::string_view local) {
  for (auto c : node.children())
    if (c.type() == pugi::node_element && localName(c) == local) return c;
  return {};
}

std::vector<pugi::xml_node> children(const pugi::xml_node& node, std::string_view local) {
  std::vector<pugi::xml_node> out;
  for (auto c : node.children())
    if (c.type() == pugi::node_element && localName(c) == local) out.push_back(c);
  return out;
}

std::string prefixOf(const pugi::xml_node& node) {
  std::string_view n = node.name();
  const auto colon = n.find(':');
  // Keeps the colon, so "x:sheet" gives "x:" and an unprefixed name gives an empty prefix, ready
  // to prepend.
  return colon == std::string_view::npos ? std::string() : std::string(n.substr(0, colon + 1));
}

std::string relsPartOf(const std::string& part) {
  const auto slash = part.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : part.substr(0, slash + 1);
  const std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
  // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; a part without a folder gives
  // "_rels/<name>.rels".
  return dir + "_rels/" + file + ".rels";
}

namespace {
std::vector<std::string> split(const std::string& path) {
  std::vector<std::string> out;
  std::stringstream ss(path);
  std::string seg;
  while (std::getline(ss, seg, '/')) {
    // Empty and "." segments vanish, and ".." drops the previous segment or is ignored at the top.
    // So "xl/worksheets/../styles.xml" gives xl, styles.xml, and a leading slash is lost.
    if (seg.empty() || seg == ".") continue;
    if (seg == "..") {
      if (!out.empty()) out.pop_back();
    } else {
      out.push_back(seg);
    }
  }
  return out;
}
std::string join(const std::vector<std::string>& segs) {
  std::string s;
  for (const auto& x : segs) s += (s.empty() ? "" : "/") + x;
  return s;
}
}  // namespace

std::string resolveTarget(const std::string& sourcePart, const std::string& target) {
  // A target starting with '/' is taken from the package root, so "/xl/a.xml" gives "xl/a.xml".
  // Any other target is joined to the source's folder, so "worksheets/sheet1.xml" from
  // "xl/workbook.xml" gives "xl/worksheets/sheet1.xml".
  if (!target.empty() && target[0] == '/') return join(split(target));
  const auto slash = sourcePart.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : sourcePart.substr(0, slash + 1);
  return join(split(dir + target));
}

std::string relativeTarget(const std::string& sourcePart, const std::string& part) {
  auto from = split(sourcePart);
  if (!from.empty()) from.pop_back();
  const auto to = split(part);
  size_t common = 0;
  while (common < from.size() && common + 1 < to.size() && from[common] == to[common]) ++common;
  std::string out;
  for (size_t i = common; i < from.size(); ++i) out += "../";
  for (size_t i = common; i < to.size(); ++i) out += to[i] + (i + 1 < to.size() ? "/" : "");
  return out;
}

Relationships::Relationships(const std::string& bytes, const std::string& sourcePart, const std::string& relsPart) : source_(sourcePart) {
  parseXml(doc_, bytes, relsPart);
}

Relationships Relationships::empty(const std::string& sourcePart) {
  Relationships r;
  r.source_ = sourcePart;
  auto decl = r.doc_.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  decl.append_attribute("standalone") = "yes";
  r.doc_.append_child("Relationships").append_attribute("xmlns") = rel::kPackageNamespace;
  return r;
}

std::vector<Relationship> Relationships::all() const {
  std::vector<Relationship> out;
  for (auto r : children(doc_.document_element(), "Relationship"))
    out.push_back({r.attribute("Id").value(), r.attribute("Type").value(), r.attribute("Target").value(),
                   std::string_view(r.attribute("TargetMode").value()) == "External"});
  return out;
}

std::string Relationships::partOfType(const std::string& type) const {
  // The first internal relationship of the type wins; external ones are skipped, and no match
  // gives an empty path.
  for (const auto& r : all())
    if (r.type == type && !r.external) return resolveTarget(source_, r.target);
  return {};
}

std::string Relationships::partOfId(const std::string& id) const {
  for (const auto& r : all())
    if (r.id == id && !r.external) return resolveTarget(source_, r.target);
  return {};
}

std::string Relationships::add(const std::string& type, const std::string& part) {
  std::set<std::string> used;
  for (const auto& r : all()) used.insert(r.id);
  int n = 1;
  while (used.count("rId" + std::to_string(n))) ++n;
  const std::string id = "rId" + std::to_string(n);
  auto root = doc_.document_element();
  // The new element takes the root's prefix, so a prefixed document stays consistent.
  auto node = root.append_child((prefixOf(root) + "Relationship").c_str());
  node.append_attribute("Id") = id.c_str();
  node.append_attribute("Type") = type.c_str();
  node.append_attribute("Target") = relativeTarget(source_, part).c_str();
  return id;
}

void Relationships::removeId(const std::string& id) {
  // children collects the nodes first, so removing them inside the loop does not disturb
  // iteration; every match is removed, as in removeType.
  for (auto r : children(doc_.document_element(), "Relationship"))
    if (id == r.attribute("Id").value()) doc_.document_element().remove_child(r);
}

void Relationships::removeType(const std::string& type) {
  for (auto r : children(doc_.document_element(), "Relationship"))
    if (type == r.attribute("Type").value()) doc_.document_element().remove_child(r);
}

}  // namespace zamru::excel
