/*
 * StreamWriter encodes the reader process's records, and StreamDecoder rebuilds a ValuesWorkbook
 * from them, taking the stream in chunks of any size. feed appends to pending_ and decodes whole
 * records until one is incomplete, keeping only the unconsumed tail. Each length and cell position
 * is checked as soon as its header is present, so a bad size is refused before its body is
 * awaited. Date records become date cells or stay text through dateCell.
 */
#include "excel/xls_stream.h"

#include <cmath>
#include <cstring>
#include <type_traits>

#include "excel/read_limits.h"
#include "text/serial_date.h"

namespace zamru::excel::xls {

namespace {
// A cell of the legacy format holds at most 32 767 characters, three bytes each in UTF-8.
constexpr std::uint32_t kMaxText = 3 * 32767;
// Bounds on a sheet name's declared length and on the sheet count, so a damaged header cannot make
// the decoder buffer or allocate without end.
constexpr std::uint32_t kMaxSheetName = 1024;
constexpr size_t kMaxSheets = 4096;

// Assembles sizeof(T) bytes low byte first, whatever the host order or alignment: bytes 01 02 as
// std::uint16_t give 0x0201. A floating value is built as integer bits and copied in, so a double
// keeps its 8 bytes unchanged.
template <class T>
T readLittle(const char* p) {
  T v{};
  unsigned char bytes[sizeof(T)];
  std::memcpy(bytes, p, sizeof(T));
  if constexpr (std::is_floating_point_v<T>) {
    std::uint64_t bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    std::memcpy(&v, &bits, sizeof(T));
  } else {
    for (size_t i = 0; i < sizeof(T); ++i) v = static_cast<T>(v | static_cast<T>(static_cast<T>(bytes[i]) << (8 * i)));
  }
  return v;
}

// The inverse of readLittle: emits sizeof(T) bytes low byte first, so a std::uint32_t 5 becomes 05
// 00 00 00.
template <class T>
void appendLittle(std::string& out, T v) {
  std::uint64_t bits = 0;
  if constexpr (std::is_floating_point_v<T>) std::memcpy(&bits, &v, sizeof(T));
  else bits = static_cast<std::uint64_t>(v);
  for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

[[noreturn]] void broken(const std::string& what) { throw ExcelError("読み込み部からのデータが壊れています（" + what + "）。"); }

// Digits of a fixed-width field, or -1.
int field(const std::string& s, size_t at, size_t width) {
  if (at + width > s.size()) return -1;
  int v = 0;
  for (size_t i = at; i < at + width; ++i) {
    if (s[i] < '0' || s[i] > '9') return -1;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

bool validTime(int h, int mi, int s) { return h >= 0 && h < 24 && mi >= 0 && mi < 60 && s >= 0 && s < 60; }
}  // namespace

void StreamWriter::sheet(std::string_view name) {
  std::string r(1, 'S');
  appendLittle(r, static_cast<std::uint32_t>(name.size()));
  r.append(name);
  put(r.data(), r.size());
}

void StreamWriter::number(std::uint32_t row, std::uint16_t col, double value) {
  std::string r(1, 'N');
  appendLittle(r, row);
  appendLittle(r, col);
  appendLittle(r, value);
  put(r.data(), r.size());
}

void StreamWriter::text(char kind, std::uint32_t row, std::uint16_t col, std::string_view text) {
  std::string r(1, kind);
  appendLittle(r, row);
  appendLittle(r, col);
  appendLittle(r, static_cast<std::uint32_t>(text.size()));
  r.append(text);
  put(r.data(), r.size());
}

void StreamWriter::end() {
  // Flushing makes every buffered record reach the pipe once the end record is written.
  put("E", 1);
  std::fflush(out_);
}

Cell dateCell(char kind, const std::string& text) {
  // "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "HH:MM:SS".
  if (kind == 'M') {
    const int h = field(text, 0, 2), mi = field(text, 3, 2), s = field(text, 6, 2);
    if (text.size() == 8 && text[2] == ':' && text[5] == ':' && validTime(h, mi, s))
      return Cell::fromDate(text::serialFromTime(h, mi, s));
    return Cell::fromText(text);
  }
  const int y = field(text, 0, 4), mo = field(text, 5, 2), d = field(text, 8, 2);
  // Days are checked only against 1 to 31 here. A text not in date form leaves serial at -1, and
  // the final test returns it as text.
  const bool dateForm = text.size() >= 10 && text[4] == '-' && text[7] == '-' && y >= 0 && mo >= 1 && mo <= 12 && d >= 1 && d <= 31;
  double serial = dateForm ? text::serialFromDate(y, mo, d) : -1;
  if (kind == 'A') {
    const int h = field(text, 11, 2), mi = field(text, 14, 2), s = field(text, 17, 2);
    // A date and time must be exactly 19 characters with a space before the time. Any mismatch
    // keeps the whole value as text.
    if (text.size() != 19 || text[10] != ' ' || text[13] != ':' || text[16] != ':' || !validTime(h, mi, s)) return Cell::fromText(text);
    serial += text::serialFromTime(h, mi, s);
  } else if (text.size() != 10) {
    return Cell::fromText(text);
  }
  return dateForm && serial >= 1 && text::isSpreadsheetDate(serial) ? Cell::fromDate(serial) : Cell::fromText(text);
}

StreamDecoder::StreamDecoder() : book_(std::make_unique<ValuesWorkbook>()) {}

void StreamDecoder::feed(const char* bytes, size_t n) {
  if (complete_ && n) broken("終わりの後にデータがあります");
  pending_.append(bytes, n);
  // Decoding stops at the first record not yet fully present. Erasing the consumed prefix leaves
  // pending_ holding only that partial record; for example, 3 bytes of a 15-byte number record
  // wait for the next chunk.
  while (!complete_ && decodeOne()) {
  }
  pending_.erase(0, at_);
  at_ = 0;
}

bool StreamDecoder::decodeOne() {
  const size_t left = pending_.size() - at_;
  if (left == 0) return false;
  const char* p = pending_.data() + at_;
  const char kind = p[0];
  switch (kind) {
    case 'E':
      complete_ = true;
      at_ += 1;
      // The end record must be the last byte of its chunk. Bytes in a later chunk are refused by
      // feed.
      if (pending_.size() > at_) broken("終わりの後にデータがあります");
      return false;
    case 'S': {
      if (left < 5) return false;
      const auto length = readLittle<std::uint32_t>(p + 1);
      // The length is checked before the body arrives, so a huge declared length is refused at
      // once instead of being buffered.
      if (length > kMaxSheetName) broken("シート名が長すぎます");
      if (left < 5 + length) return false;
      if (book_->sheetNames().size() >= kMaxSheets) broken("シートが多すぎます");
      sheet_ = &book_->addSheet(std::string(p + 5, length));
      at_ += 5 + length;
      return true;
    }
    case 'N':
    case 'T':
    case 'D':
    case 'A':
    case 'M': {
      const size_t head = 1 + 4 + 2;
      if (left < head) return false;
      const auto row = readLittle<std::uint32_t>(p + 1);
      const auto col = readLittle<std::uint16_t>(p + 5);
      // These checks use the header alone; rows run from 1 to kMaxRow and columns from 1 to
      // kMaxColumn.
      if (!sheet_) broken("シートより前にセルがあります");
      if (row < 1 || row > kMaxRow || col < 1 || col > kMaxColumn) broken("セル位置が範囲外です");
      size_t size = head;
      Cell value;
      if (kind == 'N') {
        size += 8;
        if (left < size) return false;
        const double v = readLittle<double>(p + head);
        // The legacy format has no infinities or NaN; a value that reads as one is damaged.
        value = std::isfinite(v) ? Cell::fromNumber(v) : Cell::fromText("#NUM!");
      } else {
        if (left < head + 4) return false;
        const auto length = readLittle<std::uint32_t>(p + head);
        if (length > kMaxText) broken("セルの文字列が長すぎます");
        size += 4 + length;
        if (left < size) return false;
        std::string text(p + head + 4, length);
        value = kind == 'T' ? Cell::fromText(std::move(text)) : dateCell(kind, text);
      }
      // Counts every cell record, including one written again at the same position.
      if (++cells_ > kMaxReadCells)
        throw ExcelError("値のあるセルが " + std::to_string(kMaxReadCells) + " 個を超えています。入力のブックとしては大きすぎます。");
      sheet_->set(static_cast<int>(row), col, std::move(value));
      at_ += size;
      return true;
    }
    default: broken("不明な記録");
  }
}

// Fails unless the end record came; afterwards book_ is empty.
std::unique_ptr<ValuesWorkbook> StreamDecoder::take() {
  if (!complete_) broken("途中で終わっています");
  return std::move(book_);
}

}  // namespace zamru::excel::xls
