/*
 * Writes a zip archive front to back on a duplicate of the caller's descriptor, keeping one Entry
 * per part for the central directory. addStored copies already compressed bytes after a header
 * built from known fields; addDeflated writes a header with placeholder checksum and sizes,
 * streams the producer's text through a Deflater into the file, then seeks back to patch those
 * fields. Only 32-bit size and offset fields are written, and addDeflated refuses values reaching
 * 4 GB. finish() must come last: it appends the directory and end record and closes the stream.
 */
#include "excel/zip_writer.h"

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <limits>

#include "excel/workbook_view.h"

namespace zamru::excel {

namespace {
constexpr std::uint32_t kLocalHeader = 0x04034b50, kCentralHeader = 0x02014b50, kEndOfCentral = 0x06054b50;
constexpr std::uint16_t kVersionNeeded = 20, kUtf8Names = 1 << 11, kDeflate = 8;

// Little-endian: 0x1234 becomes the bytes 0x34 then 0x12; le32 writes its low half first.
void le16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>((v >> 8) & 0xff);
}
void le32(std::string& out, std::uint32_t v) {
  le16(out, v & 0xffff);
  le16(out, v >> 16);
}
std::string u8(const std::filesystem::path& p) {
  const auto s = p.u8string();
  return std::string(s.begin(), s.end());
}
}  // namespace

// Deflates what the producer writes, a spill at a time, into the file behind it. ISA-L's
// deflate streams (libdeflate, as fast, only compresses whole buffers) and its level 1
// runs several times faster than zlib's.
class ZipWriter::Deflater final : public PartWriter {
 public:
  Deflater(ZipWriter& zip, int level) : zip_(zip) {
    isal_deflate_init(&z_);
    // Levels outside 0..3 are clamped; levels 1 to 3 need a work buffer of the library's default
    // size for that level, level 0 none.
    level = std::clamp(level, 0, 3);
    z_.level = static_cast<std::uint32_t>(level);
    if (level > 0) {
      levelBuffer_.resize(level == 1 ? ISAL_DEF_LVL1_DEFAULT : level == 2 ? ISAL_DEF_LVL2_DEFAULT : ISAL_DEF_LVL3_DEFAULT);
      z_.level_buf = reinterpret_cast<std::uint8_t*>(levelBuffer_.data());
      z_.level_buf_size = static_cast<std::uint32_t>(levelBuffer_.size());
    }
    z_.gzip_flag = IGZIP_DEFLATE;
    buffer_.resize(std::size_t{1} << 18);
  }
  void flush() override { pump(false); }
  void finish() { pump(true); }
  std::uint32_t crc = 0;
  std::uint64_t size = 0, compressed = 0;

 private:
  void pump(bool last) {
    // The CRC and uncompressed size accumulate over each spill; text is consumed and cleared, so
    // it holds only what the producer wrote since the last pump.
    crc = crc32_gzip_refl(crc, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    size += text.size();
    z_.next_in = reinterpret_cast<std::uint8_t*>(text.data());
    z_.avail_in = static_cast<std::uint32_t>(text.size());
    z_.end_of_stream = last ? 1 : 0;
    z_.flush = NO_FLUSH;
    do {
      z_.next_out = reinterpret_cast<std::uint8_t*>(buffer_.data());
      z_.avail_out = static_cast<std::uint32_t>(buffer_.size());
      if (isal_deflate(&z_) != COMP_OK) throw ExcelError("圧縮に失敗しました");
      const auto n = buffer_.size() - z_.avail_out;
      zip_.put(std::string_view(buffer_.data(), n));
      compressed += n;
    } while (z_.avail_in > 0 || z_.avail_out == 0 || (last && z_.internal_state.state != ZSTATE_END));
    text.clear();
  }
  ZipWriter& zip_;
  isal_zstream z_{};
  std::string levelBuffer_, buffer_;
};

ZipWriter::ZipWriter(int fd, const std::filesystem::path& file, int deflateLevel) : file_(file), level_(deflateLevel) {
  // A stream of its own on the caller's file, which stays open for the caller to finish.
  const int own = ::dup(fd);
  out_ = own < 0 ? nullptr : ::fdopen(own, "wb");
  if (!out_) {
    if (own >= 0) ::close(own);
    throw ExcelError("ファイルを書き込めません: " + u8(file));
  }
  // One timestamp, taken when the writer is created, is stamped on every deflated entry.
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  dosTime_ = static_cast<std::uint16_t>((t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec / 2));
  dosDate_ = static_cast<std::uint16_t>(((t.tm_year - 80) << 9) | ((t.tm_mon + 1) << 5) | t.tm_mday);
}

ZipWriter::~ZipWriter() {
  if (out_) std::fclose(out_);
}

void ZipWriter::check(bool ok) {
  if (!ok) throw ExcelError("ファイルを書き込めません: " + u8(file_));
}

void ZipWriter::put(std::string_view bytes) {
  if (bytes.empty()) return;
  check(std::fwrite(bytes.data(), 1, bytes.size(), out_) == bytes.size());
  // offset_ counts every byte written and becomes the next entry's header offset.
  offset_ += bytes.size();
}

void ZipWriter::writeLocalHeader(const Entry& e) {
  std::string h;
  le32(h, kLocalHeader);
  le16(h, kVersionNeeded);
  le16(h, kUtf8Names);
  le16(h, e.info.method);
  le16(h, e.info.dosTime);
  le16(h, e.info.dosDate);
  le32(h, e.info.crc);
  le32(h, static_cast<std::uint32_t>(e.info.compressedSize));
  le32(h, static_cast<std::uint32_t>(e.info.size));
  // The name length follows, then an extra-field length of 0; the name is flagged UTF-8 by bit 11
  // of the flags.
  le16(h, static_cast<std::uint32_t>(e.name.size()));
  le16(h, 0);
  h += e.name;
  put(h);
}

void ZipWriter::addStored(const std::string& name, const Stored& info, const std::function<void(std::string&)>& readCompressed) {
  Entry e{name, info, offset_};
  writeLocalHeader(e);
  std::string bytes;
  readCompressed(bytes);
  // The callback must deliver exactly the compressed size already written into the header.
  check(bytes.size() == info.compressedSize);
  put(bytes);
  entries_.push_back(std::move(e));
}

void ZipWriter::addDeflated(const std::string& name, const std::function<void(PartWriter&)>& produce) {
  Entry e{name, {}, offset_};
  e.info.method = kDeflate;
  e.info.dosTime = dosTime_;
  e.info.dosDate = dosDate_;
  writeLocalHeader(e);  // sizes and checksum follow once the part is written
  Deflater d(*this, level_);
  produce(d);
  d.finish();
  constexpr auto kLimit = std::numeric_limits<std::uint32_t>::max();
  // Values of 4294967295 or more do not fit the 32-bit fields.
  if (d.size >= kLimit || d.compressed >= kLimit || offset_ >= kLimit)
    throw ExcelError("ブックが大きすぎて保存できません (4GB 以上): " + u8(file_));
  e.info.crc = d.crc;
  e.info.size = d.size;
  e.info.compressedSize = d.compressed;
  std::string fields;
  le32(fields, e.info.crc);
  le32(fields, static_cast<std::uint32_t>(e.info.compressedSize));
  le32(fields, static_cast<std::uint32_t>(e.info.size));
  // The CRC and both sizes start at byte 14 of the local header (signature 4, version 2, flags 2,
  // method 2, time 2, date 2), so they are overwritten in place before returning to the end.
  check(fseeko(out_, static_cast<off_t>(e.offset + 14), SEEK_SET) == 0);
  check(std::fwrite(fields.data(), 1, fields.size(), out_) == fields.size());
  check(fseeko(out_, static_cast<off_t>(offset_), SEEK_SET) == 0);
  entries_.push_back(std::move(e));
}

void ZipWriter::finish() {
  // The directory begins where the last entry ended; the end record stores this offset and the
  // directory's size.
  const std::uint64_t start = offset_;
  std::string cd;
  for (const auto& e : entries_) {
    le32(cd, kCentralHeader);
    le16(cd, kVersionNeeded);  // made by: MS-DOS attributes
    le16(cd, kVersionNeeded);
    le16(cd, kUtf8Names);
    le16(cd, e.info.method);
    le16(cd, e.info.dosTime);
    le16(cd, e.info.dosDate);
    le32(cd, e.info.crc);
    le32(cd, static_cast<std::uint32_t>(e.info.compressedSize));
    le32(cd, static_cast<std::uint32_t>(e.info.size));
    le16(cd, static_cast<std::uint32_t>(e.name.size()));
    le16(cd, 0);  // extra
    le16(cd, 0);  // comment
    le16(cd, 0);  // disk
    le16(cd, 0);  // internal attributes
    le32(cd, 0);  // external attributes
    le32(cd, static_cast<std::uint32_t>(e.offset));
    cd += e.name;
  }
  put(cd);
  std::string end;
  le32(end, kEndOfCentral);
  le16(end, 0);
  le16(end, 0);
  // The entry count appears twice, for this disk and in total, equal in a single-disk archive.
  le16(end, static_cast<std::uint32_t>(entries_.size()));
  le16(end, static_cast<std::uint32_t>(entries_.size()));
  le32(end, static_cast<std::uint32_t>(cd.size()));
  le32(end, static_cast<std::uint32_t>(start));
  le16(end, 0);
  put(end);
  // Closing here surfaces buffered write errors; out_ is nulled so the destructor does not close
  // it again.
  const bool closed = std::fclose(out_) == 0;
  out_ = nullptr;
  check(closed);
}

}  // namespace zamru::excel
