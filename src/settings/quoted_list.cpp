/*
 * Reads and writes single items of the quoted-list format. formatQuotedItem tries the # forms
 * first, then numbers, then quoted text, and gives an empty string for an empty item.
 * QuotedListReader::next reads one item per call from a shared position. endField then moves past
 * the item's separator and counts line ends for the error messages.
 */
#include "settings/quoted_list.h"

#include <charconv>
#include <cmath>

#include "settings/hash_item.h"
#include "text/cell.h"

namespace zamru {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// The whole field must be one number; from_chars keeps "." whatever the locale.
bool parseNumber(std::string_view field, double& value) {
  // from_chars accepts no leading '+', so it is removed here. isfinite turns away "inf" and "nan",
  // which then end up as text.
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  if (field.empty()) return false;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  return ec == std::errc() && end == field.data() + field.size() && std::isfinite(value);
}

}  // namespace

std::string formatQuotedItem(const SettingsItems::Item& item) {
  if (auto hashed = formatHashItem(item)) return std::move(*hashed);
  if (const auto* v = std::get_if<double>(&item)) return numberText(*v);
  if (const auto* s = std::get_if<std::string>(&item)) {
    std::string out = "\"";
    for (char c : *s) {
      if (c == '"') out.push_back('"');
      out.push_back(c);
    }
    out.push_back('"');
    return out;
  }
  // An empty item writes as nothing, which next reads back as empty.
  return {};
}

// Past the rest of the field up to and including its comma or line end.
void QuotedListReader::endField() {
  while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
  // At the end of the text there is no separator to consume, and atEnd becomes true.
  if (pos_ >= text_.size()) return;
  if (text_[pos_] == ',') {
    ++pos_;
    return;
  }
  // CR LF counts as a single line end, so line_ rises by one.
  if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
  ++pos_;
  ++line_;
}

bool QuotedListReader::next(SettingsItems::Item& item, std::string* error) {
  while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '"') {
    const int startLine = line_;
    std::string value;
    ++pos_;
    for (;;) {
      if (pos_ >= text_.size()) {
        if (error) *error = std::to_string(startLine) + "行目の引用符が閉じられていません。";
        return false;
      }
      const char c = text_[pos_++];
      if (c == '"') {
        // A doubled quote inside the text stands for one quote and does not end the field.
        if (pos_ < text_.size() && text_[pos_] == '"') {
          value.push_back('"');
          ++pos_;
          continue;
        }
        break;
      }
      // A line end inside quotes belongs to the text but still advances line_, so later messages
      // name the right line.
      if (c == '\n') ++line_;
      value.push_back(c);
    }
    item = std::move(value);
    // Anything between the closing quote and the comma is skipped, so "ab"x, reads as ab.
    endField();
    return true;
  }
  const size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
  std::string_view field = std::string_view(text_).substr(start, pos_ - start);
  while (!field.empty() && isBlank(field.back())) field.remove_suffix(1);
  double number = 0;
  // Empty is tested before number, number before the # forms, and text comes last. So 1 is a
  // number, while #1# fails as both a date and a time and stays text.
  if (field.empty())
    item = std::monostate{};
  else if (parseNumber(field, number))
    item = number;
  else if (auto hashed = readHashItem(field))
    item = std::move(*hashed);
  else
    item = std::string(field);
  endField();
  return true;
}

}  // namespace zamru
