#pragma once
// The owner of a parcel as the CSV file and the drawing attributes print it: the name of
// record, and for a co-owned parcel the share of that name and the further co-owners.
#include <string>
#include <string_view>
#include <vector>

namespace zamru {
struct Site;
}

namespace zamru::exchange {

// Trims blanks at both ends, then deletes the first full-width space (U+3000) only, so
// "山田　太郎" becomes "山田太郎" while later full-width spaces stay.
std::string RemoveFirstWideSpace(std::string_view name);

struct CoOwnerName {
  std::string name;   // always without its first full-width space
  std::string share;  // as written in the workbook
};

struct OwnerParts {
  std::string name;  // Land column 32, without its first full-width space when asked
  bool coOwned = false;  // the parcel belongs to a co-ownership group
  int group = 0;         // its number, 0 for a sole owner
  int firstRow = 0;      // the group's rows in the co-owner table
  int lastRow = 0;
  std::string share;     // share of the group's first row (the owner of record)
  std::vector<CoOwnerName> others;  // the group's further rows, in order
};

OwnerParts ReadOwnerParts(const Site& site, int landRow, bool removeWideSpace);

// The name followed by " 外" k "名" for a group with k further co-owners.
std::string NameWithOthersCount(const OwnerParts& owner);

}  // namespace zamru::exchange
