#pragma once
// Writes the converted tables into a copy of the template "ZamruDORG.xlsx": land rows to
// sheet "LAND" and owners to sheet "PERSON", both from row 2. The template is only read;
// the copy appears whole or not at all.
#include <filesystem>
#include <vector>

#include "convert/registry_tables.h"

namespace zamru::convert {

// Throws ConvertFailure when the template cannot be read, the target is open in a
// spreadsheet program or cannot be written.
void WriteZamruData(const std::filesystem::path& templateFile, const std::filesystem::path& target,
                    const std::vector<LandRow>& land, const std::vector<OwnerRow>& owners);

}  // namespace zamru::convert
