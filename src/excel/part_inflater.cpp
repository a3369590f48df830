#include "excel/part_inflater.h"

#include <isa-l/igzip_lib.h>
#include <zip.h>

#include <algorithm>

namespace zamru::excel {

PartInflater::PartInflater(::zip_file* compressed, std::uint64_t compressedSize, std::uint32_t crc)
    // Neither the state nor the buffer is cleared first: the state is set up by
    // isal_inflate_init, the buffer filled before it is read. A workbook has many small parts.
    : file_(compressed),
      crc_(crc),
      state_(new inflate_state),
      inSize_(static_cast<size_t>(std::clamp<std::uint64_t>(compressedSize, 1, 64 * 1024))) {
  in_ = std::make_unique_for_overwrite<unsigned char[]>(inSize_);
  isal_inflate_init(state_.get());
  state_->crc_flag = ISAL_GZIP_NO_HDR;  // the CRC-32 of what comes out, as zip records it
}

PartInflater::~PartInflater() = default;

long PartInflater::read(char* out, size_t n) {
  if (finished_ || n == 0) return 0;
  const auto room = static_cast<std::uint32_t>(std::min<size_t>(n, 1u << 30));
  state_->next_out = reinterpret_cast<std::uint8_t*>(out);
  state_->avail_out = room;
  for (;;) {
    if (state_->avail_in == 0 && !inputDone_) {
      const auto got = zip_fread(file_, in_.get(), inSize_);
      if (got < 0) return -1;
      inputDone_ = got == 0;
      state_->next_in = in_.get();
      state_->avail_in = static_cast<std::uint32_t>(got);
    }
    const int rc = isal_inflate(state_.get());
    if (rc < 0 || rc == ISAL_NEED_DICT) return -1;
    const long produced = static_cast<long>(room - state_->avail_out);
    if (state_->block_state == ISAL_BLOCK_FINISH) {
      finished_ = true;
      return state_->crc == crc_ ? produced : -1;
    }
    if (produced > 0) return produced;
    if (inputDone_ && state_->avail_in == 0) return -1;  // the stream stops before its last block
  }
}

}  // namespace zamru::excel
