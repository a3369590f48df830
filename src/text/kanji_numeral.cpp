#include "text/kanji_numeral.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <unicode/rbnf.h>

namespace zamru::text {

namespace {

// ICU's financial spellout differs from the spreadsheet's in two places: it writes 千
// where the spreadsheet writes 阡, and it leaves out the 壱 of a leading 拾 (拾, 拾萬).
std::u16string spreadsheetForm(const icu::UnicodeString& icuText) {
  static constexpr std::u16string_view kDigits = u"壱弐参四伍六七八九";
  std::u16string out;
  for (int32_t i = 0; i < icuText.length(); ++i) {
    const char16_t c = icuText.charAt(i);
    if (c == u'千') {
      out += u'阡';
      continue;
    }
    if (c == u'拾' && (out.empty() || kDigits.find(out.back()) == std::u16string_view::npos)) out += u'壱';
    out += c;
  }
  return out;
}

}  // namespace

std::string formalKanjiNumeral(double value) {
  thread_local std::unique_ptr<icu::RuleBasedNumberFormat> spellout = [] {
    UErrorCode status = U_ZERO_ERROR;
    auto f = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("ja"), status);
    if (U_FAILURE(status)) throw std::runtime_error("ICU の漢数字規則を開けません");
    return f;
  }();
  // Beyond 64 bits (or not a number) the conversion to a whole number is undefined and once
  // printed a digit string of another number; refuse such a value instead.
  if (!(std::fabs(value) < 9.2e18)) throw std::runtime_error("ICU の漢数字規則で書けない数です");
  const auto whole = static_cast<int64_t>(std::round(value));
  icu::UnicodeString text;
  icu::FieldPosition position;
  UErrorCode status = U_ZERO_ERROR;
  spellout->format(whole, icu::UnicodeString(u"%spellout-cardinal-financial"), text, position, status);
  if (U_FAILURE(status)) throw std::runtime_error("ICU の漢数字規則で書けない数です");
  const auto form = spreadsheetForm(text);
  std::string out;
  icu::UnicodeString(form.data(), static_cast<int32_t>(form.size())).toUTF8String(out);
  return out;
}

}  // namespace zamru::text
