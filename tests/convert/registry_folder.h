#pragma once
// Folders of registry workbooks for the tests: the built sample (.xlsx), its .xls copies
// made with LibreOffice, and a text dump of a produced workbook.
#include <filesystem>
#include <string>

namespace zamru::test {

// A scratch folder holding the sample's three workbooks, as .xlsx or converted to .xls
// (an empty path when LibreOffice is not installed and .xls was asked for).
std::filesystem::path sampleRegistryFolder(const std::string& name, bool asXls);

// Every non-empty cell of the sheets, one "SHEET!A1<TAB>value" line each, sheet by sheet and
// row by row; dates in their "2024/10/15" text, so a lost date format shows as a number.
std::string dumpWorkbook(const std::filesystem::path& file);

}  // namespace zamru::test
