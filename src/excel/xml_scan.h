#pragma once
// The markup of an XML text found by plain scanning, for parts too large to hold as one
// tree (the rows of a sheet, the entries of the shared strings): it tells where each tag
// starts and ends in time proportional to the text and without recursion, so that such
// a part can be cut into pieces that pugixml parses one at a time, and a nesting deeper
// than any workbook has is refused before a tree of it exists.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zamru::excel {

struct XmlTag {
  enum Kind { Open, Close, Empty, Other };  // Other: comment, CDATA, processing instruction
  Kind kind = Other;
  size_t begin = 0, end = 0;  // the markup is text[begin, end)
  std::string_view name;      // qualified name of Open, Close and Empty
  std::string_view localName() const;
};

// The next markup at or after `from`; nothing when the text holds no complete one from
// there (the caller has more text to append, or the part is cut). Throws ExcelError naming
// `part` on a document type declaration, which no part of a workbook may carry.
std::optional<XmlTag> nextXmlTag(std::string_view text, size_t from, const std::string& part);

// Follows the nesting of the tags it is given; throws ExcelError naming `part` beyond
// kMaxXmlDepth levels or on a close tag without an open one.
class XmlDepth {
 public:
  explicit XmlDepth(std::string part) : part_(std::move(part)) {}
  // The depth of the element the tag opens or closes (the root is 1); 0 for Other.
  int step(const XmlTag& tag);
  int current() const { return depth_; }

 private:
  std::string part_;
  int depth_ = 0;
};

}  // namespace zamru::excel
