#pragma once
// Page counts of the PDFs written beside produced workbooks (item 199): the check that a
// document opens in LibreOffice and prints one page per page block.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace zamru::test {

inline bool hasProgram(const char* name) {
  return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

inline bool canConvertToPdf() { return hasProgram("soffice") && hasProgram("pdfinfo"); }

// Pages of a PDF; -1 when there is none.
inline int pdfPages(const std::filesystem::path& pdf) {
  FILE* out = popen(("pdfinfo '" + pdf.string() + "' 2>/dev/null").c_str(), "r");
  if (!out) return -1;
  char line[512];
  int pages = -1;
  while (fgets(line, sizeof line, out))
    if (std::sscanf(line, "Pages: %d", &pages) == 1) break;
  pclose(out);
  return pages;
}

}  // namespace zamru::test
