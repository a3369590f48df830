#pragma once
// Bounds on what a workbook may make the program read, whatever its file declares. A
// zip entry of a few kilobytes can inflate to gigabytes, and a damaged legacy workbook
// can claim any size; past these bounds a file is refused with a message naming it
// instead of taking the memory of the machine. Each bound is many times what the
// largest real input (6000 parcels: a LAND sheet of about 3 MB of XML, 380 000 cells)
// or template needs.
#include <cstddef>
#include <cstdint>

namespace zamru::excel {

// Inflated bytes of one part of an .xlsx package (a sheet, the shared strings, styles).
inline constexpr std::uint64_t kMaxPartBytes = std::uint64_t{64} << 20;
// Bytes of XML parsed as one tree: every part but the rows of a sheet and the entries
// of the shared strings, which are read a piece at a time. A tree takes several times
// its text in memory.
inline constexpr std::uint64_t kMaxTreeBytes = std::uint64_t{16} << 20;
// Cells with a value that one workbook opened for reading may hold (an input workbook,
// a registry workbook, a layout sheet).
inline constexpr size_t kMaxReadCells = 2'000'000;
// Elements nested in one another in an XML part; real parts nest about a dozen deep.
inline constexpr int kMaxXmlDepth = 256;

}  // namespace zamru::excel
