#include "text/japanese_calendar.h"

#include <memory>
#include <stdexcept>
#include <tuple>
#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace zamru::text {

namespace {

std::string utf8(const icu::UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

void check(UErrorCode status, const char* what) {
  if (U_FAILURE(status))
    throw std::runtime_error(std::string("ICU の和暦データを読めません (") + what + "): " + u_errorName(status));
}

// Everything runs in UTC so that a date is one whole day whatever the machine's zone.
struct JapaneseCalendar {
  icu::Locale locale{"ja_JP@calendar=japanese"};
  std::unique_ptr<icu::Calendar> japanese;
  std::unique_ptr<icu::GregorianCalendar> gregorian;
  std::unique_ptr<icu::SimpleDateFormat> eraName, eraLetter;
  std::unique_ptr<icu::DateFormatSymbols> symbols;

  JapaneseCalendar() {
    UErrorCode status = U_ZERO_ERROR;
    japanese.reset(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), locale, status));
    check(status, "calendar");
    gregorian = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::getGMT()->clone(), status);
    check(status, "gregorian");
    eraName = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(u"G"), locale, status);
    eraLetter = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(u"GGGGG"), locale, status);
    check(status, "era format");
    eraName->adoptCalendar(japanese->clone());
    eraLetter->adoptCalendar(japanese->clone());
    symbols = std::make_unique<icu::DateFormatSymbols>(icu::Locale("ja_JP"), status);
    check(status, "symbols");
  }

  UDate instant(int year, int month, int day) {
    UErrorCode status = U_ZERO_ERROR;
    gregorian->clear();
    gregorian->set(year, month - 1, day);
    const UDate at = gregorian->getTime(status);
    check(status, "date");
    return at;
  }

  EraYear eraAt(UDate at) {
    UErrorCode status = U_ZERO_ERROR;
    japanese->setTime(at, status);
    EraYear out;
    out.year = japanese->get(UCAL_YEAR, status);
    check(status, "era year");
    icu::UnicodeString name, letter;
    out.era = utf8(eraName->format(at, name));
    out.letter = utf8(eraLetter->format(at, letter));
    return out;
  }
};

JapaneseCalendar& calendar() {
  thread_local JapaneseCalendar instance;
  return instance;
}

std::vector<Era> buildModernEras() {
  auto& c = calendar();
  UErrorCode status = U_ZERO_ERROR;
  // Era numbers are ICU's: 明治 is the era of 1900, the newest is the last ICU knows.
  c.japanese->setTime(c.instant(1900, 1, 1), status);
  const int first = c.japanese->get(UCAL_ERA, status);
  const int last = c.japanese->getMaximum(UCAL_ERA);
  check(status, "eras");
  std::vector<Era> eras;
  for (int e = first; e <= last; ++e) {
    // The first year of an era defaults to the era's first month and day.
    c.japanese->clear();
    c.japanese->set(UCAL_ERA, e);
    c.japanese->set(UCAL_YEAR, 1);
    const UDate start = c.japanese->getTime(status);
    check(status, "era start");
    c.gregorian->setTime(start, status);
    Era era;
    era.startYear = c.gregorian->get(UCAL_YEAR, status);
    era.startMonth = c.gregorian->get(UCAL_MONTH, status) + 1;
    era.startDay = c.gregorian->get(UCAL_DATE, status);
    const auto named = c.eraAt(start);
    era.name = named.era;
    era.letter = named.letter;
    eras.push_back(std::move(era));
  }
  return eras;
}

}  // namespace

EraYear eraOf(int year, int month, int day) {
  // From 明治 on, a date belongs to the last era begun by then and its years count from
  // the era's first: ICU's date format (some 15 000 instructions a date, thousands of
  // dates a site) is asked only about earlier dates.
  const auto& eras = modernEras();
  for (auto it = eras.rbegin(); it != eras.rend(); ++it)
    if (std::tie(it->startYear, it->startMonth, it->startDay) <= std::tie(year, month, day))
      return {it->name, it->letter, year - it->startYear + 1};
  auto& c = calendar();
  return c.eraAt(c.instant(year, month, day));
}

const std::vector<Era>& modernEras() {
  static const std::vector<Era> eras = buildModernEras();
  return eras;
}

std::string weekdayShortName(int weekday) {
  int32_t count = 0;
  const auto* names = calendar().symbols->getShortWeekdays(count);  // 1 = Sunday
  return utf8(names[weekday % 7 + 1]);
}

std::string weekdayName(int weekday) {
  int32_t count = 0;
  const auto* names = calendar().symbols->getWeekdays(count);
  return utf8(names[weekday % 7 + 1]);
}

std::string halfDayName(bool afternoon) {
  int32_t count = 0;
  return utf8(calendar().symbols->getAmPmStrings(count)[afternoon ? 1 : 0]);
}

}  // namespace zamru::text
