#pragma once
// The cells of a legacy .xls workbook as the reader process (zamru-xls-reader) hands them
// over a pipe. FreeXL reads the file in that process of its own, so that a damaged
// workbook that makes the library crash, hang or exhaust memory ends only that process.
// Both sides are ours, yet the reading side trusts nothing: a process killed halfway
// leaves a cut stream, and a library that went wrong may write anything before it dies.
//
// The stream is a sequence of records, each a kind byte and little-endian fields:
//   'S' u32 length, name          a sheet starts; its cells follow
//   'N' u32 row, u16 col, f64     a number            (rows and columns count from 1)
//   'T' u32 row, u16 col, u32 length, UTF-8 text     a text
//   'D' / 'A' / 'M' like 'T'      a date "YYYY-MM-DD", a date and time
//                                 "YYYY-MM-DD HH:MM:SS", a time "HH:MM:SS", as FreeXL gives them
//   'E'                           the end: everything was read
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "excel/values_workbook.h"

namespace zamru::excel::xls {

// Exit codes of the reader process besides 0.
inline constexpr int kUsage = 64;
inline constexpr int kNotAWorkbook = 2;   // FreeXL does not take the file
inline constexpr int kNoSheetList = 3;
inline constexpr int kSheetUnreadable = 4;

// The limits of the legacy format: 65 536 rows, 256 columns.
inline constexpr std::uint32_t kMaxRow = 65536;
inline constexpr std::uint16_t kMaxColumn = 256;

class StreamWriter {
 public:
  explicit StreamWriter(std::FILE* out) : out_(out) {}
  void sheet(std::string_view name);
  void number(std::uint32_t row, std::uint16_t col, double value);
  void text(char kind, std::uint32_t row, std::uint16_t col, std::string_view text);
  void end();

 private:
  void put(const void* bytes, size_t n) { std::fwrite(bytes, 1, n, out_); }
  std::FILE* out_;
};

// Builds the workbook from the stream as it comes, piece by piece. Throws ExcelError
// (without the file name, which the caller adds) on anything the writer never writes.
class StreamDecoder {
 public:
  StreamDecoder();
  void feed(const char* bytes, size_t n);
  // True once the end record has come.
  bool complete() const { return complete_; }
  std::unique_ptr<ValuesWorkbook> take();

 private:
  // Decodes one record from the front of pending_ when it is all there.
  bool decodeOne();
  std::string pending_;
  size_t at_ = 0;
  std::unique_ptr<ValuesWorkbook> book_;
  ValuesSheet* sheet_ = nullptr;
  size_t cells_ = 0;
  bool complete_ = false;
};

// A date or time text as FreeXL writes it, as a cell: a date between 1900 and 9999 with
// its serial, anything else as the text it is.
Cell dateCell(char kind, const std::string& text);

}  // namespace zamru::excel::xls
