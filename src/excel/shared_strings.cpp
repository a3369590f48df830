#include "excel/shared_strings.h"

#include <cstdlib>
#include <string_view>

#include "excel/workbook_view.h"
#include "excel/xml_part.h"
#include "excel/xml_pieces.h"

namespace zamru::excel {

namespace {
// Text of an <si> or <is>: its <t>, or the <t> of each rich-text run; <rPh> is furigana.
std::string plainText(const pugi::xml_node& si, bool& simple) {
  std::string out;
  simple = true;
  for (auto c : si.children()) {
    const auto name = localName(c);
    if (name == "t") {
      out += c.text().get();
    } else if (name == "r") {
      simple = false;
      out += child(c, "t").text().get();
    } else if (name == "rPh" || name == "phoneticPr") {
      simple = false;
    }
  }
  return out;
}
}  // namespace

SharedStrings::SharedStrings(std::unique_ptr<PartStream> xml) {
  const std::string part = xml->part();
  XmlPieceReader reader(std::move(xml), "sst", 1);
  pugi::xml_document piece;
  while (reader.next(piece))
    for (auto si : children(piece, "si")) {
      bool simple = false;
      texts_.push_back(plainText(si, simple));
      simple_.push_back(simple);
    }
  original_ = texts_.size();
  pugi::xml_document doc;
  parseXml(doc, reader.layout(), part);
  if (auto count = doc.document_element().attribute("count")) originalRefs_ = count.as_llong();
}

const std::string& SharedStrings::text(size_t i) const {
  static const std::string none;
  return i < texts_.size() ? texts_[i] : none;
}

unsigned SharedStrings::indexOf(const std::string& text) {
  if (!plainBuilt_) {
    for (size_t i = 0; i < simple_.size(); ++i)
      if (simple_[i]) plain_.emplace(texts_[i], static_cast<unsigned>(i));
    plainBuilt_ = true;
  }
  const auto [it, inserted] = plain_.emplace(text, static_cast<unsigned>(texts_.size()));
  if (inserted) texts_.push_back(text);
  return it->second;
}

void appendEscaped(std::string& out, std::string_view text, bool attribute) {
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += attribute ? "&quot;" : "\""; break;
      case '\n': out += attribute ? "&#10;" : "\n"; break;
      case '\r': out += "&#13;"; break;
      case '\t': out += attribute ? "&#9;" : "\t"; break;
      default:
        // Control characters are not allowed in XML 1.0; Excel writes them as _x000B_.
        if (static_cast<unsigned char>(c) < 0x20) {
          static const char* hex = "0123456789ABCDEF";
          out += "_x00";
          out += hex[(c >> 4) & 0xF];
          out += hex[c & 0xF];
          out += '_';
        } else {
          out += c;
        }
    }
  }
}

void appendTextElement(std::string& out, std::string_view text, const std::string& prefix) {
  const bool preserve = !text.empty() && (text.front() == ' ' || text.back() == ' ' || text.find('\n') != std::string_view::npos ||
                                          text.find('\t') != std::string_view::npos || text.front() == '\t');
  out += "<" + prefix + "t";
  if (preserve) out += " xml:space=\"preserve\"";
  out += ">";
  appendEscaped(out, text);
  out += "</" + prefix + "t>";
}

std::string SharedStrings::bytes(const std::string& original) const {
  if (!changed()) return original;
  std::string added;
  for (size_t i = original_; i < texts_.size(); ++i) {
    added += "<si>";
    appendTextElement(added, texts_[i]);
    added += "</si>";
  }
  std::string out = original;
  if (out.empty()) {
    out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
          "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"0\" uniqueCount=\"0\"></sst>";
  }
  // Self-closing empty table: open it so that entries can go in.
  const auto root = out.find("<sst");
  if (root == std::string::npos) throw ExcelError("共有文字列表が壊れています");
  const auto rootEnd = out.find('>', root);
  if (out[rootEnd - 1] == '/') out.replace(rootEnd - 1, 2, "></sst>");
  const auto close = out.rfind("</sst>");
  out.insert(close, added);
  // The counts in the root tag.
  auto setAttr = [&](const std::string& name, long value) {
    const auto end = out.find('>', root);
    const auto at = out.find(" " + name + "=\"", root);
    if (at != std::string::npos && at < end) {
      const auto v = at + name.size() + 3;
      const auto q = out.find('"', v);
      out.replace(v, q - v, std::to_string(value));
    }
  };
  if (refs_ >= 0) setAttr("count", refs_);
  setAttr("uniqueCount", static_cast<long>(texts_.size()));
  return out;
}

}  // namespace zamru::excel
