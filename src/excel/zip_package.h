#pragma once
// The zip container of a workbook: parts are read on demand, changed parts are kept in
// memory, and saving writes a new container in which every untouched part is copied
// as its original compressed bytes.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "excel/part_inflater.h"
#include "excel/part_writer.h"

struct zip;
struct zip_file;

namespace zamru::excel {

// The bytes of one part a piece at a time: a sheet of many rows is read without ever
// being whole in memory, and a part that inflates beyond kMaxPartBytes (or to another
// size than its entry declares) is refused while it is read, not after.
class PartStream {
 public:
  ~PartStream();
  PartStream(const PartStream&) = delete;
  PartStream& operator=(const PartStream&) = delete;
  // Up to `n` bytes into `out`; 0 at the end. Throws ExcelError naming the part and file.
  size_t read(char* out, size_t n);
  const std::string& part() const { return part_; }

 private:
  friend class ZipPackage;
  PartStream(std::string part, std::string where) : part_(std::move(part)), where_(std::move(where)) {}
  std::string part_, where_;
  ::zip_file* file_ = nullptr;
  std::unique_ptr<PartInflater> inflater_;  // deflated entries: their stored bytes are inflated here
  std::uint64_t declared_ = 0, done_ = 0;
  std::string memory_;  // a part replaced or produced in this session
  bool inMemory_ = false;
};

class ZipPackage {
 public:
  explicit ZipPackage(const std::filesystem::path& file);  // throws ExcelError
  ~ZipPackage();
  ZipPackage(const ZipPackage&) = delete;
  ZipPackage& operator=(const ZipPackage&) = delete;

  const std::filesystem::path& file() const { return file_; }
  bool has(const std::string& part) const;
  // The part's current bytes (replaced or original); throws ExcelError beyond kMaxPartBytes.
  std::string read(const std::string& part) const;
  std::unique_ptr<PartStream> stream(const std::string& part) const;
  // The part as the file holds it, whatever this session replaced ("" when the file has none).
  std::string readStored(const std::string& part) const;
  void replace(const std::string& part, std::string bytes);
  void remove(const std::string& part);
  // Part names in container order, new parts last.
  std::vector<std::string> parts() const;

  // Large parts are produced only while saving, so that a sheet of many thousand rows
  // never exists twice in memory.
  using Producer = std::function<void(PartWriter&)>;
  void produceOnSave(const std::string& part, Producer producer);

  // Writes the package to `target` through a temporary file in the same folder renamed
  // into place, so that a failure never leaves half a file behind.
  void save(const std::filesystem::path& target, int deflateLevel) const;

 private:
  void openEntry(PartStream& s) const;
  std::string readAll(PartStream& s) const;

  std::filesystem::path file_;
  ::zip* zip_ = nullptr;
  std::vector<std::string> order_;
  std::map<std::string, std::string> replaced_;
  std::map<std::string, Producer> produced_;
  std::map<std::string, bool> removed_;
};

}  // namespace zamru::excel
