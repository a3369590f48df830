#pragma once
// An owner's address cut into the columns of an owner ledger: prefecture, municipality
// (with its ward), town, 丁目 block and the rest. Municipalities are recognised by the
// official list, so names that contain a marker character (蒲郡市, 大和郡山市, 四日市市)
// stay whole; the marker characters serve only addresses the list cannot place.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zamru::text {

struct AddressParts {
  std::string prefecture;    // one of the 47, or empty
  std::string municipality;  // 市区町村, with the ward of a designated city
  std::string town;          // 町名・大字 up to the first number
  std::string chome;         // "2丁目", "三丁目"
  std::string rest;          // 番地, 号, building
};

// The municipalities of each prefecture, as the official list names them.
class MunicipalityList {
 public:
  MunicipalityList() = default;
  // A tab-separated file of "prefecture<TAB>municipality" lines (a first line
  // "prefecture<TAB>municipality" is a heading). Throws FileError naming the file and line.
  static MunicipalityList read(const std::filesystem::path& file);
  void add(std::string_view prefecture, std::string_view municipality);
  // The longest municipality of `prefecture` that `text` starts with; empty when none.
  std::string_view longestPrefix(std::string_view prefecture, std::string_view text) const;
  int size() const { return count_; }

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> byPrefecture_;
  int count_ = 0;
};

// The prefecture `address` starts with (one of the 47 names), or empty.
std::string_view PrefectureOf(std::string_view address);

// Digits, Latin letters, hyphens and blanks to half width; katakana and kanji unchanged.
std::string FoldAddressWidth(std::string_view text);

// Cuts an address into its parts. The rest after the municipality has its digits, letters,
// hyphens and blanks folded to half width.
AddressParts SplitAddress(std::string_view address, const MunicipalityList& municipalities);

}  // namespace zamru::text
