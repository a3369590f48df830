#pragma once
// An SFC drawing read line by line: each line's bytes as stored (copied unchanged into
// the converted drawing) and its text, with the frame the conversion needs - the
// layer names, the scale and the instance numbers already in use.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zamru::exchange {

struct SfcLine {
  std::string bytes;  // CP932 as in the file, without the line end
  std::string text;   // UTF-8
};

struct SfcDrawing {
  static constexpr int kLayerCapacity = 50;

  std::vector<SfcLine> lines;
  std::vector<std::string> layers;  // layer k is layers[k - 1]
  double scaleDenominator = 0;      // 0 when the drawing names no scale
  std::set<long> instanceNumbers;   // every "#n =" of the file

  // The name of layer k, empty for a number the file declares no layer for; throws
  // SfcError naming the line when k is not a layer number at all.
  std::string layerName(std::string_view layerField, int lineNo) const;
  // The name of layer k (1 to 50).
  std::string layerName(int k) const;
};

// The largest drawing read. Real SFC drawings, even a whole district on one sheet, hold
// some tens of megabytes. The conversion keeps a drawing about eight times over in memory
// (each line's bytes and text, and the new drawing; a 100 MB drawing peaks at 850 MB), so
// 128 MB leaves room for the largest real drawings while a drawing at the limit stays
// within about 1.1 GB, which an office computer has to spare.
inline constexpr std::uint64_t kDrawingReadLimit = 128ull << 20;

// Lines end in CR LF, CR or LF. Throws SfcError naming the file when it cannot be read, is
// no regular file, is larger than kDrawingReadLimit, declares more than 50 layers or an
// instance number of more than 15 digits (naming the line).
SfcDrawing ReadSfcDrawing(const std::filesystem::path& file);

// The layer name of a layer_feature line: after the first backslash and the quote
// that follows it, up to the next backslash.
std::string LayerNameOf(std::string_view line);
// The 1-based character position where that name starts (0 when there is none).
int LayerNameStart(std::string_view line);

// The scale of a drawing_attribute_feature line: the number after "1/" in its scale
// parameter, or after the line's first "1/" when no parameter is a scale; 0 for none.
double ScaleOf(std::string_view line);

// Layer number of a text instance's layer field, 0 when it is not one of 1 to 50.
int LayerNumber(std::string_view layerField);

// Numbers for added instances that clash with none of the drawing's: the number after
// the previous one while it is free, else one above everything used so far. Drawings
// number their instances one after another, so N + 1 and #12 are usually taken, and two
// instances with one number make the file unreadable for CAD programs.
class InstanceNumbers {
 public:
  explicit InstanceNumbers(const std::set<long>& used);
  long after(long previous);
  long preferred(long wanted);

 private:
  long take(long n);
  std::set<long> used_;
  long highest_ = 0;
};

}  // namespace zamru::exchange
