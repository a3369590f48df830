#pragma once
// One registry workbook from tab-separated rows: a single sheet named as the rows say.
// Cells are typed as the database typed them: numbers, dates ("2024/5/14") and times
// ("9:30") as such, everything else as text; a leading "'" keeps a number as text ("'0001").
#include <filesystem>

#include "input_workbook_writer.h"

namespace zamru::examples {

// Written to a temporary name beside `output` and renamed into place; throws InputError.
void writeRegistryWorkbook(const SheetRows& sheet, const std::filesystem::path& output);

}  // namespace zamru::examples
