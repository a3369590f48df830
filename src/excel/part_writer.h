#pragma once
// A part written piece by piece while the package is saved: the producer appends to
// `text` and calls spill() now and then; the package compresses what has gathered and
// empties it, so that a sheet of many thousand pages never exists whole as text.
#include <string>

namespace zamru::excel {

class PartWriter {
 public:
  static constexpr size_t kSpillSize = size_t{1} << 20;
  virtual ~PartWriter() = default;
  std::string text;
  void spill() {
    if (text.size() >= kSpillSize) flush();
  }
  virtual void flush() = 0;
};

// Keeps everything: the whole part as one text (small parts, tests, sheet copies).
class WholePartWriter final : public PartWriter {
 public:
  void flush() override {}
};

}  // namespace zamru::excel
