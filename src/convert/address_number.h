#pragma once
// The registry database writes house numbers in a short notation: "x,5=3" for 5番3号 and
// "12=4" for 12番地4.
#include <string>

namespace zamru::convert {

// With a comma and, after it, "=": the part between them, "番", the part after "=", "号"
// (what stands before the comma is dropped). With "=" and no comma: the part before it,
// "番地", the part after it. Any other text unchanged.
std::string ConvertAddressNumber(const std::string& text);

}  // namespace zamru::convert
