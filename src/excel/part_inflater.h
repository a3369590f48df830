#pragma once
// The deflated bytes of one zip entry inflated with ISA-L, which does it about three times
// faster than zlib, its CRC-32 checked at the end.
#include <cstddef>
#include <cstdint>
#include <memory>

struct zip_file;
struct inflate_state;

namespace zamru::excel {

class PartInflater {
 public:
  // `compressed` is the entry opened for its stored bytes, `compressedSize` their number;
  // `crc` the entry's CRC-32.
  PartInflater(::zip_file* compressed, std::uint64_t compressedSize, std::uint32_t crc);
  ~PartInflater();
  PartInflater(const PartInflater&) = delete;
  PartInflater& operator=(const PartInflater&) = delete;

  // Up to `n` bytes into `out`, 0 at the end of the data, -1 when the data is broken: not
  // a deflate stream, cut short, or inflating to bytes of another CRC-32.
  long read(char* out, size_t n);

 private:
  ::zip_file* file_;
  std::uint32_t crc_;
  std::unique_ptr<inflate_state> state_;
  std::unique_ptr<unsigned char[]> in_;
  size_t inSize_;
  bool inputDone_ = false, finished_ = false;
};

}  // namespace zamru::excel
