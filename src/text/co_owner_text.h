#pragma once
// How co-ownership shows in documents: the share a/b as "b分のa" and the owner of record's
// name followed by the count of the further co-owners.
#include <string>
#include <string_view>

namespace zamru::text {

// "1/2" -> "2分の1". Blanks (ASCII or full-width) around either number are dropped: a share
// read from a blank-padded key field ("1/2" followed by blanks) would otherwise print with
// the padding in the middle of the text. Text without "/" is returned as it is, and so is a
// share that is not of the form a/b (an empty side or a second "/"), so that a typing error
// stays visible instead of becoming a share nobody wrote ("分の1", "2/3分の1").
std::string shareText(std::string_view share);

// `OthersSuffix`: name + " 外" + n + "名" where n = lastRow − firstRow is the number of
// co-owners besides the first; the name alone for a sole owner (group 0) or a group of one.
std::string othersSuffix(std::string_view name, int group, int firstRow, int lastRow);

}  // namespace zamru::text
