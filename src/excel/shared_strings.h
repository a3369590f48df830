#pragma once
// The workbook's shared string table. Existing entries are never rewritten (they may
// carry rich text and furigana); new texts are appended when the workbook is saved.
#include <memory>
#include <string>
#include <cstdint>
#include <string_view>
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
  // The slot of `text` in plain_: where it is, or the free slot where it would go.
  size_t slotOf(std::string_view text, std::uint32_t hash) const;
  void addPlain(std::uint32_t entry, std::uint32_t hash, size_t slot);

  std::vector<std::string> texts_;
  // Entries that are a single plain <t>, found on the first indexOf: reading never needs them.
  std::vector<bool> simple_;
  // The plain entries by the hash of their text: open addressing in a table kept at most
  // half full, each slot the entry number + 1 (0: free) and the hash, so that a look-up
  // (one for every text a document writes) costs one or two probes and no allocation.
  struct Slot {
    std::uint32_t entry = 0, hash = 0;
  };
  std::vector<Slot> plain_;
  size_t plainCount_ = 0;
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
