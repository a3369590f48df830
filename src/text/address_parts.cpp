/*
 * Cuts a Japanese address into prefecture, municipality, town, 丁目 block and rest. SplitAddress
 * removes a prefecture found among the 47 fixed names and takes the longest municipality the list
 * holds for it. Only when the list matches nothing does it fall back to marker characters and a
 * following 区. The remainder is folded to half width, so full-width digits count when the town is
 * cut at its first nonzero number.
 */
#include "text/address_parts.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "text/text_file.h"

namespace zamru::text {

namespace {

constexpr std::array<std::string_view, 47> kPrefectures = {
    "北海道", "青森県", "岩手県", "宮城県", "秋田県", "山形県", "福島県", "茨城県", "栃木県", "群馬県",
    "埼玉県", "千葉県", "東京都", "神奈川県", "新潟県", "富山県", "石川県", "福井県", "山梨県", "長野県",
    "岐阜県", "静岡県", "愛知県", "三重県", "滋賀県", "京都府", "大阪府", "兵庫県", "奈良県", "和歌山県",
    "鳥取県", "島根県", "岡山県", "広島県", "山口県", "徳島県", "香川県", "愛媛県", "高知県", "福岡県",
    "佐賀県", "長崎県", "熊本県", "大分県", "宮崎県", "鹿児島県", "沖縄県"};

// Markers of a municipality's end, tried in this order when the list names none.
constexpr std::array<std::string_view, 5> kMunicipalityMarkers = {"郡", "市", "区", "町", "村"};
constexpr std::string_view kWard = "区";
constexpr std::string_view kChome = "丁目";
constexpr std::string_view kKanjiDigits = "〇一二三四五六七八九十百";

// Byte length of the first UTF-8 character by its lead byte, clipped to what is left.
size_t firstCharLength(std::string_view s) {
  if (s.empty()) return 0;
  const auto c = static_cast<unsigned char>(s[0]);
  const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  return std::min(n, s.size());
}

// Moves text[0, end) from `text` to the end of `into`.
void take(std::string& text, size_t end, std::string& into) {
  into += text.substr(0, end);
  text.erase(0, end);
}

// The end of the municipality by its marker characters, searched from the second character
// so that a name starting with one (郡山市, 市川市) is not cut after its first; 0 when none.
size_t markerEnd(std::string_view text) {
  const size_t from = firstCharLength(text);
  for (std::string_view marker : kMunicipalityMarkers) {
    const size_t at = text.find(marker, from);
    if (at == std::string_view::npos) continue;
    size_t end = at + marker.size();
    // 四日市市: the first 市 belongs to the name.
    if (marker == "市" && text.substr(end).starts_with("市")) end += marker.size();
    return end;
  }
  return 0;
}

// The first position from which the text reads as a number other than 0.
size_t firstNonZeroNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] < '0' || text[i] > '9') {
      i += firstCharLength(text.substr(i));
      continue;
    }
    size_t j = i;
    bool nonZero = false;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') nonZero |= text[j++] != '0';
    // A run made only of zeros is skipped: for "本町0-12" the result is 8, so the town takes "本町0-".
    if (nonZero) return i;
    i = j;
  }
  return text.size();
}

// A town written with its block in kanji (本町三丁目) keeps the block apart: "三丁目".
size_t kanjiChomeStart(std::string_view town) {
  if (!town.ends_with(kChome)) return std::string_view::npos;
  size_t start = town.size() - kChome.size();
  // Steps back one numeral at a time; the % 3 test accepts a match only on a character boundary of
  // kKanjiDigits. For "本町三丁目" the search starts at 9, 三 at 6 matches, 町 does not, so 6 is
  // returned.
  while (start >= 3 && kKanjiDigits.find(town.substr(start - 3, 3)) != std::string_view::npos &&
         kKanjiDigits.find(town.substr(start - 3, 3)) % 3 == 0)
    start -= 3;
  // npos when no numeral precedes 丁目 or when numerals reach the start, so the whole text stays
  // town.
  return start > 0 && start < town.size() - kChome.size() ? start : std::string_view::npos;
}

}  // namespace

MunicipalityList MunicipalityList::read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FileError("市区町村一覧「" + file.string() + "」を読めません");
  MunicipalityList list;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || (n == 1 && line == "prefecture\tmunicipality")) continue;
    const auto tab = line.find('\t');
    if (tab == std::string::npos || tab == 0 || tab + 1 == line.size())
      throw FileError("市区町村一覧「" + file.string() + "」の" + std::to_string(n) +
                      "行目が「都道府県<TAB>市区町村」の形ではありません");
    list.add(std::string_view(line).substr(0, tab), std::string_view(line).substr(tab + 1));
  }
  return list;
}

void MunicipalityList::add(std::string_view prefecture, std::string_view municipality) {
  auto it = byPrefecture_.find(prefecture);
  if (it == byPrefecture_.end()) it = byPrefecture_.emplace(std::string(prefecture), std::vector<std::string>{}).first;
  it->second.emplace_back(municipality);
  ++count_;
}

std::string_view MunicipalityList::longestPrefix(std::string_view prefecture, std::string_view text) const {
  const auto it = byPrefecture_.find(prefecture);
  if (it == byPrefecture_.end()) return {};
  std::string_view best;
  // Linear scan; the strict > keeps the first of equally long matches. The returned view points
  // into the list and lasts only until the next add.
  for (const std::string& name : it->second)
    if (name.size() > best.size() && text.starts_with(name)) best = name;
  return best;
}

std::string_view PrefectureOf(std::string_view address) {
  for (std::string_view p : kPrefectures)
    if (address.starts_with(p)) return p;
  // Without a prefecture SplitAddress erases nothing and looks the municipality up under the empty
  // key.
  return {};
}

std::string FoldAddressWidth(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const size_t n = firstCharLength(text.substr(i));
    const std::string_view ch = text.substr(i, n);
    i += n;
    // Only three-byte characters can be folded: every full-width form and dash handled here is
    // three bytes in UTF-8.
    if (n != 3) {
      out += ch;
      continue;
    }
    const auto b = [&](int k) { return static_cast<unsigned char>(ch[static_cast<size_t>(k)]); };
    const char32_t cp = (char32_t(b(0) & 0x0F) << 12) | (char32_t(b(1) & 0x3F) << 6) | char32_t(b(2) & 0x3F);
    // Full-width digits and letters sit 0xFEE0 above ASCII: ３ U+FF13 − 0xFF00 + 0x20 = 0x33, '3'.
    if ((cp >= 0xFF10 && cp <= 0xFF19) || (cp >= 0xFF21 && cp <= 0xFF3A) || (cp >= 0xFF41 && cp <= 0xFF5A))
      out += static_cast<char>(cp - 0xFF00 + 0x20);
    else if (cp == 0xFF0D || cp == 0x2010 || cp == 0x2011 || cp == 0x2012 || cp == 0x2013 || cp == 0x2212)
      out += '-';
    else if (cp == 0x3000)
      out += ' ';
    else
      out += ch;
  }
  return out;
}

AddressParts SplitAddress(std::string_view address, const MunicipalityList& municipalities) {
  AddressParts parts;
  std::string text(address);
  parts.prefecture = PrefectureOf(text);
  text.erase(0, parts.prefecture.size());

  const std::string_view listed = municipalities.longestPrefix(parts.prefecture, text);
  if (!listed.empty()) {
    take(text, listed.size(), parts.municipality);
  } else {
    if (const size_t end = markerEnd(text)) take(text, end, parts.municipality);
    // The 区 search runs after the marker cut, so a designated city's ward joins its city:
    // "横浜市中区本町" gives 横浜市, then 中区, leaving 本町.
    if (const size_t ward = text.find(kWard); ward != std::string::npos)
      take(text, ward + kWard.size(), parts.municipality);
  }

  text = FoldAddressWidth(text);
  take(text, firstNonZeroNumber(text), parts.town);
  // A kanji block ending the town wins; otherwise "2丁目5-3" moves "2丁目" into chome and leaves rest
  // "5-3".
  if (const size_t chome = kanjiChomeStart(parts.town); chome != std::string_view::npos) {
    parts.chome = parts.town.substr(chome);
    parts.town.erase(chome);
  } else if (const size_t at = text.find(kChome); at != std::string::npos) {
    take(text, at + kChome.size(), parts.chome);
  }
  parts.rest = text;
  return parts;
}

}  // namespace zamru::text
