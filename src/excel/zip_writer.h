#pragma once
// The zip container written by us: parts produced while saving are deflated piece by
// piece as they are written, and untouched parts are copied as their stored compressed
// bytes. The file is written in one pass, each local header patched once its part is done.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "excel/part_writer.h"

namespace zamru::excel {

class ZipWriter {
 public:
  // Writes into the open file `fd` (the caller's temporary file, named `file` in
  // messages). Throws ExcelError when it cannot be written.
  ZipWriter(int fd, const std::filesystem::path& file, int deflateLevel);
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  // A part copied as it is stored in another container.
  struct Stored {
    std::uint16_t method = 0;
    std::uint32_t crc = 0;
    std::uint64_t compressedSize = 0, size = 0;
    std::uint16_t dosTime = 0, dosDate = 0;
  };
  void addStored(const std::string& name, const Stored& info, const std::function<void(std::string&)>& readCompressed);
  // A part deflated from what `produce` writes into the PartWriter it is given.
  void addDeflated(const std::string& name, const std::function<void(PartWriter&)>& produce);
  // Writes the central directory and closes the file.
  void finish();

 private:
  struct Entry {
    std::string name;
    Stored info;
    std::uint64_t offset = 0;
  };
  class Deflater;
  void put(std::string_view bytes);
  void writeLocalHeader(const Entry& e);
  void check(bool ok);

  std::filesystem::path file_;
  std::FILE* out_ = nullptr;
  int level_;
  std::uint64_t offset_ = 0;
  std::vector<Entry> entries_;
  std::uint16_t dosTime_ = 0, dosDate_ = 0;
};

}  // namespace zamru::excel
