#pragma once
// The workbook's shared string table. Existing entries are never rewritten (they may
// carry rich text and furigana); new texts are appended when the workbook is saved.
#include <string>
#include <unordered_map>
#include <vector>

namespace zamru::excel {

class SharedStrings {
 public:
  SharedStrings() = default;
  // `xml` may be empty: the workbook has no table yet.
  SharedStrings(std::string xml, const std::string& part);

  size_t size() const { return texts_.size(); }
  // The plain text of entry i (rich text runs joined, furigana left out).
  const std::string& text(size_t i) const;
  // Index of an entry holding exactly this plain text, appending one when there is none.
  unsigned indexOf(const std::string& text);
  // How many cells of the workbook refer to the table (its count attribute).
  void setReferenceCount(long count) { refs_ = count; }

  bool changed() const { return texts_.size() > original_ || (originalRefs_ >= 0 && refs_ >= 0 && refs_ != originalRefs_); }
  // The table with the new entries appended to the original bytes.
  std::string bytes() const;

 private:
  std::string xml_;
  std::vector<std::string> texts_;
  std::unordered_map<std::string, unsigned> plain_;  // entries that are a single plain <t>
  size_t original_ = 0;
  long originalRefs_ = -1;  // -1: the table does not say
  long refs_ = -1;
};

// Escapes text for element content; attribute values also escape quotes.
void appendEscaped(std::string& out, std::string_view text, bool attribute = false);
// <t> with xml:space="preserve" where blanks or line feeds would otherwise be lost.
void appendTextElement(std::string& out, std::string_view text, const std::string& prefix = "");

}  // namespace zamru::excel
