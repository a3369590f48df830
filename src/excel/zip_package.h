#pragma once
// The zip container of a workbook: parts are read on demand, changed parts are kept in
// memory, and saving writes a new container in which every untouched part is copied
// as its original compressed bytes.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "excel/part_writer.h"

struct zip;

namespace zamru::excel {

class ZipPackage {
 public:
  explicit ZipPackage(const std::filesystem::path& file);  // throws ExcelError
  ~ZipPackage();
  ZipPackage(const ZipPackage&) = delete;
  ZipPackage& operator=(const ZipPackage&) = delete;

  const std::filesystem::path& file() const { return file_; }
  bool has(const std::string& part) const;
  // The part's current bytes (replaced or original).
  std::string read(const std::string& part) const;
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
  std::filesystem::path file_;
  ::zip* zip_ = nullptr;
  std::vector<std::string> order_;
  std::map<std::string, std::string> replaced_;
  std::map<std::string, Producer> produced_;
  std::map<std::string, bool> removed_;
};

}  // namespace zamru::excel
