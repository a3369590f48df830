/*
 * Builds each tier's text for a parcel from the tier choice in the options and makes it fit inside
 * one string parameter of an instance line. BuildOwnerText also marks owner lists of co-owned
 * parcels. BuildAttributeText picks columns by the choice text and passes every result through
 * safeInString.
 */
#include "exchange/sfc_attributes.h"

#include <string_view>
#include <utility>

#include "data/site.h"
#include "exchange/line_feed_dots.h"
#include "exchange/owner_names.h"

namespace zamru::exchange {

namespace {

std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement is never scanned again.
  for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
  return s;
}

// A string parameter ends at a backslash and apostrophe, and a line break ends the
// instance line, so neither may reach the drawing raw.
std::string safeInString(std::string s) {
  // CR LF and a lone CR become LF first, so each line break turns into exactly one "・": "a\r\nb"
  // becomes "a・b", not "a・・b".
  s = replaceAll(std::move(s), "\r\n", "\n");
  s = replaceAll(std::move(s), "\r", "\n");
  s = lineFeedsAsDots(std::move(s));
  s = replaceAll(std::move(s), "\\", "＼");
  return replaceAll(std::move(s), "'", "’");
}

}  // namespace

AttributeText BuildOwnerText(const Site& site, int r, const OwnerOptions& options) {
  const OwnerParts owner = ReadOwnerParts(site, r, options.removeWideSpace);
  if (!options.coOwners) return {NameWithOthersCount(owner), false};
  AttributeText out{owner.name, owner.coOwned};
  if (!owner.coOwned) return out;
  // Unlike in the CSV line, the name, the shares and the further names run together with no
  // separator.
  if (options.shares) out.text += owner.share;
  for (const auto& other : owner.others) out.text += options.shares ? other.name + other.share : other.name;
  return out;
}

AttributeText BuildAttributeText(const Site& site, int r, int tier, const SfcOptions& options) {
  const auto col = [&](int c) { return site.land(r, c).asText(); };
  // at() throws std::out_of_range for a tier outside 0 to 3.
  const std::string& choice = options.tiers.at(static_cast<size_t>(tier));
  AttributeText out;
  if (choice == "所有者") {
    out = BuildOwnerText(site, r, options.owner);
  } else if (choice == "地目") {
    out.text = lineFeedsAsDots(col(11));
  } else if (choice == "地目+現況地目") {
    out.text = lineFeedsAsDots(col(11));
    if (!col(19).empty()) out.text += "(" + col(19) + ")";
  } else if (choice == "地目+公簿面積") {
    out.text = lineFeedsAsDots(col(11));
    if (!col(12).empty()) out.text += " " + lineFeedsAsDots(col(12)) + options.areaSuffix;
  } else if (choice == "公簿面積") {
    out.text = lineFeedsAsDots(col(12)) + options.areaSuffix;
  } else if (choice == "登記簿住所") {
    out.text = col(31);
  } else if (choice == "不動産番号") {
    out.text = col(38);
  } else if (choice == "マスク1") {
    out.text = col(33);
  } else if (choice == "マスク2") {
    out.text = col(34);
  } else if (choice == "マスク1+2") {
    out.text = col(33);
    if (!col(34).empty()) out.text += " " + col(34);
  } else if (choice == "隣接地CD") {
    out.text = col(29);
  }
  out.text = safeInString(std::move(out.text));
  return out;
}

}  // namespace zamru::exchange
