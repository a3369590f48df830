#pragma once
// Sheet names made from data (an owner's name): spreadsheet programs refuse names longer
// than 31 characters, names with []:*?/\ and two sheets of one name in a workbook.
#include <set>
#include <string>

namespace zamru::reports {

// `wanted` without the forbidden characters, cut to 31 UTF-16 units and, when the name is
// taken (compared without regard to case, as spreadsheet programs do), cut further and
// followed by "(2)", "(3)", … The name returned is added to `taken`.
std::string UniqueSheetName(const std::string& wanted, std::set<std::string>& taken);

}  // namespace zamru::reports
