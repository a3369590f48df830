#include "convert/land_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "convert/address_number.h"
#include "convert/convert_failure.h"
#include "text/number_format.h"
#include "text/vbstring.h"

namespace zamru::convert {
namespace {

// Source columns of "土地ＤＢ".
enum Src : int {
  B = 2, C = 3, J = 10, K = 11, L = 12, M = 13, N = 14, O = 15, P = 16, V = 22, W = 23, Y = 25, Z = 26,
  AC = 29, AD = 30, AL = 38, AM = 39, AN = 40, AO = 41, BC = 55, BD = 56, BG = 59
};

Cell text(std::string s) { return s.empty() ? Cell{} : Cell::fromText(std::move(s)); }

bool isWholeNumberText(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// The number a cell holds, also when it was typed as text ("101", " 12.5 "); nullopt for
// anything else ("101イ").
std::optional<double> numberIn(const Cell& c) {
  if (c.isNumber() || c.isDate()) return c.number;
  if (!c.isText()) return std::nullopt;
  const auto first = c.text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const std::string s = c.text.substr(first, c.text.find_last_not_of(' ') - first + 1);
  if (s.find_first_not_of("0123456789.+-") != std::string::npos) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Format(x, "0"): a number rounded to a whole one; text that is no number stays as it is.
Cell wholeNumber(const Cell& c) {
  const auto v = numberIn(c);
  return v ? Cell::fromNumber(std::round(*v)) : c;
}

// Format(x, "-0"): the branch 4 becomes "-4".
Cell branchText(const Cell& c) {
  const auto v = numberIn(c);
  if (!v) return c;
  return Cell::fromText("-" + text::formatFixed(std::fabs(*v), 0));
}

// Str(Abs(x)): with the blank the runtime puts before a positive number.
std::string remainderText(const Cell& c) { return text::strText(std::fabs(c.numericValue())); }

// "A3:…" names co-ownership block 3 when 3 is one of the register's blocks.
int blockNumberOf(const Cell& ownerName, int blockCount) {
  if (!ownerName.isText() || ownerName.text.rfind("A", 0) != 0) return 0;
  const auto colon = ownerName.text.find(':');
  if (colon == std::string::npos) return 0;
  const std::string between = ownerName.text.substr(1, colon - 1);
  if (!isWholeNumberText(between) || between.size() > 9) return 0;
  const int n = std::stoi(between);
  return n >= 1 && n <= blockCount ? n : 0;
}

struct Parcel {
  size_t row = 0;  // index of its row in the output
  int sourceRow = 0;
  int block = 0;
  std::vector<std::string> extras;  // remainders of the continuation rows, at most two
  int parts = 0;
};

class LandWalk {
 public:
  LandWalk(const excel::SheetView& sheet, const std::string& origin, CoOwnerRegister& reg, const CategoryList& cats)
      : sheet_(sheet), origin_(origin), reg_(reg), cats_(cats) {}

  LandRows run() {
    const double stated = sheet_.cell(5, 1).numericValue();
    if (stated > kLandRowsLimit)
      throw ConvertFailure(origin_ + " シート「土地ＤＢ」A5: 行数 " + numberText(stated) + " は " +
                           std::to_string(kLandRowsLimit) + " 行（ワークシートの行数）を超えています");
    // Rows below the last filled one are empty and add nothing.
    const int statedRows = stated >= 1 ? static_cast<int>(std::floor(stated)) : 0;
    const int rows = std::min(statedRows, std::max(sheet_.lastRow() - 4, 0));
    for (int t = 1; t <= rows; ++t) {
      const int row = t + 4;
      if (!sheet_.cell(row, J).isEmpty()) {
        if (parcel_) complete(*parcel_);
        startParcel(row);
      } else if (!parcel_) {
        continue;  // rows before the first parcel belong to none
      } else if (const Cell area = sheet_.cell(row, AN); area.isEmpty()) {
        // A row with neither area nor remainder holds no remainder: read as 0 it would
        // print a remaining area of 0 and crowd out a real remainder below it.
        const Cell remainder = sheet_.cell(row, BG);
        if (parcel_->extras.size() < 2 && !remainder.isEmpty()) parcel_->extras.push_back(remainderText(remainder));
      } else if (parcel_->parts < 3) {
        addPart(row, area);
      }
    }
    if (parcel_) complete(*parcel_);
    return std::move(out_);
  }

 private:
  LandRow& newRow(int sourceRow) {
    if (static_cast<int>(out_.rows.size()) >= kLandCapacity)
      throw ConvertFailure(origin_ + " シート「土地ＤＢ」" + std::to_string(sourceRow) + "行目: 土地の行が " +
                           std::to_string(kLandCapacity) + " 行を超えています");
    return out_.rows.emplace_back();
  }

  void startParcel(int row) {
    LandRow& r = newRow(row);
    auto at = [&](int col) -> Cell& { return r[static_cast<size_t>(col - 1)]; };
    auto src = [&](int col) { return sheet_.cell(row, col); };
    for (int c = 0; c < 7; ++c) at(1 + c) = src(C + c);
    at(8) = wholeNumber(src(J));
    at(9) = branchText(src(K));
    at(10) = src(L);
    at(11) = text(cats_.name(src(N)));
    at(12) = src(O);
    at(13) = src(P);
    at(14) = src(M);
    at(15) = src(AN);
    if (const Cell bg = src(BG); !bg.isEmpty()) at(18) = Cell::fromText(remainderText(bg));
    at(19) = text(cats_.name(src(AM)));
    at(21) = src(AC);
    at(22) = src(AD);
    for (int c = 0; c < 4; ++c) at(25 + c) = src(AO + c);
    at(29) = wholeNumber(src(B));
    at(30) = src(AL);
    at(31) = text(src(V).asText() + ConvertAddressNumber(src(W).asText()));
    at(32) = src(Y);
    at(35) = src(BC);
    at(36) = src(BD);
    at(37) = src(Z);
    ++out_.parcelCount;
    parcel_ = Parcel{out_.rows.size() - 1, row, blockNumberOf(src(Y), reg_.blockCount), {}, 0};
  }

  // Part n of the parcel: its area, "*" and the current category when the code has a name.
  void addPart(int row, const Cell& area) {
    const int n = ++parcel_->parts;
    const std::string& category = cats_.name(sheet_.cell(row, AM));
    LandRow& r = out_.rows[parcel_->row];
    r[static_cast<size_t>(14 + n - 1)] = category.empty() ? area : Cell::fromText(area.asText() + "*" + category);
    // A code without a name says nothing about the current category: the parcel's own stays.
    if (n == 1 && !category.empty()) r[18] = Cell::fromText(category);
  }

  void complete(const Parcel& p) {
    // Without a remainder of its own the first extra one leads, not "/" before nothing.
    Cell& remainder = out_.rows[p.row][17];
    for (const auto& extra : p.extras)
      remainder = Cell::fromText(remainder.isEmpty() ? extra : remainder.asText() + "/" + extra);
    if (!p.block) return;
    CoOwnerBlock* block = reg_.block(p.block);
    if (!block) return;
    const Cell key = Cell::fromText("A" + std::to_string(p.block));
    if (block->taken) {
      // Later parcels of the block name its first co-owner and carry its key, so that
      // Zamru links them to the co-owners written under the first parcel.
      const CoOwnerEntry& first = reg_.coOwners[static_cast<size_t>(block->first)];
      LandRow& r = out_.rows[p.row];
      r[30] = text(first.address);
      r[31] = text(first.name);
      r[33] = key;
      return;
    }
    const Cell location = out_.rows[p.row][0];
    for (int i = 0; i < block->count; ++i) {
      const CoOwnerEntry& co = reg_.coOwners[static_cast<size_t>(block->first + i)];
      LandRow& r = i == 0 ? out_.rows[p.row] : newRow(p.sourceRow);
      r[0] = location;
      r[30] = text(co.address);
      r[31] = text(co.name);
      r[32] = text(co.share);
      r[33] = key;
    }
    block->taken = true;
  }

  const excel::SheetView& sheet_;
  const std::string& origin_;
  CoOwnerRegister& reg_;
  const CategoryList& cats_;
  LandRows out_;
  std::optional<Parcel> parcel_;
};

void prefix(Cell& cell, const char* word) {
  std::string s = cell.asText();
  if (s.rfind(",", 0) == 0) {
    s.erase(0, 1);
  } else if (s.find("丁目") == std::string::npos && s.rfind(word, 0) != 0) {
    s = word + s;
  }
  cell = text(std::move(s));
}

}  // namespace

LandRows ConvertLandRows(const excel::SheetView& sheet, const std::string& origin, CoOwnerRegister& coOwners,
                         const CategoryList& categories) {
  return LandWalk(sheet, origin, coOwners, categories).run();
}

void AddPlacePrefixes(std::vector<LandRow>& rows) {
  for (auto& r : rows) {
    prefix(r[4], "大字");
    prefix(r[5], "字");
  }
}

}  // namespace zamru::convert
