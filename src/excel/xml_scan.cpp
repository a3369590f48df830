/*
 * Finds XML markup by plain scanning and follows its nesting. nextXmlTag returns the next comment,
 * CDATA section, processing instruction or tag at or after a position, or nothing when that markup
 * is incomplete, so the caller can append text and scan again from the same place. XmlDepth is fed
 * every tag in order and reports the depth each one touches.
 */
#include "excel/xml_scan.h"

#include "excel/read_limits.h"
#include "excel/workbook_view.h"

namespace zamru::excel {

std::string_view XmlTag::localName() const {
  const auto colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

namespace {
bool nameEnd(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>'; }
}  // namespace

std::optional<XmlTag> nextXmlTag(std::string_view text, size_t from, const std::string& part) {
  const size_t lt = text.find('<', from);
  // A lone '<' at the very end is incomplete too; the checks below read rest[1].
  if (lt == std::string_view::npos || lt + 1 >= text.size()) return std::nullopt;
  XmlTag tag;
  tag.begin = lt;
  const auto until = [&](std::string_view close, size_t at) -> std::optional<XmlTag> {
    const size_t end = text.find(close, at);
    if (end == std::string_view::npos) return std::nullopt;
    tag.kind = XmlTag::Other;
    tag.end = end + close.size();
    return tag;
  };
  const std::string_view rest = text.substr(lt);
  if (rest.substr(0, 4) == "<!--") return until("-->", lt + 4);
  if (rest.substr(0, 9) == "<![CDATA[") return until("]]>", lt + 9);
  if (rest[1] == '?') return until("?>", lt + 2);
  if (rest[1] == '!') {
    // Text shorter than nine bytes may still grow into "<![CDATA[", so more is awaited; anything
    // longer that reaches here is neither comment nor CDATA.
    if (rest.size() < 9) return std::nullopt;  // could still become a comment or CDATA
    throw ExcelError("ブック内のXMLに文書型宣言があります（読み込みません）: " + part);
  }
  // A tag: its name, then attributes whose quoted values may hold '>'.
  const bool close = rest[1] == '/';
  size_t i = lt + (close ? 2 : 1);
  const size_t nameBegin = i;
  while (i < text.size() && !nameEnd(text[i])) ++i;
  if (i >= text.size()) return std::nullopt;
  tag.name = text.substr(nameBegin, i - nameBegin);
  char quote = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      tag.end = i + 1;
      // Quoted '>' never ends the tag; a '/' just before the closing '>' makes <c r="A1"/> Empty,
      // while <c r="A1"> is Open.
      tag.kind = close ? XmlTag::Close : text[i - 1] == '/' ? XmlTag::Empty : XmlTag::Open;
      return tag;
    }
  }
  return std::nullopt;
}

int XmlDepth::step(const XmlTag& tag) {
  switch (tag.kind) {
    case XmlTag::Open:
      if (++depth_ > kMaxXmlDepth)
        throw ExcelError("ブック内のXMLの入れ子が深すぎます（" + std::to_string(kMaxXmlDepth) + "段を超えています）: " + part_);
      return depth_;
    case XmlTag::Empty: return depth_ + 1;
    case XmlTag::Close:
      if (depth_ == 0) throw ExcelError("ブック内のXMLが壊れています（閉じタグが余っています）: " + part_);
      // Returns the depth before decrementing, so a close tag reports the same depth as its open
      // tag.
      return depth_--;
    case XmlTag::Other: return 0;
  }
  return 0;
}

}  // namespace zamru::excel
