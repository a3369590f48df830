#pragma once
// Test programs run outside the program folder, where the readers look for the .xls
// reader program; this points them at the one of this build.
#include <cstdlib>

#include "support/paths.h"

namespace zamru::test {
inline void useBuiltXlsReader() { ::setenv("ZAMRU_XLS_READER", (programDir() / "zamru-xls-reader").c_str(), 1); }
}  // namespace zamru::test
