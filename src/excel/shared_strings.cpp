/*
 * Keeps the workbook's shared strings as plain texts, one per entry in file order. The constructor
 * reads them, and text() serves cells by index. indexOf finds or appends an entry through a hash
 * table that is built lazily on its first call. bytes() then splices the appended entries into the
 * original XML and updates the counts.
 */
#include "excel/shared_strings.h"

#include <cstdlib>
#include <functional>
#include <string_view>

#include "excel/workbook_view.h"
#include "excel/xml_part.h"
#include "excel/xml_pieces.h"

namespace zamru::excel {

namespace {
// Text of an <si> or <is>: its <t>, or the <t> of each rich-text run; <rPh> is furigana.
std::string plainText(const pugi::xml_node& si, bool& simple) {
  // simple stays true only when every child is a <t>; runs, furigana or phonetic settings mark the
  // entry as one that indexOf must never hand out, since its plain text does not say everything.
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
  // Entries at this index and beyond are the ones bytes() writes out.
  original_ = texts_.size();
  pugi::xml_document doc;
  parseXml(doc, reader.layout(), part);
  // Kept so that changed() can tell whether setReferenceCount altered the count.
  if (auto count = doc.document_element().attribute("count")) originalRefs_ = count.as_llong();
}

const std::string& SharedStrings::text(size_t i) const {
  static const std::string none;
  // An index past the table gives an empty text instead of throwing.
  return i < texts_.size() ? texts_[i] : none;
}

namespace {
// The hash is cut to 32 bits to fit a Slot; equal hashes are still told apart by comparing the
// texts.
std::uint32_t hashOf(std::string_view text) { return static_cast<std::uint32_t>(std::hash<std::string_view>{}(text)); }
}  // namespace

size_t SharedStrings::slotOf(std::string_view text, std::uint32_t hash) const {
  const size_t mask = plain_.size() - 1;
  // Linear probing with a power-of-two size, so the mask wraps the index. The table is never more
  // than half full, so a free slot always ends the loop.
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& s = plain_[i];
    if (!s.entry || (s.hash == hash && texts_[s.entry - 1] == text)) return i;
  }
}

void SharedStrings::addPlain(std::uint32_t entry, std::uint32_t hash, size_t slot) {
  plain_[slot] = {entry + 1, hash};
  // Example: with 1024 slots, the 513th entry doubles the table to 2048. Each old slot is placed
  // again from its stored hash, so no text is hashed twice.
  if (++plainCount_ * 2 <= plain_.size()) return;
  std::vector<Slot> old(plain_.size() * 2);
  old.swap(plain_);
  for (const Slot& s : old)
    if (s.entry) plain_[slotOf(texts_[s.entry - 1], s.hash)] = s;
}

unsigned SharedStrings::indexOf(const std::string& text) {
  if (!plainBuilt_) {
    size_t size = 1024;
    while (size < simple_.size() * 2) size *= 2;
    plain_.assign(size, {});
    // Of equal texts the first entry is the one found.
    for (size_t i = 0; i < simple_.size(); ++i)
      if (simple_[i]) {
        const auto hash = hashOf(texts_[i]);
        const size_t slot = slotOf(texts_[i], hash);
        if (!plain_[slot].entry) addPlain(static_cast<std::uint32_t>(i), hash, slot);
      }
    plainBuilt_ = true;
  }
  const auto hash = hashOf(text);
  const size_t slot = slotOf(text, hash);
  if (plain_[slot].entry) return plain_[slot].entry - 1;
  // A new entry is always plain text, so later look-ups for the same text find it.
  texts_.push_back(text);
  addPlain(static_cast<std::uint32_t>(texts_.size() - 1), hash, slot);
  return static_cast<unsigned>(texts_.size() - 1);
}

void appendEscaped(std::string& out, std::string_view text, bool attribute) {
  // Runs of plain bytes go in whole; most texts have nothing to escape at all.
  const auto plain = [attribute](char c) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes 0x80 and above (UTF-8) pass unchanged; a quote needs escaping only inside attributes.
    return u >= 0x20 ? c != '&' && c != '<' && c != '>' && (c != '"' || !attribute) : false;
  };
  while (!text.empty()) {
    size_t run = 0;
    while (run < text.size() && plain(text[run])) ++run;
    out.append(text.data(), run);
    if (run == text.size()) return;
    const char c = text[run];
    text.remove_prefix(run + 1);
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;  // in attributes only
      // In attributes, line feeds and tabs are written as character references because attribute
      // values are normalised to spaces.
      case '\n': out += attribute ? "&#10;" : "\n"; break;
      case '\r': out += "&#13;"; break;
      case '\t': out += attribute ? "&#9;" : "\t"; break;
      default: {
        // Control characters are not allowed in XML 1.0; Excel writes them as _x000B_.
        static const char* hex = "0123456789ABCDEF";
        // Example: byte 0x0B becomes "_x000B_".
        out += "_x00";
        out += hex[(c >> 4) & 0xF];
        out += hex[c & 0xF];
        out += '_';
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
  // New entries go after all existing ones, so existing indices stay valid and each new entry sits
  // at the index indexOf returned.
  const auto close = out.rfind("</sst>");
  out.insert(close, added);
  // The counts in the root tag.
  auto setAttr = [&](const std::string& name, long value) {
    const auto end = out.find('>', root);
    // The leading space keeps "count" from matching inside "uniqueCount". An attribute missing
    // from the root tag is left missing, not added.
    const auto at = out.find(" " + name + "=\"", root);
    if (at != std::string::npos && at < end) {
      const auto v = at + name.size() + 3;
      const auto q = out.find('"', v);
      out.replace(v, q - v, std::to_string(value));
    }
  };
  // count is written only after setReferenceCount; uniqueCount always.
  if (refs_ >= 0) setAttr("count", refs_);
  setAttr("uniqueCount", static_cast<long>(texts_.size()));
  return out;
}

}  // namespace zamru::excel
