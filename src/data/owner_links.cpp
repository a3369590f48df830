/*
 * Turns the text codes of the sheets into row numbers. PersonCodeList sorts the loaded persons'
 * 8-character codes with their rows; ResolvePersonCodes replaces the owner, further-person and
 * co-owner codes by those rows. BuildCoOwnerGroups groups the runs of equal key in the co-owner
 * table and sorts their key list, which LinkCoOwnerGroups then uses to turn each parcel's key into
 * its group number. So PersonCodeList precedes ResolvePersonCodes, and BuildCoOwnerGroups precedes
 * LinkCoOwnerGroups. As lookups compare only 8 characters, DescribeKeyCollisions lists codes and
 * keys that differ beyond them.
 */
#include "data/owner_links.h"

#include <map>
#include <set>

#include "data/key_list.h"
#include "data/load_failure.h"
#include "text/vbstring.h"

namespace zamru {

namespace {

int lookUp(const KeyList& list, const Cell& code) {
  // An empty code names nobody, even when some person was entered without a code.
  if (code.isEmpty() || list.empty()) return 0;
  // FindKey's record counts only when found; a missing code answers 0.
  const KeyMatch m = FindKey(list, list.count(), code.asText(), kCodeWidth);
  return m.found ? m.record : 0;
}

// Texts that share their first 8 characters with another, different text, as lines
// "ABCDEFGH1, ABCDEFGH2".
std::string collidingTexts(const std::set<std::string>& texts) {
  std::map<std::string, std::vector<std::string>> byPrefix;
  // Texts grouped by their 8-character field; a group of two or more is one line, in prefix order.
  for (const auto& t : texts) byPrefix[text::field(t, kCodeWidth)].push_back(t);
  std::string out;
  for (const auto& [prefix, members] : byPrefix) {
    if (members.size() < 2) continue;
    out += "\n　";
    for (size_t i = 0; i < members.size(); ++i) out += (i ? "、" : "") + members[i];
  }
  return out;
}

}  // namespace

KeyList PersonCodeList(const Site& site) {
  KeyList list;
  list.reserve(site.loadedPersonCount);
  for (int i = 1; i <= site.loadedPersonCount; ++i)
    list.push_back(MakeKeyEntry(site.loadedPersons(i, Site::kColPersonCode).asText(), kCodeWidth, i));
  SortKeyList(list, 1, list.count());
  return list;
}

void ResolvePersonCodes(Site& site, const KeyList& personCodes) {
  for (int r = 1; r <= site.allLandCount; ++r) {
    Cell& owner = site.allLand(r, Site::kColOwner);
    // Overwritten in place, so column 35 holds row numbers from here on.
    owner = Cell::fromNumber(lookUp(personCodes, owner));
    Cell& more = site.allLand(r, Site::kColMorePersons);
    if (more.isEmpty()) continue;
    // Only the first three parts are looked up; missing parts are empty and answer 0, so "A"
    // becomes "n,0,0,".
    const CommaParts parts = SplitCommaList(more.asText());
    std::string indexes;
    for (int i = 1; i <= 3; ++i) indexes += std::to_string(lookUp(personCodes, Cell::fromText(parts[i]))) + ",";
    more = Cell::fromText(indexes);
  }
  for (int r = 1; r <= site.coOwnerCount; ++r) {
    Cell& code = site.coOwners(r, 2);
    code = Cell::fromNumber(lookUp(personCodes, code));
  }
}

void BuildCoOwnerGroups(Site& site, const std::string& fileName) {
  site.coOwnerGroups.clear();
  site.coOwnerGroupKeys.clear();
  for (int r = 1; r <= site.coOwnerCount; ++r) {
    const std::string key = site.coOwners(r, 1).asText();
    // Relies on the co-owner rows being sorted by key: an equal key extends the current group.
    if (r > 1 && key == site.coOwners(r - 1, 1).asText()) {
      site.coOwnerGroups[site.coOwnerGroups.count()].last = r;
      continue;
    }
    // The 1000th distinct key throws.
    if (site.coOwnerGroups.count() == Site::kCoOwnerGroupCapacity)
      throw LoadFailure("ファイル「" + fileName + "」シート「LAND」: 共有者のグループ（共有キー）が" +
                        std::to_string(Site::kCoOwnerGroupCapacity) + "を超えています。");
    site.coOwnerGroups.push_back({r, r});
    // The group number is the record, and the list is sorted afterwards for FindKey.
    site.coOwnerGroupKeys.push_back(MakeKeyEntry(key, kCodeWidth, site.coOwnerGroups.count()));
  }
  site.coOwnerGroupCount = site.coOwnerGroups.count();
  SortKeyList(site.coOwnerGroupKeys, 1, site.coOwnerGroupKeys.count());
}

void LinkCoOwnerGroups(Site& site) {
  for (int r = 1; r <= site.allLandCount; ++r) {
    Cell& key = site.allLand(r, Site::kColCoOwnerGroup);
    // Overwritten in place: a key that is empty or matches no co-owner row becomes 0.
    key = Cell::fromNumber(lookUp(site.coOwnerGroupKeys, key));
  }
}

std::string DescribeKeyCollisions(const Site& site) {
  std::set<std::string> codes, keys;
  for (int i = 1; i <= site.loadedPersonCount; ++i) {
    const Cell& c = site.loadedPersons(i, Site::kColPersonCode);
    // Empty person codes are left out of the comparison.
    if (!c.isEmpty()) codes.insert(c.asText());
  }
  for (int i = 1; i <= site.coOwnerCount; ++i) keys.insert(site.coOwners(i, 1).asText());
  const std::string codeLines = collidingTexts(codes), keyLines = collidingTexts(keys);
  std::string out;
  if (!codeLines.empty()) out += "\n所有者コード（PERSONシート9列目）:" + codeLines;
  if (!keyLines.empty()) out += "\n共有キー（LANDシート34列目）:" + keyLines;
  return out;
}

}  // namespace zamru
