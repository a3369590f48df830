#include "reports/engine/pdf_copy.h"

#include "reports/engine/libreoffice.h"

namespace zamru::reports {

bool writePdfBeside(const std::filesystem::path& workbook, std::string& error) {
  namespace fs = std::filesystem;
  const fs::path work = workbook.parent_path() / ".zamru-pdf";
  std::error_code ec;
  fs::remove_all(work, ec);
  bool ok = convertWithLibreOffice(workbook, "pdf", work, error);
  if (ok) {
    fs::path pdf = workbook;
    pdf.replace_extension(".pdf");
    fs::rename(work / pdf.filename(), pdf, ec);
    if (ec) {
      error = "PDF を置き換えられません（開かれているのでは？）。";
      ok = false;
    }
  }
  fs::remove_all(work, ec);
  return ok;
}

}  // namespace zamru::reports
