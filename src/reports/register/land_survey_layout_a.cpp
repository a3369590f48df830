// Layout A of the land survey table: sheet "土地登記簿調査表", the parcel page in rows 1-30
// and the co-owner continuation page in rows 31-60 of the template.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "data/heirs.h"
#include "data/key_list.h"
#include "reports/common/cell_values.h"
#include "reports/common/co_owner_text.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/common/place_walk.h"
#include "reports/common/serial_numbers.h"
#include "reports/register/land_survey_layouts.h"
#include "text/area_text.h"
#include "text/co_owner_text.h"
#include "text/number_format.h"
#include "text/round_area.h"

namespace zamru::reports::survey {

namespace {

constexpr int kRows = 30;
constexpr int kFirstCoOwnerLine = 6;
constexpr int kLastCoOwnerLine = 28;
constexpr const char* kRegisterSurveyLabel = "戸籍簿等法人登記簿又は商業登記簿調査";

// The split numbering carries over from parcel to parcel where a parcel does not set it.
struct BranchNumbers {
  long long next = 0;
  long long own = 0;
};

std::string integerText(double v) { return numberText(std::fabs(std::trunc(v))); }

class LayoutA {
 public:
  LayoutA(reports::ExcelContext& excel, const Site& site, const SettingsItems& items)
      : xl_(excel), site_(site), items_(items), serials_(items) {
    xl_.rowsPerPage = kRows;
    xl_.pageCounter = 2;  // the first page goes below the two template blocks
  }

  void prepareTemplate() {
    xl_.setCell(2, 4, ItemCell(items_, 124));
    if (items_.integer(49) != 0) return;
    xl_.setCell(3, 2, "不動産登記簿");
    xl_.setCell(6, 13, "戸籍簿等調査");
    // One column in reading order: a vertical cell with line feeds prints its lines left to
    // right in Excel and as one run in LibreOffice, so neither reads the label right.
    xl_.setCell(25, 2, kRegisterSurveyLabel);
    xl_.setCell(34, 12, kRegisterSurveyLabel);
  }

  void writeParcel(int r) {
    copy("1:30");
    xl_.pasteAtRow(xl_.pageCounter * kRows + 1);
    b_ = xl_.pageCounter * kRows;
    if (serials_.printed()) set(2, 18, serials_.next(site_, r));
    writeHeader();
    writeRegisterData(r);
    const bool unregistered = site_.land(r, 31).asText() == kUnregistered;
    if (unregistered) set(14, 3, site_.land(r, 32));
    else writeOwner(r);
    writeLastBranch(r);
    if (items_.integer(111) == 1 && !site_.land(r, 13).isEmpty())
      set(19, 3, "地積測量図面積 " + site_.land(r, 13).asText() + "㎡");
    if (items_.integer(122) == 1 && !site_.land(r, 23).isEmpty()) set(20, 3, site_.land(r, 23));
    if (!unregistered) writeRegisterSurvey(r);
    writeSplitBlock(r);
    set(12, 13, site_.land(r, 21));
    if (!site_.land(r, 22).isEmpty()) {
      const CommaParts parts = SplitCommaList(site_.land(r, 22).asText());
      for (int k = 1; k <= std::min(parts.count, 12); ++k) set(12 + k, 13, parts[k]);
    }
    // The title-section owners of an unregistered parcel may be co-owners too; their
    // continuation pages are printed all the same.
    writeCoOwnerPages(r);
    ++xl_.pageCounter;
  }

  void finish() {
    xl_.deleteRows("1:60");
    xl_.selectTopLeft();
  }

 private:
  // The template blocks do not change while pages are added, so a block still on the
  // clipboard is not copied again (a fifth of the time of a 6000-parcel site).
  void copy(const char* rows) {
    if (copied_ == rows) return;
    xl_.copyRows(rows);
    copied_ = rows;
  }

  void set(int line, int col, const Cell& v) { WriteValue(xl_, b_ + line, col, v); }
  void set(int line, int col, const std::string& v) { xl_.setCell(b_ + line, col, v); }

  // The survey dates and surveyors (items 39-46) are the same on every page: formatted once.
  void writeHeader() {
    static constexpr int kDateRows[4] = {3, 4, 6, 7};
    if (header_.empty())
      for (int k = 0; k < 4; ++k) header_.push_back({EraText(ItemCell(items_, 39 + k)), EraText(ItemCell(items_, 43 + k))});
    for (int k = 0; k < 4; ++k) {
      set(kDateRows[k], 16, header_[k].first);
      set(kDateRows[k], 19, header_[k].second);
    }
  }

  void writeRegisterData(int r) {
    set(7, 3, JoinedColumns(site_.landTable, r, 2, 6));
    set(9, 3, JoinedColumns(site_.landTable, r, 7, 9));
    set(9, 6, site_.land(r, 11));
    // " ㎡" follows an area only; an empty area stays empty.
    if (items_.integer(49) == 2 && !site_.land(r, 12).isEmpty()) set(10, 3, site_.land(r, 12).asText() + " ㎡");
    else set(10, 3, site_.land(r, 12));
    if (!site_.land(r, 25).isEmpty()) set(7, 8, EraText(site_.land(r, 25)) + "受付");
    if (!site_.land(r, 26).isEmpty()) set(8, 8, "第" + site_.land(r, 26).asText() + "号");
    set(9, 8, EraText(site_.land(r, 27)));
    set(10, 8, site_.land(r, 28));
  }

  void writeOwner(int r) {
    set(11, 8, site_.land(r, 31));
    const int owner = OwnerOf(site_, site_.landTable, r);
    if (!site_.land(r, 32).isEmpty()) set(13, 8, site_.land(r, 32));
    else if (owner > 0) set(13, 8, site_.persons(owner, 1));
    const CoOwnerGroup* found = CoOwnerGroupOf(site_, site_.land(r, Site::kColCoOwnerGroup));
    if (!found) return;
    const CoOwnerGroup& group = *found;
    set(15, 8, "持分" + text::shareText(site_.coOwners(group.first, 3).asText()));
    // A group of one has nothing on a separate sheet to point to.
    if (group.last > group.first) set(16, 8, text::othersSuffix("", 1, group.first, group.last) + "別紙");
  }

  void writeLastBranch(int r) {
    const double last = std::fabs(site_.land(r, 10).numericValue());
    const bool hasBranch = !site_.land(r, 9).isEmpty();
    if (last == 0) {
      set(17, 3, "");
      if (!hasBranch) branches_ = {2, 1};
      else branches_ = {static_cast<long long>(branchOf(r)) + 1, static_cast<long long>(branchOf(r))};
      return;
    }
    set(18, 3, std::string(items_.integer(48) == 1 ? "最終支号 " : "止番 ") + "-" + integerText(last));
    branches_.next = static_cast<long long>(last) + 1;
    branches_.own = static_cast<long long>(branchOf(r));
  }

  double branchOf(int r) const { return std::fabs(std::trunc(site_.land(r, 9).numericValue())); }

  void writeRegisterSurvey(int r) {
    const int o = OwnerOf(site_, site_.landTable, r);
    if (o == 0) return;
    const auto person = [&](int c) { return site_.persons(o, c); };
    const std::string name = person(1).asText();
    if (!person(12).isEmpty()) {
      set(26, 3, person(14));
      set(28, 3, name + "\n" + person(13).asText() + "　" + person(12).asText());
      return;
    }
    if (const int h = PresumedHeirRow(site_, o); h > 0) {
      set(26, 3, "被相続人 " + name + "　推定相続人");
      set(27, 3, site_.heirs(h, 6).asText() + "\n" + EraText(site_.heirs(h, 3)) + "　生");
      set(28, 3, site_.heirs(h, 2));
      return;
    }
    if (items_.integer(38) != 1 && person(Site::kColInheritanceKey).isEmpty()) return;
    if (person(7).isEmpty()) set(26, 3, person(6));
    else if (person(6).isEmpty()) set(26, 3, "本籍地　" + person(7).asText());
    else set(26, 3, "現住所　" + person(6).asText() + "\n本籍地　" + person(7).asText());
    set(27, 3, lifeDates(person(3), person(4)));
    set(28, 3, name);
  }

  // Birth and death on one or two lines; a line feed only between two texts.
  static std::string lifeDates(const Cell& birth, const Cell& death, const char* born = "　生",
                               const char* died = "　死亡") {
    std::string out;
    if (!birth.isEmpty()) out = EraText(birth) + born;
    if (!death.isEmpty()) {
      if (!out.empty()) out += "\n";
      out += EraText(death) + died;
    }
    return out;
  }

  void writeSplitBlock(int r) {
    const bool asEntered = items_.integer(123) == 1;
    const std::string remainders = items_.integer(110) == 1 ? std::string() : site_.land(r, 18).asText();
    const text::AreaBreakdown ab =
        text::areaBreakdown(site_.land(r, 15).asText(), site_.land(r, 16).asText(), site_.land(r, 17).asText(),
                            remainders, site_.land(r, 19).asText(), asEntered);
    const std::string sign = items_.integer(100) == 1 ? "-" : "";
    const bool signOnly = items_.integer(121) == 1;
    const auto signed_ = [&](long long n) { return signOnly || n == 0 ? sign : sign + std::to_string(n); };
    for (int k = 1; k <= 3; ++k) {
      if (ab.partArea[k - 1].empty()) continue;
      set(5 + k, 11, signed_(branches_.next));
      set(5 + k, 12, ab.partArea[k - 1]);
      ++branches_.next;
    }
    // The remainder is computed whenever the parts come without remainders, whether
    // item 110 emptied the remainder column or it was empty to begin with.
    if (ab.remainderBySubtraction) {
      const double remaining = RemainderBySubtraction(site_.landTable, r, ab.partTotal);
      if (remaining > 0) {
        set(11, 11, signed_(branches_.own));
        set(11, 12, text::formatFixed(remaining, 2));
      }
    } else if (leadingNumber(ab.remainderArea[0]) > 0) {
      set(11, 11, signed_(branches_.own));
      set(11, 12, ab.remainderArea[0]);
    }
    if (leadingNumber(ab.remainderArea[1]) > 0) set(13, 12, ab.remainderArea[1]);
    if (leadingNumber(ab.remainderArea[2]) > 0) set(15, 12, ab.remainderArea[2]);
    if (items_.integer(126) == 1) return;
    for (int k = 1; k <= 3; ++k) {
      if (ab.partArea[k - 1].empty()) continue;
      set(17 + 2 * k, 12,
          asEntered ? text::formatFixed(text::roundArea(leadingNumber(ab.partArea[k - 1]), 2, 0), 2)
                    : ab.partArea[k - 1]);
      set(17 + 2 * k, 11, ab.partCategory[k - 1]);
    }
  }

  void startContinuationPage(int r) {
    ++xl_.pageCounter;
    copy("31:60");
    xl_.pasteAtRow(xl_.pageCounter * kRows + 1);
    b_ = xl_.pageCounter * kRows;
    // Every continuation page of a parcel carries the parcel's code.
    if (serials_.printed()) set(2, 18, site_.land(r, 29));
    set(3, 5, JoinedColumns(site_.landTable, r, 2, 9));
  }

  void writeCoOwnerPages(int r) {
    const CoOwnerGroup* found = CoOwnerGroupOf(site_, site_.land(r, Site::kColCoOwnerGroup));
    if (!found || found->last <= found->first) return;
    const CoOwnerGroup& group = *found;
    startContinuationPage(r);
    xl_.nextLine = kFirstCoOwnerLine;
    for (int j = group.first + 1; j <= group.last; ++j) {
      if (xl_.nextLine > kLastCoOwnerLine) {
        startContinuationPage(r);
        xl_.nextLine = kFirstCoOwnerLine;
      }
      writeCoOwner(j, xl_.nextLine);
      xl_.nextLine += 2;
    }
  }

  void writeCoOwner(int j, int line) {
    const auto co = [&](int c) { return site_.coOwners(j, c); };
    set(line, 2, EraText(co(6)));
    if (!co(7).isEmpty()) set(line, 4, "第" + co(7).asText() + "号");
    set(line, 5, EraText(co(8)));
    set(line, 7, co(9));
    set(line, 10, CoOwnerWithShare(site_, j, xl_.shareSeparator));
    set(line, 8, co(4));
    const int q = PersonIndexIn(site_, co(2));
    if (q == 0) return;
    const auto person = [&](int c) { return site_.persons(q, c); };
    set(line, 12, person(6));
    if (person(12).isEmpty()) set(line, 14, person(7));
    else set(line, 14, person(13).asText() + " " + person(12).asText());
    set(line, 17, lifeDates(person(3), person(4), "", ""));
  }

  reports::ExcelContext& xl_;
  const Site& site_;
  const SettingsItems& items_;
  SerialNumbers serials_;
  BranchNumbers branches_;
  std::string copied_;  // the template block on the clipboard
  std::vector<std::pair<std::string, std::string>> header_;
  int b_ = 0;  // first row of the current page minus one
};

}  // namespace

void WriteLayoutA(reports::ExcelContext& excel, const Site& site, const SettingsItems& items) {
  LayoutA layout(excel, site, items);
  layout.prepareTemplate();
  ForEachPlace(excel, site, [&](int row) { layout.writeParcel(row); });
  layout.finish();
}

}  // namespace zamru::reports::survey
