#pragma once
// One text_string_feature instance line of an SXF feature-comment file, taken apart the
// way the lot-number conversion needs it, and the attribute instance built from it.
#include <array>
#include <string>
#include <string_view>

namespace zamru::exchange {

// Parameters of a text instance after splitting at every ",": F0 the layer number,
// F3 the string, F4 to F9 x, y, height, width, spacing and angle without their
// quotes; F1, F2 and F10 onward as read (F12 keeps the closing parenthesis).
struct TextFeature {
  static constexpr int kFields = 30;
  std::array<std::string, kFields> f;
  // The string holds a line break, so the instance line ends inside it; only F0 and
  // F3 are filled then.
  bool broken = false;
};

TextFeature ParseTextFeature(std::string_view line);

// Instance numbers of up to 15 digits: far beyond any drawing, and the numbers added after
// the highest stay exact and never overflow.
inline constexpr size_t kInstanceNumberDigits = 15;
// The instance number: the digits between "#" and "=", 0 for a line that is no instance,
// -1 when they are not a number of up to 15 digits ("#1e30 =", "#18446744073709551616 =").
long InstanceNumber(std::string_view line);
// Everything from after the first "=" up to and including the quote that opens the
// string: " text_string_feature('layer','colour','font',\'".
std::string TextPrefix(std::string_view line);

// Position of an attribute text relative to its lot number, from the dialog's
// "配置方法" and "地番との空き(㎜)" and the drawing's scale.
struct TextPlacement {
  std::string alignment;  // "左詰", "中央", "右詰"; anything else counts as left
  double gap = 0;         // millimetres on paper
  double scaleDenominator = 0;
};

struct Point {
  double x = 0;
  double y = 0;
};

// Turns the offset (dx, dy) along a text's own angle into drawing coordinates.
Point Za_Hkn(double x0, double y0, double angleDegrees, double dx, double dy);

// The body of instance line E below the lot number (E = 1 for the lot number's own
// line): prefix, the attribute text, position, height, width, spacing 0 and the lot
// number's angle and trailing parameters. A co-owned parcel's owner text is drawn in
// colour 6 with font 1. Throws SfcError when the lot-number string is empty or a value
// written would be infinite.
std::string BuildTextFeature(const TextFeature& lot, const std::string& prefix, const std::string& attribute,
                             int tier, bool coOwnerMark, const TextPlacement& placement);

// Six decimals, as the drawing's other numbers are written. Throws SfcError for infinity
// and NaN, which no CAD program reads.
std::string FixedSix(double v);

}  // namespace zamru::exchange
