/*
 * Builds the order lists: each entry joins fixed-width fields of one working Land row and ends in
 * its row number, so sorting the texts orders the rows. rowFields computes each row's fields once.
 * BuildOrders joins them into the place, register-owner and owner orders and collects the distinct
 * witness dates and times. LocationOwnerOrderOf builds the location-owner list the same way.
 * FindLotKeyProblem reports lots that the 6-digit lot key cannot hold.
 */
#include "data/orders.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "data/busy_pointer.h"
#include "data/capacity_error.h"
#include "data/key_list.h"
#include "text/place_forms.h"
#include "text/vbstring.h"

namespace zamru {

namespace {

constexpr int kTextWidth = 10;

// IsNumeric on the lot text: the whole text, blanks around it allowed, reads as a number
// (sign, digits with one decimal point, exponent). A scan, not a regular expression: the
// text is the user's and may be 30 000 digits long.
bool isNumericText(std::string_view s) {
  // Space, or tab through carriage return.
  const auto blank = [&](size_t i) { return s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'); };
  const auto digits = [&](size_t& i) {
    const size_t from = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i > from;
  };
  size_t i = 0;
  while (i < s.size() && blank(i)) ++i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  // The mantissa needs a digit before or after the point: ".5" and "5." pass, "." alone fails.
  bool mantissa = digits(i);
  if (i < s.size() && s[i] == '.') {
    ++i;
    mantissa = digits(i) || mantissa;
  }
  if (!mantissa) return false;
  // An exponent needs a digit: "1e" fails, "1e+3" passes.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (!digits(i)) return false;
  }
  while (i < s.size() && blank(i)) ++i;
  // Any other trailing character fails: "12a" is not numeric.
  return i == s.size();
}

// A text cell's own text, without a copy; any other cell as text.
void appendTextKeyField(std::string& out, const Cell& cell) {
  if (cell.isText()) text::appendField(out, cell.text, kTextWidth);
  else text::appendField(out, cell.asText(), kTextWidth);
}

std::string ownerField(const Site& site, int row) {
  // PersonIndex in 5 digits and group number in 4, so numeric order is text order.
  return text::zeroPad(std::llround(site.land(row, Site::kColOwner).numericValue()), 5);
}
std::string groupField(const Site& site, int row) {
  return text::zeroPad(std::llround(site.land(row, Site::kColCoOwnerGroup).numericValue()), 4);
}
std::string lotAndBranch(const Site& site, int row) {
  return LotKeyField(site.land(row, 7), site.land(row, 8)) + text::BranchSortForm(site.land(row, 9).asText());
}
// Five digits hold any row up to kLandCapacity.
std::string rowField(int row) { return text::zeroPad(row, 5); }

// Distinct non-empty texts of one Land column, ascending.
KeyList distinctTexts(const Site& site, int col, const char* what) {
  KeyList all;
  for (int r = 1; r <= site.landCount; ++r)
    if (!site.land(r, col).isEmpty()) all.push_back(site.land(r, col).asText());
  SortKeyList(all, 1, all.count());
  KeyList out;
  for (int i = 1; i <= all.count(); ++i) {
    // After the sort equal texts are adjacent, so comparing with the previous one drops
    // duplicates; the 201st distinct text throws.
    if (i > 1 && all[i] == all[i - 1]) continue;
    if (out.count() == Site::kWitnessCapacity)
      throw CapacityError(std::string(what) + "が" + std::to_string(Site::kWitnessCapacity) + "種類を超えています。");
    out.push_back(all[i]);
  }
  return out;
}

}  // namespace

std::string TextKeyField(const Cell& cell) {
  std::string out;
  appendTextKeyField(out, cell);
  return out;
}

std::string OazaKeyField(const Cell& oaza) { return text::field(text::OazaSortForm(oaza.asText()), kTextWidth); }

double LotSortNumber(const Cell& lead, const Cell& main) {
  const std::string lot = lead.asText() + main.asText();
  // A lot whose whole text reads as a number sorts by that number; otherwise by the digits
  // LotDigits finds in it.
  return isNumericText(lot) ? leadingNumber(lot) : leadingNumber(text::LotDigits(lot));
}

std::string LotKeyField(const Cell& lead, const Cell& main) { return text::keyDigits(LotSortNumber(lead, main), 6); }

std::optional<LotKeyProblem> FindLotKeyProblem(const Cell& lead, const Cell& main, const Cell& branch) {
  const auto shown = [](const Cell& c) {
    const std::string t = c.asText();
    return text::len(t) > 20 ? text::left(t, 20) + "…" : t;
  };
  const double lot = LotSortNumber(lead, main);
  // The negated test also refuses NaN; 999999.4 passes and 999999.5 fails.
  if (!(lot >= 0 && lot < kLotKeyMax + 0.5))
    return LotKeyProblem{8, "地番「" + shown(main) + "」では土地を並べられません。地番は0から" + numberText(kLotKeyMax) + "までの数にして下さい。"};
  // The branch is checked by its absolute value against 9999.
  const double b = std::fabs(leadingNumber(branch.asText()));
  if (!(b < text::kBranchKeyMax + 0.5))
    return LotKeyProblem{9, "支号「" + shown(branch) + "」では土地を並べられません。支号は4桁までの数にして下さい。"};
  return std::nullopt;
}

namespace {
// The fields of one Land row that the lists share, built once per rebuild.
struct RowFields {
  std::string location;  // Land columns 1 to 4, 10 characters each
  std::string oaza, aza, owner, group, lotBranchRow;
};

std::vector<RowFields> rowFields(const Site& site, bool withAza) {
  std::vector<RowFields> rows;
  rows.reserve(static_cast<size_t>(site.landCount));
  for (int r = 1; r <= site.landCount; ++r) {
    std::string location;
    location.reserve(4 * kTextWidth * 3);  // Japanese characters take three bytes
    for (int c = 1; c <= 4; ++c) appendTextKeyField(location, site.land(r, c));
    // Without 字 the aza field is 10 blanks in every row, so sorting by place skips it and goes
    // straight to the lot.
    rows.push_back({std::move(location), OazaKeyField(site.land(r, 5)),
                    withAza ? TextKeyField(site.land(r, 6)) : std::string(kTextWidth, ' '), ownerField(site, r),
                    groupField(site, r), lotAndBranch(site, r) + rowField(r)});
  }
  return rows;
}
}  // namespace

std::string CountsText(const Site& site) {
  return "土地= " + std::to_string(site.landCount) + " 所有者= " + std::to_string(site.personCount);
}

void BuildOrders(Site& site, const SettingsItems& settings, Host& host) {
  BusyPointer busy(host);
  host.setStatus(3, CountsText(site));

  host.setStatus(1, "大字・地番順ソート中です。");
  const int order = settings.integer(0);
  const int n = site.landCount;
  const std::vector<RowFields> rows = rowFields(site, order == 1);
  KeyList place, byRegister, byOwner;
  place.reserve(n);
  byRegister.reserve(n);
  byOwner.reserve(n);
  for (const RowFields& f : rows) place.push_back(f.location + f.oaza + f.aza + f.lotBranchRow);
  // With item 0 at 0 the entries stay in Land row order.
  if (order != 0) SortKeyList(place, 1, n);
  // Columns 1 and 2 only steer the sort; the documents read the entries from 大字 on.
  for (auto& entry : place) entry = text::mid(entry, 2 * kTextWidth + 1);
  // Each entry now holds columns 3–4 (20), 大字 (10), 字 (10), lot (6), branch (4), so the row starts
  // at 51, kPlaceOrderRowAt.
  site.placeOrder = std::move(place);

  host.setStatus(1, "名寄せ(登記簿)ソート中です。");
  for (const RowFields& f : rows)
    byRegister.push_back(f.owner + f.group + text::mid(f.location, 2 * kTextWidth + 1) + f.oaza + f.aza + f.lotBranchRow);
  SortKeyList(byRegister, 1, n);
  site.registerOwnerOrder = std::move(byRegister);

  host.setStatus(1, "名寄せ(所有者)ソート中です。");
  // No place fields: an owner's parcels sort by lot and branch alone, then row, which starts at
  // 20.
  for (const RowFields& f : rows) byOwner.push_back(f.owner + f.group + f.lotBranchRow);
  SortKeyList(byOwner, 1, n);
  site.ownerOrder = std::move(byOwner);

  // A capacity error here leaves the three lists above already replaced.
  site.witnessDates = distinctTexts(site, Site::kColWitnessDate, "立会日");
  site.witnessTimes = distinctTexts(site, Site::kColWitnessTime, "立会時間");

  host.setStatus(1, "出力する準備が整いました。");
}

void BuildLocationOrder(Site& site) { site.locationOwnerOrder = LocationOwnerOrderOf(site); }

KeyList LocationOwnerOrderOf(const Site& site) {
  KeyList list;
  list.reserve(site.landCount);
  for (const RowFields& f : rowFields(site, false))
    list.push_back(f.location + f.oaza + f.owner + f.group + f.lotBranchRow);
  SortKeyList(list, 1, list.count());
  return list;
}

}  // namespace zamru
