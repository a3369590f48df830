#pragma once
// LibreOffice as a converter (a user's .xls template to .xlsx, a finished document to PDF):
// run headless with a private profile, so that a LibreOffice the user has open is neither
// used nor disturbed, and stopped when it takes longer than the time limit.
#include <chrono>
#include <filesystem>
#include <string>

namespace zamru::reports {

// True when `soffice` is on the PATH.
bool libreOfficeInstalled();

// Converts `source` into `format` ("pdf", "xlsx") in `outDir` (created when missing); the
// converted file is `outDir`/<source stem>.<format>. False with a Japanese reason in
// `error` when LibreOffice is missing, fails, or runs past `limit`.
bool convertWithLibreOffice(const std::filesystem::path& source, const std::string& format,
                            const std::filesystem::path& outDir, std::string& error,
                            std::chrono::seconds limit = std::chrono::seconds(300));

}  // namespace zamru::reports
