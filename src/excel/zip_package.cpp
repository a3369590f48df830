#include "excel/zip_package.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <system_error>

#include "excel/workbook_view.h"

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
  if (auto it = produced_.find(part); it != produced_.end()) return it->second();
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
  auto temp = target;
  temp += ".zamru-tmp";
  std::filesystem::remove(temp);
  int error = 0;
  zip_t* out = zip_open(u8(temp).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!out) throw ExcelError("ファイルを書き込めません: " + u8(target));
  std::vector<std::string> keepAlive;  // produced bytes live until zip_close has written them
  keepAlive.reserve(produced_.size());
  auto fail = [&](const std::string& why) {
    zip_discard(out);
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    throw ExcelError("ファイルを書き込めません: " + u8(target) + " (" + why + ")");
  };
  for (const auto& part : parts()) {
    zip_source_t* src = nullptr;
    bool recompress = true;
    const std::string* bytes = nullptr;
    if (auto it = replaced_.find(part); it != replaced_.end()) {
      bytes = &it->second;
    } else if (auto pit = produced_.find(part); pit != produced_.end()) {
      keepAlive.push_back(pit->second());
      bytes = &keepAlive.back();
    }
    if (bytes) {
      src = zip_source_buffer(out, bytes->data(), bytes->size(), 0);
    } else {
      const auto index = zip_name_locate(zip_, part.c_str(), 0);
      if (index < 0) fail(part);
      // Untouched parts keep their compressed bytes: nothing to deflate again.
      src = zip_source_zip(out, zip_, static_cast<zip_uint64_t>(index), ZIP_FL_COMPRESSED, 0, -1);
      recompress = false;
    }
    if (!src) fail(part);
    const auto added = zip_file_add(out, part.c_str(), src, ZIP_FL_ENC_UTF_8);
    if (added < 0) {
      zip_source_free(src);
      fail(part);
    }
    if (recompress) zip_set_file_compression(out, static_cast<zip_uint64_t>(added), ZIP_CM_DEFLATE, static_cast<zip_uint32_t>(deflateLevel));
  }
  if (zip_close(out) != 0) {
    const std::string why = zip_strerror(out);
    fail(why);
  }
  std::error_code ec;
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    throw ExcelError("ファイルを置き換えられません(開かれていませんか): " + u8(target));
  }
}

}  // namespace zamru::excel
