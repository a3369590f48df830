#pragma once
// Which cell styles show numbers as dates or times.
#include <string>
#include <string_view>
#include <vector>

namespace zamru::excel {

// True when a built-in number format id is a date or time format (including the
// Japanese era formats that are never written into styles.xml).
bool isBuiltinDateFormat(int id);
// True when a custom format code shows a date or time: only the first section counts;
// locale and DBNum tags, colours and quoted or escaped text are ignored; y m d h s g e
// are date letters (lower-case e is the era year; E+ / E- are exponents).
bool isDateFormatCode(std::string_view code);

// The date flag of every cell style (cellXfs index) of a styles.xml part.
std::vector<bool> dateStyles(const std::string& stylesXml, const std::string& part);

}  // namespace zamru::excel
