#pragma once
// The workbook's shared string table. Existing entries are never rewritten (they may
// carry rich text and furigana); new texts are appended when the workbook is saved.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace zamru::excel {

class PartStream;

class SharedStrings {
 public:
  SharedStrings() = default;  // the workbook has no table yet
  // Reads the table a piece at a time; its text is not kept.
  explicit SharedStrings(std::unique_ptr<PartStream> xml);

  size_t size() const { return texts_.size(); }
  // The plain text of entry i (rich text runs joined, furigana left out).
  const std::string& text(size_t i) const;
  // Index of an entry holding exactly this plain text, appending one when there is none.
  unsigned indexOf(const std::string& text);
  // How many cells of the workbook refer to the table (its count attribute).
  void setReferenceCount(long count) { refs_ = count; }

  bool changed() const { return texts_.size() > original_ || (originalRefs_ >= 0 && refs_ >= 0 && refs_ != originalRefs_); }
  // The table with the new entries appended to `original`, the bytes it was read from
  // ("" when the workbook had none).
  std::string bytes(const std::string& original) const;

 private:
  std::vector<std::string> texts_;
  // Entries that are a single plain <t>, found on the first indexOf: reading never needs them.
  std::vector<bool> simple_;
  std::unordered_map<std::string, unsigned> plain_;
  bool plainBuilt_ = false;
  size_t original_ = 0;
  long originalRefs_ = -1;  // -1: the table does not say
  long refs_ = -1;
};

// Escapes text for element content; attribute values also escape quotes.
void appendEscaped(std::string& out, std::string_view text, bool attribute = false);
// <t> with xml:space="preserve" where blanks or line feeds would otherwise be lost.
void appendTextElement(std::string& out, std::string_view text, const std::string& prefix = "");

}  // namespace zamru::excel
