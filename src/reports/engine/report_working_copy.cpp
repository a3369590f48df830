#include "reports/engine/report_working_copy.h"


#include "excel/workbook.h"
#include "reports/engine/libreoffice.h"
#include "reports/engine/program_folder.h"
#include "text/file_replacement.h"

namespace zamru::reports {

using namespace excel;

namespace {
std::string u8(const std::filesystem::path& p) {
  const auto s = p.u8string();
  return std::string(s.begin(), s.end());
}
std::filesystem::path fromU8(const std::string& s) { return std::filesystem::path(std::u8string(s.begin(), s.end())); }

bool hasXlsExtension(const std::filesystem::path& p) {
  auto ext = p.extension().string();
  for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".xls";
}

// Drops the first n UTF-8 characters (Excel shortens long names of its owner file so).
std::string dropChars(const std::string& s, int n) {
  size_t i = 0;
  while (n-- > 0 && i < s.size()) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return s.substr(i);
}

}  // namespace

std::string xlsxName(std::string_view name) {
  std::string s(name);
  while (!s.empty() && (s.front() == '\\' || s.front() == '/')) s.erase(s.begin());
  if (s.size() >= 4) {
    std::string tail = s.substr(s.size() - 4);
    for (auto& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (tail == ".xls") s = s.substr(0, s.size() - 4) + ".xlsx";
  }
  return s;
}

std::filesystem::path programTemplate(std::string_view name) { return programFolder() / fromU8(xlsxName(name)); }

bool isOpenElsewhere(const std::filesystem::path& file) {
  const auto dir = file.parent_path();
  const std::string name = u8(file.filename());
  for (const auto& lock : {".~lock." + name + "#", "~$" + name, "~$" + dropChars(name, 2)})
    if (std::filesystem::exists(dir / fromU8(lock))) return true;
  return false;
}

OpenedTemplate openTemplate(const std::filesystem::path& templ, const std::filesystem::path& target) {
  OpenedTemplate opened;
  std::filesystem::path source = templ;
  if (hasXlsExtension(templ)) {
    auto sibling = templ;
    sibling.replace_extension(".xlsx");
    if (std::filesystem::exists(sibling)) {
      source = sibling;
    } else {
      if (!std::filesystem::exists(templ)) throw TemplateError("雛形ファイルがありません: " + u8(templ));
      if (!libreOfficeInstalled())
        throw TemplateError("雛形「" + u8(templ) + "」は .xls 形式です。Excel で .xlsx 形式に保存し直してから選択して下さい。");
      try {
        opened.converted = std::make_unique<text::TempFolder>(target);
      } catch (const text::FileError& e) {
        throw WorkingCopyRefused(e.what());
      }
      std::string ignored;  // a failed conversion is told below, with what the user can do
      convertWithLibreOffice(templ, "xlsx", opened.converted->path(), ignored);
      source = opened.converted->path() / templ.filename();
      source.replace_extension(".xlsx");
      if (!std::filesystem::exists(source))
        throw TemplateError("雛形「" + u8(templ) + "」を .xlsx 形式に変換できませんでした。Excel で .xlsx 形式に保存し直してから選択して下さい。");
    }
  }
  if (!std::filesystem::exists(source)) throw TemplateError("雛形ファイルがありません: " + u8(source));
  // The template is only read; the document is written to the working copy when it is
  // saved, so a template that is no workbook, or a run that ends early, never replaces
  // the working copy of the last run.
  try {
    opened.book = std::make_unique<Workbook>(source);
  } catch (const ExcelError& e) {
    throw TemplateError("雛形「" + u8(source) + "」はExcelブック(xlsx)として開けません。\n" + e.what());
  }
  return opened;
}

OpenedTemplate::OpenedTemplate() = default;
OpenedTemplate::OpenedTemplate(OpenedTemplate&&) noexcept = default;
OpenedTemplate& OpenedTemplate::operator=(OpenedTemplate&&) noexcept = default;
OpenedTemplate::~OpenedTemplate() = default;

}  // namespace zamru::reports
