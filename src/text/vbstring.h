#pragma once
// Texts are kept as UTF-8, but every position, width and comparison follows the
// program's historic semantics: lengths and positions count UTF-16 code units and
// texts compare by code unit. Use these helpers instead of std::string::substr.
#include <cstdint>
#include <string>
#include <string_view>

namespace zamru::text {

std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

// Number of UTF-16 code units.
int len(std::string_view s);
// First n code units (whole text when shorter).
std::string left(std::string_view s, int n);
// Code units from 1-based position start, at most n of them (n < 0: to the end).
std::string mid(std::string_view s, int start, int n = -1);
// Last n code units.
std::string right(std::string_view s, int n);

// Left-justified in width code units: padded with blanks on the right, cut at width.
std::string field(std::string_view s, int width);
// The same field appended to `out` (keys are built of many fields).
void appendField(std::string& out, std::string_view s, int width);
// Non-negative number zero-padded to width digits ("0000" format); wider numbers are
// written in full, negative ones with their sign, as the old formatting did.
std::string zeroPad(long long value, int width);
// A number rounded into a key field of exactly `width` digits, whatever the number:
// negative numbers and NaN as zeros, numbers the width cannot hold as nines. Keys of
// fixed layout must never grow, or every field after them moves.
std::string keyDigits(double value, int width);

// Ordering by UTF-16 code units (not by code points, not by locale).
int compare(std::string_view a, std::string_view b);
inline bool less(std::string_view a, std::string_view b) { return compare(a, b) < 0; }

// 1-based position of needle in s counted in code units, 0 when absent (InStr).
int find(std::string_view s, std::string_view needle, int start = 1);

}  // namespace zamru::text
