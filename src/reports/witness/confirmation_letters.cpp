/*
 * Writes one boundary confirmation letter per Land row whose column 30 is filled, into a user
 * template. Cells C2..C36 of the template's layout sheet say where each item goes. readLayout
 * reads and checks those numbers. LetterWriter then opens a letter per parcel and writes the
 * addressee, the location, the parcel line and its co-owners. It also writes the neighbours from
 * the row's list into numbered slots, continuing on a copy of the letter when the slots run out.
 * Positions are relative to the letter's first row, and a zero row or column switches that item
 * off.
 */
#include "reports/witness/confirmation_letters.h"
#include "reports/common/start_checks.h"

#include <array>

#include "data/heirs.h"
#include "reports/common/co_owner_text.h"
#include "reports/common/neighbours.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "text/co_owner_text.h"
#include "text/place_forms.h"
#include "text/shared_messages.h"
#include "text/vbstring.h"

namespace zamru::reports {

namespace {

// Cells C2..C36 of the layout sheet, by their row.
enum LayoutCell {
  // Each value is the row of its cell in column C: kHeight is C2, each following name is one row
  // further, and kUnused is C36. Inserting a name shifts every later cell.
  kHeight = 2, kParcelRow, kPrefectureCol, kMunicipalityCol, kOazaCol, kAzaCol, kLotCol, kCategoryCol, kAreaCol,
  kOwnerNameCol, kOwnerAddressCol, kLocationMode, kLocationRow, kLocationCol, kCoOwnerLines, kSlotRow, kSlotCount,
  kSlotRows, kNbMunicipalityCol, kNbOazaCol, kNbAzaCol, kNbLotCol, kNbBranchCol, kNbCategoryCol, kNbAreaCol,
  kNbOwnerNameCol, kNbOwnerAddressCol, kRealEstateCol, kRealEstateRowOffset, kShareCol, kAddresseeAddressRow,
  kAddresseeAddressCol, kAddresseeNameRow, kAddresseeNameCol, kUnused, kLastLayoutCell = kUnused
};

// Every value read as a column is checked through requireColumn; a cell left out of this list is
// not checked.
constexpr LayoutCell kColumnCells[] = {kPrefectureCol,    kMunicipalityCol,   kOazaCol,       kAzaCol,
                                       kLotCol,           kCategoryCol,       kAreaCol,       kOwnerNameCol,
                                       kOwnerAddressCol,  kLocationCol,       kNbMunicipalityCol, kNbOazaCol,
                                       kNbAzaCol,         kNbLotCol,          kNbBranchCol,   kNbCategoryCol,
                                       kNbAreaCol,        kNbOwnerNameCol,    kNbOwnerAddressCol, kRealEstateCol,
                                       kShareCol,         kAddresseeAddressCol, kAddresseeNameCol};
// The columns a neighbour slot writes, cleared on a continuation letter.
constexpr LayoutCell kSlotColumnCells[] = {kNbMunicipalityCol, kNbOazaCol,       kNbAzaCol,          kNbLotCol,
                                           kNbBranchCol,       kNbCategoryCol,   kNbAreaCol,         kNbOwnerNameCol,
                                           kNbOwnerAddressCol, kShareCol};
// These are the columns of the parcel line; any nonzero one needs a parcel row.
constexpr LayoutCell kParcelColumnCells[] = {kPrefectureCol, kMunicipalityCol, kOazaCol,      kAzaCol,
                                             kLotCol,        kCategoryCol,     kAreaCol,      kOwnerNameCol,
                                             kOwnerAddressCol, kRealEstateCol, kShareCol};

struct ConfirmationLayout {
  // The array is indexed by enum value, so entries 0 and 1 stay unused.
  std::array<int, kLastLayoutCell + 1> c{};
  int operator[](LayoutCell cell) const { return c[cell]; }
  // The first row of neighbour slot i, counted from the letter's first row minus 1.
  int slotRow(int i) const { return c[kSlotRow] + c[kSlotRows] * i; }
};

ConfirmationLayout readLayout(LayoutSheet& sheet) {
  ConfirmationLayout l;
  // Only C2 is read through sheet.height as the letter's height; the others are read as plain
  // numbers.
  l.c[kHeight] = sheet.height(kHeight);
  for (int cell = kParcelRow; cell <= kLastLayoutCell; ++cell) l.c[cell] = sheet.number(cell);
  const int e = l[kHeight];
  for (LayoutCell cell : kColumnCells) sheet.requireColumn(cell, l[cell]);
  // The parcel line and the rows hanging on it.
  bool parcelLineUsed = l[kLocationMode] == 1 ? l[kLotCol] != 0 : false;
  for (LayoutCell cell : kParcelColumnCells) parcelLineUsed = parcelLineUsed || l[cell] != 0;
  if (parcelLineUsed && l[kParcelRow] == 0) sheet.fault(kParcelRow, "申請地の行が 0 です（列が指定されています）。");
  sheet.requireRow(kParcelRow, l[kParcelRow], e);
  if (l[kParcelRow] > 0) {
    // Co-owner lines run from the parcel row down. With parcel row 8 and 4 lines, the last is row
    // 11, which must not exceed the height.
    if (l[kCoOwnerLines] > 0) sheet.requireRow(kCoOwnerLines, l[kParcelRow] + l[kCoOwnerLines] - 1, e);
    if (l[kRealEstateCol] > 0) sheet.requireRow(kRealEstateRowOffset, l[kParcelRow] + l[kRealEstateRowOffset], e);
  }
  sheet.requireRow(kLocationRow, l[kLocationRow], e);
  sheet.requireRow(kAddresseeAddressRow, l[kAddresseeAddressRow], e);
  sheet.requireRow(kAddresseeNameRow, l[kAddresseeNameRow], e);
  // A slot row of 0 switches the neighbour slots off and skips their checks.
  if (l[kSlotRow] != 0) {
    if (l[kSlotCount] < 1) sheet.fault(kSlotCount, "隣接地の欄の数が 1 以上ではありません。");
    if (l[kSlotRows] < 1) sheet.fault(kSlotRows, "隣接地1件の行数が 1 以上ではありません。");
    if (l[kSlotCount] >= 1 && l[kSlotRows] >= 1) {
      // For example, with slot row 10, three rows per slot and four slots, the last slot starts at
      // 10 + 3 × 3 = 19 and ends at 21. That is a fault when the letter is 20 rows high.
      const int last = l.slotRow(l[kSlotCount] - 1) + l[kSlotRows] - 1;
      if (last > e)
        sheet.fault(kSlotCount, "隣接地の欄が行 " + std::to_string(last) + " まで達し、1通の行数 " + std::to_string(e) +
                                    " を超えています。");
      else if (l[kRealEstateCol] > 0)
        sheet.requireRow(kRealEstateRowOffset, l.slotRow(l[kSlotCount] - 1) + l[kRealEstateRowOffset], e);
    }
  }
  return l;
}

class LetterWriter {
 public:
  // Item 3 equal to 1 lists every co-owner, and letters are pages of the layout's height from row
  // 1. The writer keeps a reference to the layout, which must outlive it.
  LetterWriter(ExcelContext& excel, const Site& site, const SettingsItems& items, const ConfirmationLayout& layout)
      : excel_(excel), site_(site), l_(layout), allCoOwners_(items.integer(3) == 1), letters_(excel, 1, layout[kHeight]),
        index_(site) {}

  void writeParcel(int row) {
    // Each parcel starts a new letter, and every put after this is relative to it.
    letters_.openPage();
    writeAddressee(row);
    const std::string location = locationText(row);
    put(l_[kLocationRow], l_[kLocationCol], location);
    const int p = l_[kParcelRow];
    // Mode 1 writes location and lot together into the lot column only. Any other mode spreads the
    // parcel's items over their own columns.
    if (l_[kLocationMode] == 1) {
      put(p, l_[kLotCol], location + JoinedColumns(site_.landTable, row, 7, 9));
    } else {
      put(p, l_[kPrefectureCol], site_.land(row, 2).asText());
      put(p, l_[kMunicipalityCol], site_.land(row, 3).asText());
      const text::OazaNames names = text::StripOazaWords(site_.land(row, 5).asText(), site_.land(row, 6).asText());
      put(p, l_[kOazaCol], names.oaza);
      put(p, l_[kAzaCol], names.aza);
      put(p + l_[kRealEstateRowOffset], l_[kRealEstateCol], site_.land(row, 38).asText());
      put(p, l_[kLotCol], JoinedColumns(site_.landTable, row, 7, 9));
      put(p, l_[kCategoryCol], site_.land(row, 11).asText());
      put(p, l_[kAreaCol], AreaText(site_.land(row, 12)));
      put(p, l_[kOwnerNameCol], OwnerWithOthers(site_, site_.landTable, row));
      put(p, l_[kOwnerAddressCol], site_.land(row, 31).asText());
    }
    writeCoOwners(row);
    writeNeighbours(row);
  }

  void finish() { letters_.finish(); }

 private:
  // A value at a row of the current letter; a row or column of 0 is an item switched off.
  void put(int row, int col, const std::string& value) {
    if (row > 0 && col > 0) excel_.setCell(letters_.row(row), col, value);
  }

  std::string locationText(int row) const {
    // Uses Land columns 2 to 6 below mode 2, and columns 2 to 4 otherwise.
    return JoinedColumns(site_.landTable, row, 2, l_[kLocationMode] < 2 ? 6 : 4);
  }

  void writeAddressee(int row) {
    const int owner = OwnerOf(site_, site_.landTable, row);
    // A parcel whose owner is not found gets no addressee.
    if (owner == 0) return;
    put(l_[kAddresseeAddressRow], l_[kAddresseeAddressCol], site_.persons(owner, 6).asText());
    // Without a name row the presumed heir is not looked up, so the owner's own address stays.
    if (l_[kAddresseeNameRow] == 0) return;
    std::string name = site_.persons(owner, 1).asText();
    if (const int heir = PresumedHeirInAnyGroup(site_, owner)) {
      name += "\n推定相続人 " + site_.heirs(heir, 2).asText();
      // The heir's address replaces the owner's address already written to the same cell.
      put(l_[kAddresseeAddressRow], l_[kAddresseeAddressCol], site_.heirs(heir, 6).asText());
    }
    put(l_[kAddresseeNameRow], l_[kAddresseeNameCol], name);
  }

  std::string shareText(int j) const { return "持分" + text::shareText(site_.coOwners(j, 3).asText()); }

  // Co-owners from the parcel line down, C16 lines; the names that do not fit are joined
  // on the last line.
  void writeCoOwners(int row) {
    const CoOwnerGroup* group = CoOwnerGroupOf(site_, site_.land(row, Site::kColCoOwnerGroup));
    const int lines = l_[kCoOwnerLines];
    // Runs only with item 3 set, a co-owned parcel and a nonzero C16. The first co-owner's name
    // then overwrites the owner name at the parcel row.
    if (!allCoOwners_ || !group || lines == 0) return;
    const int p = l_[kParcelRow];
    std::string overflow;
    int i = 0;
    for (int j = group->first; j <= group->last; ++j, ++i) {
      if (l_[kOwnerNameCol] != 0) {
        // From the last line on, names are collected. With three lines and five co-owners, names
        // one and two take rows p and p+1, and names three to five are joined on p+2. Addresses
        // and shares are written only for the first three.
        if (i + 1 >= lines) overflow += site_.coOwners(j, 5).asText() + " ";
        else put(p + i, l_[kOwnerNameCol], site_.coOwners(j, 5).asText());
      }
      if (i + 1 <= lines) {
        put(p + i, l_[kOwnerAddressCol], site_.coOwners(j, 4).asText());
        put(p + i, l_[kShareCol], shareText(j));
      }
    }
    if (!overflow.empty()) put(p + lines - 1, l_[kOwnerNameCol], overflow);
  }

  void writeNeighbours(int row) {
    // When the layout has no slots, or Land column 29 is empty, the letter gets no neighbours.
    if (l_[kSlotRow] == 0 || site_.land(row, 29).isEmpty()) return;
    const NeighbourLists lists = ParseNeighbourList(site_.land(row, 30).asText());
    slot_ = 0;
    for (const auto* codes : {&lists.before, &lists.after}) {
      for (const std::string& code : *codes) {
        const int n = index_.find(code);
        // A code not found in the index is skipped without using a slot.
        if (n == 0) continue;
        continueIfFull(n);
        writeNeighbourParcel(n);
        const CoOwnerGroup* group = CoOwnerGroupOf(site_, site_.allLand(n, Site::kColCoOwnerGroup));
        // With co-owners listed, the parcel shares its slot with the first co-owner and each
        // further co-owner takes the next slot. Otherwise each neighbour takes one slot.
        if (allCoOwners_ && group) {
          for (int j = group->first; j <= group->last; ++j) {
            continueIfFull(n);
            const int line = l_.slotRow(slot_);
            put(line, l_[kNbOwnerNameCol], site_.coOwners(j, 5).asText());
            put(line, l_[kNbOwnerAddressCol], site_.coOwners(j, 4).asText());
            put(line, l_[kShareCol], shareText(j));
            ++slot_;
          }
        } else {
          ++slot_;
        }
      }
    }
  }

  // The parcel items of neighbour `n` (an AllLand row) in the current slot.
  void writeNeighbourParcel(int n) {
    const int line = l_.slotRow(slot_);
    put(line, l_[kNbMunicipalityCol], site_.allLand(n, 3).asText());
    const text::OazaNames names = text::StripOazaWords(site_.allLand(n, 5).asText(), site_.allLand(n, 6).asText());
    put(line, l_[kNbOazaCol], names.oaza);
    put(line, l_[kNbAzaCol], names.aza);
    put(line + l_[kRealEstateRowOffset], l_[kRealEstateCol], site_.allLand(n, 38).asText());
    if (l_[kNbBranchCol] == 0) {
      put(line, l_[kNbLotCol], JoinedColumns(site_.allLandTable, n, 7, 9));
    } else {
      put(line, l_[kNbLotCol], JoinedColumns(site_.allLandTable, n, 7, 8));
      // mid from position 2 drops the first character of column 9 when the branch has its own
      // column.
      put(line, l_[kNbBranchCol], text::mid(site_.allLand(n, 9).asText(), 2));
    }
    put(line, l_[kNbCategoryCol], site_.allLand(n, 11).asText());
    put(line, l_[kNbAreaCol], AreaText(site_.allLand(n, 12)));
    put(line, l_[kNbOwnerNameCol],
        allCoOwners_ ? site_.allLand(n, 32).asText() : OwnerWithOthers(site_, site_.allLandTable, n));
    put(line, l_[kNbOwnerAddressCol], site_.allLand(n, 31).asText());
  }

  // A slot below the last one continues the letter on a copy of it with the neighbour
  // area emptied, and repeats the current neighbour's parcel in its first slot.
  void continueIfFull(int n) {
    // slot_ reaches the slot count once the last slot is used, so the next write needs a
    // continuation.
    if (slot_ < l_[kSlotCount]) return;
    letters_.continuePage();
    for (int s = 0; s < l_[kSlotCount]; ++s) {
      for (LayoutCell cell : kSlotColumnCells) put(l_.slotRow(s), l_[cell], "");
      put(l_.slotRow(s) + l_[kRealEstateRowOffset], l_[kRealEstateCol], "");
      // On each slot row of the copy, writes the label "不動産番号" in the column left of the real
      // estate number, when that column is 2 or more.
      if (l_[kRealEstateCol] >= 2) put(l_.slotRow(s) + l_[kRealEstateRowOffset], l_[kRealEstateCol] - 1, "不動産番号");
    }
    slot_ = 0;
    // Rewrites the current neighbour's parcel in slot 0, and a co-owner being written goes into
    // that same slot.
    writeNeighbourParcel(n);
  }

  ExcelContext& excel_;
  const Site& site_;
  const ConfirmationLayout& l_;
  bool allCoOwners_;
  PagedSheet letters_;
  NeighbourIndex index_;
  int slot_ = 0;
};

}  // namespace

bool ConfirmationLetters(ExcelContext& excel, const Site& site, const SettingsItems& items) {
  // Returns before the batch starts when the site has no data.
  if (!HasDataOrWarn(excel.host(), site)) return false;
  excel.startBatch(items);
  try {
    ConfirmationLayout layout;
    // The layout is read while the template opens. A false result ends the run before any letter
    // is written.
    if (!OpenUserTemplate(excel, items, kConfirmationLetterTemplate, [&](LayoutSheet& s) { layout = readLayout(s); }))
      return false;
    excel.showProgress("隣地情報収集中");
    LetterWriter writer(excel, site, items, layout);
    excel.showProgress("境界立会確認書出力中");
    for (int row = 1; row <= site.landCount; ++row) {
      excel.showRecordNumber(row, site.landCount);
      // Only rows with a neighbour list in column 30 get a letter.
      if (!site.land(row, 30).isEmpty()) writer.writeParcel(row);
    }
    writer.finish();
    excel.finishDocument();
    return true;
  } catch (const std::exception& e) {
    // Any std::exception from the layout, the template or the writing is reported and turns into
    // false.
    reportGeneratorFailure(excel, e);
    return false;
  }
}

}  // namespace zamru::reports
