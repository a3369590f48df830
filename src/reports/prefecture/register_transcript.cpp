// A transcript page is rows 1-40 of the template: the title section in rows 5-7, six
// ownership entries of two rows in rows 11-22, thirteen 乙区 lines in rows 26-38.
#include "reports/prefecture/register_transcript.h"

#include <algorithm>

#include "data/key_list.h"
#include "data/orders.h"
#include "reports/common/cell_values.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/common/place_walk.h"
#include "text/co_owner_text.h"

namespace zamru::reports {

namespace {

constexpr int kRows = 40;
constexpr int kFirstEntryLine = 11;
constexpr int kEntries = 6;
constexpr int kFirstOtherLine = 26;
constexpr int kOtherLines = 13;
constexpr int kMaxFurtherRights = 12;  // column 22 holds up to twelve entries

// The registration of one ownership entry: receipt date and number, cause date and cause.
struct Registration {
  Cell receiptDate, receiptNo, causeDate, cause;
};

std::string receiptText(const Registration& r) {
  std::string out;
  if (!r.receiptDate.isEmpty()) out = EraText(r.receiptDate) + "受付";
  if (!r.receiptNo.isEmpty()) out += (out.empty() ? "" : "\n") + std::string("第") + r.receiptNo.asText() + "号";
  return out;
}

std::string causeText(const Registration& r) { return EraText(r.causeDate) + r.cause.asText(); }

// A parcel registered without a cause was first registered by its owner.
std::string purposeText(const Registration& r) {
  return r.cause.isEmpty() && r.causeDate.isEmpty() ? "所有権保存" : "所有権移転";
}

class Transcript {
 public:
  Transcript(ExcelContext& excel, const Site& site, const SettingsItems& items)
      : xl_(excel), site_(site), items_(items), pages_(excel, 1, kRows) {}

  void prepareTemplate() {
    xl_.setCell(39, 11, EraText(ItemCell(items_, kTranscriptSurveyDateItem)));
    xl_.setCell(39, 15, ItemCell(items_, kTranscriptSurveyorItem));
  }

  void write(int row) {
    pages_.openPage();
    writeTitle(row);
    writeOtherRights(row);
    writeOwnership(row);
  }

  void finish() { pages_.finish(); }

 private:
  void set(int line, int col, const Cell& v) { WriteValue(xl_, pages_.row(line), col, v); }
  void set(int line, int col, const std::string& v) { xl_.setCell(pages_.row(line), col, v); }

  void writeTitle(int row) {
    set(2, 14, site_.land(row, 29));
    set(5, 4, JoinedColumns(site_.landTable, row, 2, 6));
    set(7, 2, JoinedColumns(site_.landTable, row, 7, 9));
    set(7, 5, site_.land(row, 11));
    set(7, 8, AreaText(site_.land(row, 12)));
    set(7, 11, site_.land(row, 23));
  }

  // 乙区 as registered: column 21, then the further entries of column 22.
  void writeOtherRights(int row) {
    std::vector<std::string> rights;
    if (!site_.land(row, 21).isEmpty()) rights.push_back(site_.land(row, 21).asText());
    if (!site_.land(row, 22).isEmpty()) {
      const CommaParts parts = SplitCommaList(site_.land(row, 22).asText());
      for (int k = 1; k <= std::min(parts.count, kMaxFurtherRights); ++k)
        if (!parts[k].empty()) rights.push_back(parts[k]);
    }
    const int shown = std::min(static_cast<int>(rights.size()), kOtherLines);
    for (int k = 0; k < shown; ++k) {
      set(kFirstOtherLine + k, 2, std::to_string(k + 1));
      set(kFirstOtherLine + k, 4, rights[static_cast<size_t>(k)]);
    }
  }

  // 甲区: the owner of record, or every co-owner with the share and the registration of
  // the co-owner's own entry; more than six entries continue on a copy of the page.
  void writeOwnership(int row) {
    const Registration own{site_.land(row, 25), site_.land(row, 26), site_.land(row, 27), site_.land(row, 28)};
    if (site_.land(row, 31).asText() == kUnregistered) {
      writeEntry(kFirstEntryLine, "", "未登記", own, "所有者　" + site_.land(row, 32).asText());
      return;
    }
    const CoOwnerGroup* group = CoOwnerGroupOf(site_, site_.land(row, Site::kColCoOwnerGroup));
    if (!group) {
      writeEntry(kFirstEntryLine, "1", purposeText(own), own,
                 "所有者　" + site_.land(row, 31).asText() + "\n　" + site_.land(row, 32).asText());
      return;
    }
    int slot = 0;
    for (int j = group->first; j <= group->last; ++j) {
      if (slot == kEntries) {
        pages_.continuePage();
        const int first = pages_.row(kFirstEntryLine);
        xl_.clearRange("B" + std::to_string(first) + ":P" + std::to_string(first + 2 * kEntries - 1));
        const int others = pages_.row(kFirstOtherLine);
        xl_.clearRange("B" + std::to_string(others) + ":P" + std::to_string(others + kOtherLines - 1));
        slot = 0;
      }
      const auto co = [&](int c) { return site_.coOwners(j, c); };
      Registration r{co(6), co(7), co(8), co(9)};
      // A member without a registration of its own shares the parcel's.
      if (r.receiptDate.isEmpty() && r.receiptNo.isEmpty() && r.cause.isEmpty()) r = own;
      const bool first = j == group->first;
      writeEntry(kFirstEntryLine + 2 * slot++, first ? "1" : "", first ? purposeText(r) : "", r,
                 "共有者　" + co(4).asText() + "\n　持分" + text::shareText(co(3).asText()) + "　" + co(5).asText());
    }
  }

  void writeEntry(int line, const std::string& rank, const std::string& purpose, const Registration& r,
                  const std::string& holder) {
    set(line, 2, rank);
    set(line, 4, purpose);
    set(line, 6, receiptText(r));
    set(line, 9, causeText(r));
    set(line, 12, holder);
  }

  ExcelContext& xl_;
  const Site& site_;
  const SettingsItems& items_;
  PagedSheet pages_;
};

}  // namespace

std::string TranscriptSheetName(const SettingsItems& items) {
  return items.integer(kTranscriptFormItem) == 1 ? kTranscriptSheetOld : kTranscriptSheet;
}

void WriteRegisterTranscript(ExcelContext& excel, const Site& site, const SettingsItems& items) {
  excel.selectSheet(TranscriptSheetName(items));
  Transcript transcript(excel, site, items);
  transcript.prepareTemplate();
  const KeyList order = LocationOwnerOrderOf(site);
  ForEachInOrder(excel, site, order, kLocationOwnerOrderRowAt, [&](int row) { transcript.write(row); });
  transcript.finish();
}

}  // namespace zamru::reports
