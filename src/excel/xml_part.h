#pragma once
// XML parts kept as DOM (pugixml) and the package's relationship and path conventions.
#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace zamru::excel {

// Parses a part; throws ExcelError naming the part when it is not well-formed.
void parseXml(pugi::xml_document& doc, const std::string& bytes, const std::string& part);
std::string writeXml(const pugi::xml_document& doc);

// Element name without its namespace prefix.
std::string_view localName(const pugi::xml_node& node);
pugi::xml_node child(const pugi::xml_node& node, std::string_view local);
std::vector<pugi::xml_node> children(const pugi::xml_node& node, std::string_view local);
// The prefix of `node` ("" or "x:"), used to name new siblings the way the part does.
std::string prefixOf(const pugi::xml_node& node);

// "xl/worksheets/sheet1.xml" -> "xl/worksheets/_rels/sheet1.xml.rels"
std::string relsPartOf(const std::string& part);
// A relationship target as written in `sourcePart`'s rels, resolved to a part name.
std::string resolveTarget(const std::string& sourcePart, const std::string& target);
// The relative target by which `sourcePart` refers to `part`.
std::string relativeTarget(const std::string& sourcePart, const std::string& part);

namespace rel {
inline constexpr const char* kWorksheet = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
inline constexpr const char* kSharedStrings = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings";
inline constexpr const char* kStyles = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr const char* kCalcChain = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain";
inline constexpr const char* kDrawing = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing";
inline constexpr const char* kOfficeDocument = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr const char* kNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char* kPackageNamespace = "http://schemas.openxmlformats.org/package/2006/relationships";
}  // namespace rel

struct Relationship {
  std::string id, type, target;
  bool external = false;
};

// One .rels part, edited in place.
class Relationships {
 public:
  Relationships() = default;
  Relationships(const std::string& bytes, const std::string& sourcePart, const std::string& relsPart);
  static Relationships empty(const std::string& sourcePart);

  std::vector<Relationship> all() const;
  // Resolved part name of the first relationship of this type ("" when none).
  std::string partOfType(const std::string& type) const;
  std::string partOfId(const std::string& id) const;
  std::string add(const std::string& type, const std::string& part);  // returns the new rId
  void removeId(const std::string& id);
  void removeType(const std::string& type);
  std::string bytes() const { return writeXml(doc_); }
  const std::string& sourcePart() const { return source_; }

 private:
  pugi::xml_document doc_;
  std::string source_;
};

}  // namespace zamru::excel
