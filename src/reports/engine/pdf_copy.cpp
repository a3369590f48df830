#include "reports/engine/pdf_copy.h"

#include "reports/engine/libreoffice.h"
#include "text/file_replacement.h"

namespace zamru::reports {

bool writePdfBeside(const std::filesystem::path& workbook, std::string& error) {
  namespace fs = std::filesystem;
  fs::path pdf = workbook;
  pdf.replace_extension(".pdf");
  try {
    // LibreOffice writes by name, so it writes into a private folder; the finished PDF is
    // renamed into place.
    const text::TempFolder work(pdf);
    if (!convertWithLibreOffice(workbook, "pdf", work.path(), error)) return false;
    std::error_code ec;
    fs::rename(work.path() / pdf.filename(), pdf, ec);
    if (ec) {
      error = "PDF を置き換えられません（開かれているのでは？）。";
      return false;
    }
    return true;
  } catch (const text::FileError& e) {
    error = e.what();
    return false;
  }
}

}  // namespace zamru::reports
