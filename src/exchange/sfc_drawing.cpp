/*
 * Reads an SFC drawing into memory and answers questions about its frame. ReadSfcDrawing splits
 * the file into lines and decodes each from CP932. While walking the lines it records the scale,
 * the layer names in declaration order and every instance number, using the line helpers below.
 * InstanceNumbers then hands out numbers for added instances from that set, so none repeats one
 * already in the file.
 */
#include "exchange/sfc_drawing.h"

#include "text/cell.h"
#include "exchange/sfc_error.h"
#include "exchange/sfc_text_feature.h"
#include "settings/atomic_file.h"
#include "text/cp932.h"
#include "text/vbstring.h"

namespace zamru::exchange {

namespace {

// A CR LF pair counts as one line end, and a lone CR or LF as one each. A last line without a line
// end is kept, while a trailing line end adds no empty last line.
std::vector<std::string> splitLines(std::string_view bytes) {
  // CR and LF never occur inside a CP932 character, so the bytes split safely.
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const auto end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(bytes.substr(start));
      break;
    }
    lines.emplace_back(bytes.substr(start, end - start));
    start = end + 1;
    if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return lines;
}

// An instance line needs "#" first, at least one more character and an "=" somewhere; whether its
// number is valid is checked separately by InstanceNumber.
bool startsInstance(std::string_view line) { return line.size() > 1 && line[0] == '#' && line.find('=') != line.npos; }

// "1/500": "1/" and a number, nothing else but trailing blanks.
bool isScaleText(std::string_view p) {
  if (p.size() < 3 || p.substr(0, 2) != "1/") return false;
  // The length runs from position 2 to the last non-blank character: for "1/500  " the last
  // non-blank is index 4, so n is "500". A digit must appear, so "1/." and "1/ " are rejected.
  const std::string_view n = p.substr(2, p.find_last_not_of(' ') - 1);
  return n.find_first_not_of("0123456789.") == n.npos && n.find_first_of("0123456789") != n.npos;
}

}  // namespace

int LayerNameStart(std::string_view line) {
  const int bs = text::find(line, "\\");
  // text::find is 1-based, with 0 meaning absent; the name starts two characters on, past the
  // backslash and the quote after it, so a backslash at 5 gives 7.
  return bs > 0 ? bs + 2 : 0;
}

std::string LayerNameOf(std::string_view line) {
  const int start = LayerNameStart(line);
  if (start == 0) return {};
  const int end = text::find(line, "\\", start);
  // Without a closing backslash the name runs to the end of the line.
  return end > 0 ? text::mid(line, start, end - start) : text::mid(line, start);
}

double ScaleOf(std::string_view line) {
  // String parameters stand between backslash-quote pairs; the scale is the one that
  // reads "1/n" and nothing more, so a title that holds or begins with "1/" ("第1/2工区",
  // "1/2工区") is not taken for it.
  for (size_t open = line.find("\\'"); open != line.npos;) {
    const size_t from = open + 2;
    const size_t close = line.find("\\'", from);
    if (close == line.npos) break;
    const std::string_view param = line.substr(from, close - from);
    // substr(2) drops the "1/", so "1/500" yields the number read from "500".
    if (isScaleText(param)) return leadingNumber(param.substr(2));
    open = line.find("\\'", close + 2);
  }
  // No parameter was a scale, so the first "1/" anywhere in the line is used, read only up to the
  // next backslash; a line without "1/" has scale 0.
  const auto at = line.find("1/");
  if (at == line.npos) return 0;
  const std::string_view rest = line.substr(at + 2);
  return leadingNumber(rest.substr(0, rest.find('\\')));
}

int LayerNumber(std::string_view field) {
  // Only one or two digits count: "05" gives 5, while "0", "51", "123" or "5a" give 0.
  if (field.empty() || field.size() > 2) return 0;
  int k = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return 0;
    k = k * 10 + (c - '0');
  }
  return k >= 1 && k <= SfcDrawing::kLayerCapacity ? k : 0;
}

std::string SfcDrawing::layerName(std::string_view layerField, int lineNo) const {
  const int k = LayerNumber(layerField);
  if (k == 0)
    throw SfcError(std::to_string(lineNo) + "行目の文字要素のレイヤ番号「" + std::string(layerField) +
                   "」は1から50の番号ではありません。");
  return layerName(k);
}

std::string SfcDrawing::layerName(int k) const {
  // A number beyond the declared layers gives an empty name rather than throwing: a drawing with 3
  // layers answers "" for layer 7.
  return k >= 1 && k <= static_cast<int>(layers.size()) ? layers[static_cast<size_t>(k - 1)] : std::string();
}

SfcDrawing ReadSfcDrawing(const std::filesystem::path& file) {
  std::string bytes;
  std::string error;
  if (!readWholeFile(file, bytes, &error, kDrawingReadLimit)) throw SfcError(error);
  SfcDrawing d;
  int lineNo = 0;
  for (auto& raw : splitLines(bytes)) {
    ++lineNo;
    SfcLine line{std::move(raw), {}};
    line.text = text::decodeCp932(line.bytes).text;
    const std::string& t = line.text;
    // Each drawing_attribute_feature line overwrites the scale, so the last one in the file wins.
    if (t.find("drawing_attribute_feature") != t.npos) d.scaleDenominator = ScaleOf(t);
    if (t.find("layer_feature") != t.npos) {
      // The check comes before the push, so 50 layers are accepted and the 51st throws.
      if (static_cast<int>(d.layers.size()) == SfcDrawing::kLayerCapacity)
        throw SfcError(file.filename().string() + ": レイヤが50を超えています。");
      d.layers.push_back(LayerNameOf(t));
    }
    // These checks are not exclusive, so a layer_feature line that is also an instance line is
    // counted both ways.
    if (startsInstance(t)) {
      const long number = InstanceNumber(t);
      // Added instances are numbered after the drawing's: a number that does not fit would
      // come out as the same negative number twice.
      if (number < 0) {
        std::string id = t.substr(0, t.find('='));
        while (!id.empty() && id.back() == ' ') id.pop_back();
        throw SfcError(std::to_string(lineNo) + "行目のインスタンス番号「" + id + "」は" +
                       std::to_string(kInstanceNumberDigits) + "桁までの番号ではありません。");
      }
      d.instanceNumbers.insert(number);
    }
    // Every line is kept in order, including those that matched nothing, with both its stored
    // bytes and its decoded text.
    d.lines.push_back(std::move(line));
  }
  return d;
}

// highest_ starts at the largest used number, or 0 for an empty set. take keeps it at the maximum
// of used_, so highest_ + 1 is always free.
InstanceNumbers::InstanceNumbers(const std::set<long>& used) : used_(used), highest_(used.empty() ? 0 : *used.rbegin()) {}

long InstanceNumbers::take(long n) {
  used_.insert(n);
  if (n > highest_) highest_ = n;
  return n;
}

long InstanceNumbers::after(long previous) { return preferred(previous + 1); }

// A wanted number of 0 or below, or one already used, falls back to one above the highest. With
// {1, 2, 3, 12}, preferred(4) gives 4 and after(4) gives 5, while preferred(12) gives 13.
long InstanceNumbers::preferred(long wanted) {
  if (wanted > 0 && !used_.count(wanted)) return take(wanted);
  return take(highest_ + 1);
}

}  // namespace zamru::exchange
