#include "text/kanji_numeral.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <unicode/rbnf.h>

#include "text/vbstring.h"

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

icu::RuleBasedNumberFormat& japaneseSpellout() {
  thread_local std::unique_ptr<icu::RuleBasedNumberFormat> spellout = [] {
    UErrorCode status = U_ZERO_ERROR;
    auto f = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("ja"), status);
    if (U_FAILURE(status)) throw std::runtime_error("ICU の漢数字規則を開けません");
    return f;
  }();
  return *spellout;
}

std::string spell(long long value, const char16_t* ruleSet) {
  icu::UnicodeString text;
  icu::FieldPosition position;
  UErrorCode status = U_ZERO_ERROR;
  japaneseSpellout().format(static_cast<int64_t>(value), icu::UnicodeString(ruleSet), text, position, status);
  if (U_FAILURE(status)) throw std::runtime_error("ICU の漢数字規則で書けない数です");
  std::string out;
  text.toUTF8String(out);
  return out;
}

void replaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

// The digit a character stands for (half- or full-width), or -1.
int digitOf(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'０' && c <= u'９') return c - u'０';
  return -1;
}

// A run of digits as one numeral; runs beyond 15 digits digit by digit (they name no
// amount a document writes, and would not fit the numeral rules).
std::string runNumeral(const std::string& digits, bool plain) {
  static constexpr std::string_view kPlainDigits[] = {"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  if (digits.size() > 15) {
    std::string out;
    for (char d : digits) out += kPlainDigits[d - '0'];
    return out;
  }
  const long long value = std::stoll(digits);
  if (plain) return plainKanjiNumeral(value);
  std::string formal = formalKanjiNumeral(static_cast<double>(value));
  for (const auto& [from, to] : {std::pair<std::string_view, std::string_view>{"阡", "千"}, {"伍", "五"}, {"壱千", "千"},
                                 {"壱百", "百"}, {"壱拾", "拾"}})
    replaceAll(formal, from, to);
  return formal;
}

}  // namespace

std::string plainKanjiNumeral(long long value) { return spell(value, u"%spellout-cardinal"); }

std::string verticalTextNumerals(std::string_view text) {
  const std::u16string in = toUtf16(text);
  std::string out;
  std::string run;  // half-width digits of the pending number
  size_t copied = 0;  // start of the characters not yet copied
  for (size_t i = 0; i <= in.size(); ++i) {
    const int d = i < in.size() ? digitOf(in[i]) : -1;
    if (d >= 0) {
      if (run.empty()) out += toUtf8(in.substr(copied, i - copied));
      run += static_cast<char>('0' + d);
      copied = i + 1;
      continue;
    }
    if (!run.empty()) out += runNumeral(run, in.compare(i, 2, u"丁目") == 0);
    run.clear();
    if (i < in.size() && (in[i] == u'-' || in[i] == u'－')) {
      out += toUtf8(in.substr(copied, i - copied)) + "ー";
      copied = i + 1;
    }
  }
  out += toUtf8(in.substr(copied));
  return out;
}

std::string formalKanjiNumeral(double value) {
  // Beyond 64 bits (or not a number) the conversion to a whole number is undefined and once
  // printed a digit string of another number; refuse such a value instead.
  if (!(std::fabs(value) < 9.2e18)) throw std::runtime_error("ICU の漢数字規則で書けない数です");
  const auto whole = static_cast<int64_t>(std::round(value));
  const auto form = spreadsheetForm(icu::UnicodeString::fromUTF8(spell(whole, u"%spellout-cardinal-financial")));
  std::string out;
  icu::UnicodeString(form.data(), static_cast<int32_t>(form.size())).toUTF8String(out);
  return out;
}

}  // namespace zamru::text
