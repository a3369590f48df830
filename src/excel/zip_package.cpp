#include "excel/zip_package.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>

#include "excel/workbook_view.h"
#include "excel/zip_writer.h"
#include "text/file_replacement.h"

namespace zamru::excel {

namespace {
std::string u8(const std::filesystem::path& p) {
  const auto s = p.u8string();
  return std::string(s.begin(), s.end());
}
}  // namespace

ZipPackage::ZipPackage(const std::filesystem::path& file) : file_(file) {
  int error = 0;
  zip_ = zip_open(u8(file).c_str(), ZIP_RDONLY, &error);
  if (!zip_) {
    if (!std::filesystem::exists(file)) throw ExcelError("ファイルが見つかりません: " + u8(file));
    throw ExcelError("Excelブック(xlsx)として開けません: " + u8(file));
  }
  const auto n = zip_get_num_entries(zip_, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* name = zip_get_name(zip_, static_cast<zip_uint64_t>(i), 0);
    if (name) order_.emplace_back(name);
  }
}

ZipPackage::~ZipPackage() {
  if (zip_) zip_discard(zip_);
}

bool ZipPackage::has(const std::string& part) const {
  if (removed_.count(part)) return false;
  return replaced_.count(part) || produced_.count(part) || std::find(order_.begin(), order_.end(), part) != order_.end();
}

std::string ZipPackage::read(const std::string& part) const {
  if (removed_.count(part)) throw ExcelError("ブック内の部品がありません: " + part);
  if (auto it = replaced_.find(part); it != replaced_.end()) return it->second;
  if (auto it = produced_.find(part); it != produced_.end()) {
    WholePartWriter w;
    it->second(w);
    return std::move(w.text);
  }
  zip_stat_t st;
  if (zip_stat(zip_, part.c_str(), 0, &st) != 0) throw ExcelError("ブック内の部品がありません: " + part + " (" + u8(file_) + ")");
  std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> f(zip_fopen(zip_, part.c_str(), 0), zip_fclose);
  if (!f) throw ExcelError("ブック内の部品を読めません: " + part + " (" + u8(file_) + ")");
  std::string out(st.size, '\0');
  zip_uint64_t done = 0;
  while (done < st.size) {
    const auto got = zip_fread(f.get(), out.data() + done, st.size - done);
    if (got <= 0) throw ExcelError("ブック内の部品が壊れています: " + part + " (" + u8(file_) + ")");
    done += static_cast<zip_uint64_t>(got);
  }
  return out;
}

void ZipPackage::replace(const std::string& part, std::string bytes) {
  removed_.erase(part);
  produced_.erase(part);
  replaced_[part] = std::move(bytes);
}

void ZipPackage::produceOnSave(const std::string& part, Producer producer) {
  removed_.erase(part);
  replaced_.erase(part);
  produced_[part] = std::move(producer);
}

void ZipPackage::remove(const std::string& part) {
  replaced_.erase(part);
  produced_.erase(part);
  removed_[part] = true;
}

std::vector<std::string> ZipPackage::parts() const {
  std::vector<std::string> out;
  for (const auto& p : order_)
    if (!removed_.count(p)) out.push_back(p);
  auto addNew = [&](const std::string& p) {
    if (std::find(order_.begin(), order_.end(), p) == order_.end()) out.push_back(p);
  };
  for (const auto& [p, _] : replaced_) addNew(p);
  for (const auto& [p, _] : produced_) addNew(p);
  return out;
}

void ZipPackage::save(const std::filesystem::path& target, int deflateLevel) const {
  std::optional<text::FileReplacement> file;
  try {
    file.emplace(target);
  } catch (const text::FileError& e) {
    throw ExcelError(e.what());
  }
  try {
    ZipWriter out(file->fd(), target, deflateLevel);
    for (const auto& part : parts()) {
      if (auto it = replaced_.find(part); it != replaced_.end()) {
        out.addDeflated(part, [&](PartWriter& w) { w.text = it->second; });
      } else if (auto pit = produced_.find(part); pit != produced_.end()) {
        out.addDeflated(part, pit->second);
      } else {
        // Untouched parts keep their compressed bytes: nothing to deflate again.
        const auto index = zip_name_locate(zip_, part.c_str(), 0);
        zip_stat_t st;
        if (index < 0 || zip_stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &st) != 0)
          throw ExcelError("ブック内の部品がありません: " + part);
        ZipWriter::Stored info;
        info.method = st.comp_method;
        info.crc = st.crc;
        info.size = st.size;
        info.compressedSize = st.comp_size;
        std::tm t{};
        localtime_r(&st.mtime, &t);
        info.dosTime = static_cast<std::uint16_t>((t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec / 2));
        info.dosDate = static_cast<std::uint16_t>(((std::max(t.tm_year, 80) - 80) << 9) | ((t.tm_mon + 1) << 5) | t.tm_mday);
        out.addStored(part, info, [&](std::string& bytes) {
          std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> f(zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), ZIP_FL_COMPRESSED), zip_fclose);
          if (!f) throw ExcelError("ブック内の部品を読めません: " + part + " (" + u8(file_) + ")");
          bytes.resize(st.comp_size);
          zip_uint64_t done = 0;
          while (done < st.comp_size) {
            const auto got = zip_fread(f.get(), bytes.data() + done, st.comp_size - done);
            if (got <= 0) throw ExcelError("ブック内の部品が壊れています: " + part + " (" + u8(file_) + ")");
            done += static_cast<zip_uint64_t>(got);
          }
        });
      }
    }
    out.finish();
  } catch (const ExcelError& e) {
    throw ExcelError("ファイルを書き込めません: " + u8(target) + " (" + e.what() + ")");
  }
  try {
    file->commit();
  } catch (const text::FileError& e) {
    throw ExcelError(e.what());
  }
}

}  // namespace zamru::excel
