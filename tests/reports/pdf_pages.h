#pragma once
// Converting a produced workbook to PDF with LibreOffice and counting its pages.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace zamru::test {

inline bool hasProgram(const char* name) {
  return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

inline bool canConvertToPdf() { return hasProgram("soffice") && hasProgram("pdfinfo"); }

// The page count of a PDF, -1 when it cannot be read.
inline int pdfFilePages(const std::filesystem::path& pdf) {
  FILE* out = popen(("pdfinfo '" + pdf.string() + "' 2>/dev/null").c_str(), "r");
  if (!out) return -1;
  char line[512];
  int pages = -1;
  while (fgets(line, sizeof line, out))
    if (std::sscanf(line, "Pages: %d", &pages) == 1) break;
  pclose(out);
  return pages;
}

// Converts `workbook` beside itself; the page count of the PDF, -1 when it failed.
inline int pdfPages(const std::filesystem::path& workbook) {
  const auto dir = workbook.parent_path();
  const std::string command = "cd '" + dir.string() + "' && HOME='" + dir.string() +
                              "' soffice --headless --convert-to pdf '" + workbook.filename().string() +
                              "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return -1;
  auto pdf = workbook;
  pdf.replace_extension(".pdf");
  return pdfFilePages(pdf);
}

}  // namespace zamru::test
