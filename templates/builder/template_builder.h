#pragma once
// Renders one template source (a JSON layout) into an .xlsx workbook.
#include <filesystem>

namespace zamru::templates {

// Writes `output` from `source`. The workbook is written to a temporary name in the
// output's folder and renamed into place, so a failure leaves any earlier file intact.
// Throws SourceError (a fault in the source, with its place) or std::runtime_error.
void buildTemplate(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace zamru::templates
