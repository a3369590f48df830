#pragma once
// The land categories in the order of the cadastral statistics, and the change codes
// the parcel-count sheets count by.
#include <string>
#include <string_view>

namespace zamru::reports::cadastral {

// Two characters a slot: 田, 畑, 宅地, … 道路, 水路 (a one-character name is followed by a blank).
inline constexpr std::u16string_view kLandCategoryList =
    u"田 畑 宅地塩田鉱泉池沼山林牧場原野墓地境内運河水道用悪ため堤 井溝保安公衆公園鉄道学校雑種その道路水路";

// The category number of a land-category text: its first two characters (one character
// and a blank) found in the list at p gives p / 2 + 1; 0 when not found.
int CategoryNumber(std::string_view category);
// The number as three digits, "999" for a text without number (sorted last).
std::string CategoryKey(std::string_view category);
// Slot i's name: the two characters from position 2i - 1 (trailing blank dropped); empty
// beyond the list.
std::string CategorySlotName(int slot);

// The parcel-count change of a change item (column 37) and its detail (column 38).
struct CountChange {
  int code = 0;       // 3..14, 0 = not counted
  int direction = 0;  // +1 or -1
};
CountChange ParcelCountChange(std::string_view item, std::string_view detail);

// The code 1..20 of "異動項目別筆数調書", 0 for a text it does not count.
int ChangeItemCode(std::string_view item, std::string_view detail);

}  // namespace zamru::reports::cadastral
