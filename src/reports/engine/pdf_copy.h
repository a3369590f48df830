#pragma once
// A PDF beside every finished document (item 199, "PDFも出力する"): offices send many
// documents as PDF. The workbook is never touched by the conversion.
#include <filesystem>
#include <string>

namespace zamru::reports {

inline constexpr int kPdfBesideItem = 199;

// Writes NAME.pdf beside the workbook NAME.xlsx (converted in a folder of its own, then
// renamed into place, so a failed run leaves no half PDF and an older PDF stays until the
// new one is whole). False with a Japanese reason in `error`.
bool writePdfBeside(const std::filesystem::path& workbook, std::string& error);

}  // namespace zamru::reports
