// The land record's lines: one parcel over as many lines as its owners, split parts and
// relations need ("A3", "A4"), or one line a parcel with the owner of record ("11-2").
#include <algorithm>

#include "data/heirs.h"
#include "data/key_list.h"
#include "reports/common/cell_values.h"
#include "reports/common/co_owner_text.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/common/split_areas.h"
#include "reports/ministry/land_record.h"
#include "reports/ministry/land_record_sections.h"

namespace zamru::reports::land_record {

void AreaTotals::add(const AreaTotals& o) {
  parcels += o.parcels;
  registered += o.registered;
  surveyed += o.surveyed;
  acquired += o.acquired;
  remaining += o.remaining;
}

AreaTotals ParcelTotals(const Site& site, const SettingsItems& items, int r) {
  AreaTotals t;
  const SplitAreas split = SplitAreasOf(site.landTable, r, items);
  t.parcels = 1;
  t.registered = site.land(r, 12).numericValue();
  t.surveyed = site.land(r, 13).numericValue();
  t.acquired = split.partTotal;
  t.remaining = split.remainderValue;
  return t;
}

bool IsFarmland(const Site& site, int r) {
  const auto farm = [](const std::string& c) { return c == "田" || c == "畑"; };
  return farm(site.land(r, 11).asText()) || farm(site.land(r, 19).asText());
}

namespace {

constexpr int kFirstLine = 8;
// Lines a page of each sheet holds (rows 8 on); the block ends one spacer row below.
int linesOf(const std::string& sheet) {
  if (sheet == "A4") return 16;
  if (sheet == kLandRecordListSheet) return 30;
  return 25;
}

struct OwnerLine {
  std::string address;
  std::string name;
};

class RecordSheet {
 public:
  RecordSheet(ExcelContext& excel, const Site& site, const SettingsItems& items, const std::string& sheet)
      : xl_(excel), site_(site), items_(items), oneLine_(sheet == kLandRecordListSheet),
        lastLine_(kFirstLine + linesOf(sheet) - 1), pages_(excel, 1, lastLine_ + 1) {}

  void prepareTemplate() {
    xl_.setCell(3, 4, ItemCell(items_, 6));
    xl_.setCell(3, 12, EraText(ItemCell(items_, 39)));
    std::string undertaker = items_.text(5);
    if (!items_.text(11).empty()) undertaker += (undertaker.empty() ? "" : "　") + items_.text(11);
    xl_.setCell(4, 4, undertaker);
    xl_.setCell(4, 12, ItemCell(items_, 7));
  }

  void writeParcel(int r) {
    const SplitAreas split = SplitAreasOf(site_.landTable, r, items_);
    const std::vector<OwnerLine> owners = ownerLines(r);
    std::vector<std::string> relations;
    if (!site_.land(r, 21).isEmpty()) relations.push_back(site_.land(r, 21).asText());
    if (!oneLine_ && !site_.land(r, 22).isEmpty()) {
      const CommaParts parts = SplitCommaList(site_.land(r, 22).asText());
      for (int k = 1; k <= parts.count; ++k) relations.push_back(parts[k]);
    }
    int lines = 1;
    if (!oneLine_) {
      lines = std::max<int>({1, static_cast<int>(owners.size()), split.partCount(), static_cast<int>(relations.size())});
    }
    // A parcel starts on a fresh page when it would not fit on what is left of this one.
    if (pages_.needsPage(lastLine_) || (pages_.line > kFirstLine && pages_.line + lines - 1 > lastLine_))
      pages_.openPage(kFirstLine);
    writeParcelCells(r, split);
    int part = 0;
    for (int k = 0; k < lines; ++k) {
      if (pages_.line > lastLine_) {
        // A parcel longer than a page goes on with its number, place and lot repeated.
        pages_.openPage(kFirstLine);
        writeIdentity(r);
      }
      if (oneLine_) {
        set(13, relations.empty() ? std::string() : relations.front());
      } else {
        while (part < 3 && split.partArea[part].empty()) ++part;
        if (part < 3) set(9, split.partArea[part++]);
        if (k < static_cast<int>(relations.size())) set(13, relations[k]);
      }
      if (k < static_cast<int>(owners.size())) {
        set(11, owners[k].address);
        set(12, owners[k].name);
      }
      ++pages_.line;
    }
    totals_.add(ParcelTotals(site_, items_, r));
  }

  void writeTotal(const char* label, const AreaTotals& t) {
    if (pages_.needsPage(lastLine_)) pages_.openPage(kFirstLine);
    set(3, label);
    set(4, std::to_string(t.parcels) + "筆");
    set(7, AreaSumText(t.registered));
    set(8, AreaSumText(t.surveyed));
    set(10, AreaSumText(t.remaining));
    set(9, AreaSumText(t.acquired));
    ++pages_.line;
  }

  const AreaTotals& totals() const { return totals_; }
  void finish() { pages_.finish(); }

 private:
  void set(int col, const std::string& v) { xl_.setCell(pages_.row(pages_.line), col, v); }
  void set(int col, const Cell& v) { WriteValue(xl_, pages_.row(pages_.line), col, v); }

  void writeIdentity(int r) {
    set(2, site_.land(r, 29));
    set(3, JoinedColumns(site_.landTable, r, 5, 6));
    set(4, JoinedColumns(site_.landTable, r, 7, 9));
  }

  void writeParcelCells(int r, const SplitAreas& split) {
    writeIdentity(r);
    set(5, site_.land(r, 11));
    set(6, site_.land(r, 19));
    set(7, AreaText(site_.land(r, 12)));
    if (!site_.land(r, 13).isEmpty()) set(8, AreaText(site_.land(r, 13)));
    if (oneLine_) set(9, AreaSumText(split.partTotal));
    set(10, split.remainder);
    set(14, RemarksOf(site_.landTable, r, items_.integer(10)));
  }

  // The owners as the record prints them: every co-owner with its share, the presumed
  // heir below a deceased owner; nothing when item 76 leaves them to be written in pencil.
  std::vector<OwnerLine> ownerLines(int r) const {
    std::vector<OwnerLine> out;
    if (items_.integer(76) == 1) return out;
    const std::string address = site_.land(r, 31).asText();
    if (oneLine_) {
      out.push_back({address == kUnregistered ? std::string() : address, OwnerWithOthers(site_, site_.landTable, r)});
      return out;
    }
    if (address == kUnregistered) {
      out.push_back({"", site_.land(r, 32).asText()});
      return out;
    }
    if (const CoOwnerGroup* group = CoOwnerGroupOf(site_, site_.land(r, Site::kColCoOwnerGroup))) {
      for (int k = group->first; k <= group->last; ++k) {
        out.push_back({site_.coOwners(k, 4).asText(), CoOwnerWithShare(site_, k, xl_.shareSeparator)});
        addHeir(out, PersonIndexIn(site_, site_.coOwners(k, 2)));
      }
      return out;
    }
    const int owner = OwnerOf(site_, site_.landTable, r);
    std::string name = site_.land(r, 32).asText();
    if (name.empty()) name = PersonCell(site_, owner, 1).asText();
    out.push_back({address, name});
    addHeir(out, owner);
    return out;
  }

  void addHeir(std::vector<OwnerLine>& out, int person) const {
    // An owner with heirs in the inheritance sheet is deceased, whether or not the death
    // date was typed, as the land survey table reads it.
    if (const int h = PresumedHeirRow(site_, person); h > 0)
      out.push_back({site_.heirs(h, 6).asText(), site_.heirs(h, 2).asText() + "\n（推定相続人）"});
  }

  ExcelContext& xl_;
  const Site& site_;
  const SettingsItems& items_;
  bool oneLine_;
  int lastLine_;
  PagedSheet pages_;
  AreaTotals totals_;
};

}  // namespace

AreaTotals WriteRecordSheet(ExcelContext& excel, const Site& site, const SettingsItems& items, const std::string& layout,
                            const std::string& sheet, const std::vector<int>& rows, const AreaTotals* grandTotal) {
  excel.selectSheet(sheet);
  RecordSheet record(excel, site, items, layout);
  record.prepareTemplate();
  for (int r : rows) record.writeParcel(r);
  const bool totals = items.integer(2) == 1;
  if (totals) record.writeTotal("計", record.totals());
  if (totals && grandTotal) record.writeTotal("総計", *grandTotal);
  record.finish();
  return record.totals();
}

}  // namespace zamru::reports::land_record
