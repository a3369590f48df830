#pragma once
// The one rounding routine of areas and of the key search window. Modes: 0 cuts off,
// 1 rounds halves up, 2 raises to the next unit unless the excess is below a tenth of it;
// any other mode cuts off without the guard. The tiny guard offsets absorb binary noise
// such as 12.345 stored as 12.3449999…
namespace zamru::text {

double roundArea(double value, int decimals, int mode);

}  // namespace zamru::text
