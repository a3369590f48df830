#pragma once
// The quoted-list text of the settings and condition files, as the old runtime's
// Write # wrote it and Input # read it back: text in double quotes, numbers bare with
// "." as decimal point, an empty item as nothing, dates, booleans, Null and errors between
// "#" signs (settings/hash_item.h); items end at a comma or a line end.
// Works on UTF-8 text; the file's encoding is the caller's business.
#include <string>
#include <string_view>

#include "settings/settings_items.h"

namespace zamru {

// One item as Write # puts it on its line (without the line end). A double quote
// inside a text is doubled so that the text comes back whole; the old runtime wrote
// it bare and could not read such a text back.
std::string formatQuotedItem(const SettingsItems::Item& item);

// Reads items one after another (Input # into a variant): a quoted field is a text,
// an unquoted field is a number when all of it reads as one, empty when blank, a date,
// boolean, Null or error in one of Write #'s "#" forms, and a text otherwise.
class QuotedListReader {
 public:
  explicit QuotedListReader(std::string text) : text_(std::move(text)) {}

  bool atEnd() const { return pos_ >= text_.size(); }
  // The next item; false with a Japanese reason when the text is malformed.
  bool next(SettingsItems::Item& item, std::string* error);
  // 1-based line of the reading position, for messages.
  int line() const { return line_; }

 private:
  void endField();

  std::string text_;
  size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace zamru
