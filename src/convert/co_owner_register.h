#pragma once
// Sheet "登記共有": A1 the number of blocks; block h fills rows (h-1)*50+2 to (h-1)*50+51,
// one co-owner per row (D address, E house number, G name, H share "a,b"), ending at the
// first row whose D is empty.
#include <string>

#include "convert/registry_tables.h"
#include "excel/workbook_view.h"

namespace zamru::convert {

// `origin` names the workbook in messages. Throws ConvertFailure beyond 2000 co-owners.
CoOwnerRegister ReadCoOwnerRegister(const excel::SheetView& sheet, const std::string& origin);

}  // namespace zamru::convert
