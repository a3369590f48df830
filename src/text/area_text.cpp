/*
 * Turns area cells into printed text and gathers a parcel's part and remainder areas with their
 * totals. formatArea splits off a "*" note, pads integers and rounds decimals. areaBreakdown
 * passes each nonzero part through it, splits remainders at "/", and at the end clears every area
 * that reads as zero.
 */
#include "text/area_text.h"

#include "text/cell.h"
#include "text/number_format.h"
#include "text/round_area.h"

namespace zamru::text {

namespace {

std::string roundedArea(double value, int mode, bool areaAsEntered) {
  if (areaAsEntered) return strText(value);
  return formatFixed(roundArea(value, 2, mode), 2);
}

}  // namespace

FormattedArea formatArea(std::string_view area, bool areaAsEntered) {
  FormattedArea out{std::string(area), {}};
  // A cell with a line break holds a note of its own; it is printed as typed.
  if (area.find('\n') != std::string_view::npos) return out;
  if (const auto star = area.find('*'); star != std::string_view::npos) {
    out.note = std::string(area.substr(star + 1));
    out.text = std::string(area.substr(0, star));
  }
  // An integer is not rounded: "120*宅地" gives text "120   " and note 宅地.
  if (out.text.find('.') == std::string::npos) {
    out.text += "   ";  // keeps integers aligned with the decimals of the others
    return out;
  }
  out.text = roundedArea(leadingNumber(out.text), 1, areaAsEntered);
  return out;
}

AreaBreakdown areaBreakdown(std::string_view part1, std::string_view part2, std::string_view part3,
                            std::string_view remainders, std::string_view defaultCategory,
                            bool areaAsEntered) {
  AreaBreakdown b;
  // A zero first part leaves everything empty, even when later parts or remainders are given.
  if (leadingNumber(part1) != 0) {
    const std::string_view parts[3] = {part1, part2, part3};
    for (int k = 0; k < 3; ++k) {
      if (leadingNumber(parts[k]) == 0) continue;
      auto formatted = formatArea(parts[k], areaAsEntered);
      // partTotal sums the formatted text, so it adds the rounded values.
      b.partTotal += leadingNumber(formatted.text);
      b.partArea[k] = std::move(formatted.text);
      b.partCategory[k] = formatted.note.empty() ? std::string(defaultCategory) : std::move(formatted.note);
      b.lastPart = k + 1;
    }
    if (leadingNumber(remainders) != 0) {
      std::string_view rest = remainders;
      // At most three remainders are read; text after a third "/" is ignored.
      for (int r = 0; r < 3; ++r) {
        const auto slash = rest.find('/');
        b.remainderArea[r] = roundedArea(leadingNumber(rest.substr(0, slash)), 0, areaAsEntered);
        b.remainderCount = r + 1;
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
      }
    } else if (leadingNumber(b.partArea[0]) != 0) {
      // leadingNumber("-999") is −999, so remainderTotal becomes −999 and the zero-clearing below
      // keeps the marker.
      b.remainderArea[0] = "-999";
      b.remainderBySubtraction = true;
    }
    for (const auto& r : b.remainderArea) b.remainderTotal += leadingNumber(r);
  }
  for (auto* column : {&b.partArea, &b.remainderArea})
    for (auto& area : *column)
      if (leadingNumber(area) == 0) area.clear();
  return b;
}

}  // namespace zamru::text
