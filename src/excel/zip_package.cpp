/*
 * Reads a workbook's zip container through libzip and records this session's changes in three maps
 * keyed by part name: replaced bytes, producers run at save time, and removals. Each mutator
 * erases the part from the other two maps, so a part sits in at most one of them. Reads check
 * removals, then replacements, then producers, and only then the archive entry, whose inflated
 * size is checked against its declared size as bytes arrive. save walks parts(), deflating changed
 * parts and copying untouched entries' compressed bytes.
 */
#include "excel/zip_package.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>

#include "excel/read_limits.h"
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
    // A failed open is called a missing file only when nothing exists at the path.
    if (!std::filesystem::exists(file)) throw ExcelError("ファイルが見つかりません: " + u8(file));
    throw ExcelError("Excelブック(xlsx)として開けません: " + u8(file));
  }
  const auto n = zip_get_num_entries(zip_, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* name = zip_get_name(zip_, static_cast<zip_uint64_t>(i), 0);
    // order_ keeps the archive's entry order; parts() and save() follow it, and has() searches it
    // linearly.
    if (name) order_.emplace_back(name);
  }
}

ZipPackage::~ZipPackage() {
  if (zip_) zip_discard(zip_);
}

bool ZipPackage::has(const std::string& part) const {
  // A removal hides an original entry; replaced or produced parts count as present even when the
  // archive lacks them.
  if (removed_.count(part)) return false;
  return replaced_.count(part) || produced_.count(part) || std::find(order_.begin(), order_.end(), part) != order_.end();
}

PartStream::~PartStream() {
  // The inflater reads from file_, so it is released before the entry is closed.
  inflater_.reset();
  if (file_) zip_fclose(file_);
}

size_t PartStream::read(char* out, size_t n) {
  if (inMemory_) {
    const size_t got = std::min(n, memory_.size() - static_cast<size_t>(done_));
    memory_.copy(out, got, static_cast<size_t>(done_));
    done_ += got;
    return got;
  }
  // One byte more than the entry declares tells a lying entry from an honest one.
  const std::uint64_t room = std::min<std::uint64_t>(n, declared_ + 1 - done_);
  const auto got = !room ? 0 : inflater_ ? inflater_->read(out, room) : zip_fread(file_, out, room);
  if (got < 0) throw ExcelError("ブック内の部品が壊れています: " + part_ + " (" + where_ + ")");
  done_ += static_cast<std::uint64_t>(got);
  // Ending early fails too: a read of 0 before done_ reaches declared_ means the entry was smaller
  // than recorded.
  if (done_ > declared_ || (got == 0 && done_ != declared_))
    throw ExcelError("ブック内の部品が壊れています（展開した大きさが記録と違います）: " + part_ + " (" + where_ + ")");
  return static_cast<size_t>(got);
}

std::unique_ptr<PartStream> ZipPackage::stream(const std::string& part) const {
  std::unique_ptr<PartStream> s(new PartStream(part, u8(file_)));
  if (removed_.count(part)) throw ExcelError("ブック内の部品がありません: " + part);
  if (auto it = replaced_.find(part); it != replaced_.end()) {
    s->memory_ = it->second;
    s->inMemory_ = true;
    return s;
  }
  if (auto it = produced_.find(part); it != produced_.end()) {
    WholePartWriter w;
    // The producer runs now and its text becomes the stream's memory; save runs it again.
    it->second(w);
    s->memory_ = std::move(w.text);
    s->inMemory_ = true;
    return s;
  }
  openEntry(*s);
  return s;
}

void ZipPackage::openEntry(PartStream& s) const {
  const std::string& part = s.part();
  zip_stat_t st;
  if (zip_stat(zip_, part.c_str(), 0, &st) != 0) throw ExcelError("ブック内の部品がありません: " + part + " (" + u8(file_) + ")");
  // Without a reported size, or above kMaxPartBytes, the entry is refused before any byte is read;
  // declared_ then bounds every read().
  if (!(st.valid & ZIP_STAT_SIZE) || st.size > kMaxPartBytes)
    throw ExcelError("ブック内の部品 " + part + " は展開すると " + std::to_string(st.size >> 20) + " MB になり、読み込める大きさ (" +
                     std::to_string(kMaxPartBytes >> 20) + " MB) を超えています。壊れているか、Excel のブックではありません (" + u8(file_) + ")");
  s.declared_ = st.size;
  // Only unencrypted deflate entries with a known checksum are read raw and inflated by
  // PartInflater; any other entry goes through libzip's own decoding.
  const bool deflated = (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_DEFLATE && (st.valid & ZIP_STAT_CRC) &&
                        (!(st.valid & ZIP_STAT_ENCRYPTION_METHOD) || st.encryption_method == ZIP_EM_NONE);
  s.file_ = zip_fopen(zip_, part.c_str(), deflated ? ZIP_FL_COMPRESSED : 0);
  if (!s.file_) throw ExcelError("ブック内の部品を読めません: " + part + " (" + u8(file_) + ")");
  // A compressed size of 0 is passed when libzip does not report one.
  if (deflated) s.inflater_ = std::make_unique<PartInflater>(s.file_, (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0, st.crc);
}

std::string ZipPackage::read(const std::string& part) const {
  if (!removed_.count(part))
    if (auto it = replaced_.find(part); it != replaced_.end()) return it->second;
  const auto s = stream(part);
  if (s->inMemory_) return std::move(s->memory_);
  return readAll(*s);
}

std::string ZipPackage::readStored(const std::string& part) const {
  // An absent name gives an empty string, not an error; replacements, producers and removals are
  // ignored.
  if (zip_name_locate(zip_, part.c_str(), 0) < 0) return {};
  std::unique_ptr<PartStream> s(new PartStream(part, u8(file_)));
  openEntry(*s);
  return readAll(*s);
}

std::string ZipPackage::readAll(PartStream& s) const {
  // Sized from the declared size; read() throws before passing it, so the loop stays inside out.
  std::string out(s.declared_, '\0');
  size_t done = 0;
  while (const size_t got = s.read(out.data() + done, out.size() - done)) done += got;
  char extra;
  // One more read confirms the entry ends exactly at the declared size.
  if (s.read(&extra, 1) != 0) throw ExcelError("ブック内の部品が壊れています: " + s.part() + " (" + u8(file_) + ")");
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
  // New parts follow in name order, replaced ones before produced ones.
  for (const auto& [p, _] : replaced_) addNew(p);
  for (const auto& [p, _] : produced_) addNew(p);
  return out;
}

void ZipPackage::save(const std::filesystem::path& target, int deflateLevel) const {
  std::optional<text::FileReplacement> file;
  try {
    // Creating the replacement first turns its errors into ExcelError before anything is written.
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
        // The entry's modification time is turned back into DOS fields: seconds halved, years
        // before 1980 raised to 1980.
        localtime_r(&st.mtime, &t);
        info.dosTime = static_cast<std::uint16_t>((t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec / 2));
        info.dosDate = static_cast<std::uint16_t>(((std::max(t.tm_year, 80) - 80) << 9) | ((t.tm_mon + 1) << 5) | t.tm_mday);
        out.addStored(part, info, [&](std::string& bytes) {
          // The raw compressed bytes must total comp_size; an error or a read of 0 before then
          // throws.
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
    // finish() writes the central directory and closes the writer's stream; commit runs only after
    // it succeeds.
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
