#include "exchange/sfc_text_feature.h"

#include <cmath>
#include <cstdio>

#include "text/cell.h"
#include "exchange/sfc_error.h"
#include "text/cp932.h"
#include "text/vbstring.h"

namespace zamru::exchange {

namespace {

// The text without `head` characters in front and `tail` at the end (empty when shorter).
std::string inner(std::string_view s, int head, int tail) {
  const int n = text::len(s) - head - tail;
  return n > 0 ? text::mid(s, head + 1, n) : std::string();
}

}  // namespace

TextFeature ParseTextFeature(std::string_view line) {
  TextFeature t;
  std::string_view rest = line;
  int i = 0;
  for (; i < TextFeature::kFields - 1; ++i) {
    const auto comma = rest.find(',');
    if (comma == std::string_view::npos) break;
    t.f[static_cast<size_t>(i)] = std::string(rest.substr(0, comma));
    rest.remove_prefix(comma + 1);
  }
  t.f[static_cast<size_t>(i)] = std::string(rest);

  auto& f = t.f;
  const int open = text::find(f[0], "(");
  f[0] = open > 0 ? inner(text::mid(f[0], open + 2), 0, 1) : std::string();
  t.broken = f[4].empty();
  if (t.broken) {
    f[3] = text::mid(f[3], 3);
    return t;
  }
  f[3] = inner(f[3], 2, 2);
  for (size_t k = 4; k <= 9; ++k) f[k] = inner(f[k], 1, 1);
  return t;
}

long InstanceNumber(std::string_view line) {
  // Every digit up to the "=" rather than up to a fixed place before it: a writer that
  // leaves out the blank before "=" must not have its last digit cut off, which would give
  // the converted text the number of another instance.
  const auto eq = line.find('=');
  if (line.empty() || line[0] != '#' || eq == std::string_view::npos || eq < 2) return 0;
  std::string_view id = line.substr(1, eq - 1);
  while (!id.empty() && id.front() == ' ') id.remove_prefix(1);
  while (!id.empty() && id.back() == ' ') id.remove_suffix(1);
  if (id.empty() || id.size() > kInstanceNumberDigits) return -1;
  long n = 0;
  for (char c : id) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string TextPrefix(std::string_view line) {
  const int eq = text::find(line, "=");
  const int bs = text::find(line, "\\");
  if (eq == 0 || bs <= eq) return {};
  return text::mid(line, eq + 1, bs + 1 - eq);
}

Point Za_Hkn(double x0, double y0, double angleDegrees, double dx, double dy) {
  const double theta = (360 - angleDegrees) * 3.14159265358979 / 180;
  return {x0 + dx * std::cos(theta) + dy * std::sin(theta), y0 + dy * std::cos(theta) - dx * std::sin(theta)};
}

std::string FixedSix(double v) {
  if (!std::isfinite(v)) throw SfcError("文字の位置または幅が数値として大きすぎます（無限大になります）。");
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6f", v);
  std::string s = buf;
  // A coordinate that rounds to zero is written without a sign, as CAD programs expect.
  if (s == "-0.000000") s.erase(0, 1);
  return s;
}

std::string BuildTextFeature(const TextFeature& lot, const std::string& prefix, const std::string& attribute,
                             int tier, bool coOwnerMark, const TextPlacement& placement) {
  const auto& f = lot.f;
  const auto m = static_cast<double>(text::cp932ByteLength(f[3]));
  const auto n = static_cast<double>(text::cp932ByteLength(attribute));
  if (m == 0) throw SfcError("地番の文字列が空の文字要素があります。");
  const double width = leadingNumber(f[7]);
  const double spacing = leadingNumber(f[8]);
  // Halves go to the even number, as the character width always has been rounded.
  const double cw = std::nearbyint((width - (m - 1) * spacing) / m);

  double dx = 0;
  if (placement.alignment == "中央") dx = (width - n * cw) / 2;
  else if (placement.alignment == "右詰") dx = width - n * cw;
  const double height = leadingNumber(f[6]);
  const double dy = tier * (-height - placement.scaleDenominator * placement.gap);
  const Point at = Za_Hkn(leadingNumber(f[4]), leadingNumber(f[5]), leadingNumber(f[9]), dx, dy);

  std::string b;
  if (coOwnerMark) {
    const auto comma = prefix.find(',');
    b = prefix.substr(0, comma == std::string::npos ? prefix.size() : comma + 1) + "'6','1',\\'";
  } else {
    b = prefix;
  }
  b += attribute;
  b += "\\',";
  for (const std::string& v : {FixedSix(at.x), FixedSix(at.y), f[6], FixedSix(n * cw), std::string("0.000000"), f[9]})
    b += "'" + v + "',";
  b += f[10] + "," + f[11] + "," + f[12];
  return b;
}

}  // namespace zamru::exchange
