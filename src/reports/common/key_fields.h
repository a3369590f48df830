#pragma once
// Fixed-width fields of the sort keys documents build: every field keeps its width, so a
// long text or a large number can never shift the fields after it and mix up the order.
#include <string>
#include <string_view>

namespace zamru::reports {

// The text left-justified in `width` UTF-16 units: padded with blanks, cut when longer.
std::string FixedText(std::string_view text, int width);
// A whole number zero-padded to `width` digits; a negative one gives zeros, one wider than
// the field its largest value ("9999" for width 4), so it still sorts after the others.
std::string FixedNumber(long long value, int width);
// A text field read back from a key: `width` UTF-16 units from the 1-based position
// `start` (to the end when width is negative), its padding blanks removed.
std::string KeyField(std::string_view key, int start, int width = -1);

}  // namespace zamru::reports
