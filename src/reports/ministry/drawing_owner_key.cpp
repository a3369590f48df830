#include "reports/ministry/drawing_owner_key.h"

#include "data/key_list.h"
#include "reports/common/key_fields.h"
#include "reports/common/person_lookup.h"
#include "text/vbstring.h"

namespace zamru::reports {

namespace {
constexpr int kDrawingWidth = 10;
// RegisterOwnerOrder: owner PersonIndex in 5, CoOwnerGroupNo in 4. A consent letter is
// signed by everyone of a co-ownership group, so a person's sole parcels and the parcels
// they hold with others go on separate letters.
constexpr int kLetterWidth = kDrawingWidth + 5 + 4;
constexpr int kRowAt = kDrawingWidth + kRegisterOwnerOrderRowAt;

std::string_view firstUnits(std::string_view key, int units) {
  return std::string_view(key).substr(0, text::left(key, units).size());
}
}  // namespace

std::string_view DrawingOwnerEntry::drawingGroup() const { return firstUnits(key, kDrawingWidth); }
std::string_view DrawingOwnerEntry::letterGroup() const { return firstUnits(key, kLetterWidth); }

std::vector<DrawingOwnerEntry> DrawingOwnerKeys(const Site& site) {
  KeyList keys;
  keys.reserve(site.landCount);
  for (int i = 1; i <= site.landCount; ++i) {
    const std::string& entry = site.registerOwnerOrder[i];
    const int row = LandRowOf(site, entry, kRegisterOwnerOrderRowAt);
    keys.push_back(FixedText(site.land(row, Site::kColExtraction).asText(), kDrawingWidth) + entry);
  }
  SortKeyList(keys, 1, keys.count());
  std::vector<DrawingOwnerEntry> entries;
  entries.reserve(static_cast<size_t>(keys.count()));
  for (int i = 1; i <= keys.count(); ++i) entries.push_back({keys[i], LandRowOf(site, keys[i], kRowAt)});
  return entries;
}

}  // namespace zamru::reports
