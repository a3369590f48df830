// The standard witness list (kind 0 on "立会名簿", landscape, or "立会名簿2", portrait, with
// item 109) and its dense portrait form (kind 1, "立会名簿縦"): owner by owner, an empty
// line between owners, the owner (or every co-owner with the share) beside the owner's
// first parcel of each page, "〃" where the 大字 or 字 repeats the line above.
#include "reports/common/cell_values.h"
#include "reports/common/paged_sheet.h"
#include "reports/common/parcel_text.h"
#include "reports/common/person_lookup.h"
#include "reports/register/witness_kinds.h"
#include "text/co_owner_text.h"
#include "text/place_forms.h"

namespace zamru::reports::witness {

namespace {

constexpr const char* kNoPlace = "9999";  // matches no 大字 or 字: the next line prints it

class StandardList {
 public:
  StandardList(ExcelContext& excel, const Site& site, const SettingsItems& items, int rowsPerPage)
      : xl_(excel), site_(site), items_(items), pages_(excel, 4, rowsPerPage) {}

  void write(const std::vector<Entry>& entries) {
    const int n = pages_.rows();
    pages_.line = n + 1;  // the first entry opens a page
    std::string previousOwner = entries.front().owner;
    for (size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      xl_.showRecordNumber(static_cast<long>(i + 1), static_cast<long>(entries.size()));
      if (e.owner != previousOwner) {
        ++pages_.line;  // one empty line between owners
        parcelsOfOwner_ = 0;
        forgetPlace();
      }
      previousOwner = e.owner;
      if (pages_.line > n) newPage();
      writeParcel(e.row);
      if (parcelsOfOwner_ == 0 && e.ownerIndex != 0) writeOwner(e);
      ++pages_.line;
      const text::OazaNames place = placeOf(e.row);
      previousOaza_ = place.oaza;
      previousAza_ = place.aza;
      ++parcelsOfOwner_;
    }
    pages_.finish();
  }

 private:
  void forgetPlace() { previousOaza_ = previousAza_ = kNoPlace; }
  void newPage() {
    pages_.openPage();
    parcelsOfOwner_ = 0;  // the owner is named again on the new page
    forgetPlace();
  }
  text::OazaNames placeOf(int r) const {
    return text::StripOazaWords(site_.land(r, 5).asText(), site_.land(r, 6).asText());
  }
  static std::string dittoOr(const std::string& value, const std::string& previous) {
    return !value.empty() && value == previous ? "〃" : value;
  }

  // Columns 5 to 12 of the parcel on the current line.
  void writeParcel(int r) {
    const int row = pages_.row(pages_.line);
    const text::OazaNames place = placeOf(r);
    xl_.setCell(row, 5, dittoOr(place.oaza, previousOaza_));
    xl_.setCell(row, 6, dittoOr(place.aza, previousAza_));
    xl_.setCell(row, 7, JoinedColumns(site_.landTable, r, 7, 8));
    const BranchParts branch = SplitBranch(site_.land(r, 9));
    if (!branch.sign.empty()) {
      xl_.setCell(row, 8, branch.sign);
      xl_.setCell(row, 9, branch.number);
    }
    WriteValue(xl_, row, 10, site_.land(r, 11));
    xl_.setCell(row, 11, AreaText(site_.land(r, 12)));
    xl_.setCell(row, 12, LineDateTime(site_, r, items_));
  }

  void writeOwner(const Entry& e) {
    const CoOwnerGroup* group = CoOwnerGroupOf(site_, site_.land(e.row, Site::kColCoOwnerGroup));
    if (!group) {
      writePerson(pages_.row(pages_.line), e.ownerIndex, "", "", "");
      return;
    }
    for (int q = group->first; q <= group->last; ++q) {
      if (q > group->first) {
        ++pages_.line;
        if (pages_.line > pages_.rows()) {
          newPage();
          writeParcel(e.row);
        }
      }
      const int person = PersonIndexIn(site_, site_.coOwners(q, 2));
      const std::string share = text::shareText(site_.coOwners(q, 3).asText());
      // A co-owner missing from the person table keeps the name and address of its row.
      writePerson(pages_.row(pages_.line), person, site_.coOwners(q, 5).asText(), site_.coOwners(q, 4).asText(),
                  " " + share);
    }
  }

  void writePerson(int row, int person, const std::string& name, const std::string& address,
                   const std::string& share) {
    if (person != 0) {
      xl_.setCell(row, 2, site_.persons(person, 1).asText() + share);
      WriteValue(xl_, row, 3, site_.persons(person, 6));
      WriteValue(xl_, row, 4, site_.persons(person, 8));
    } else {
      xl_.setCell(row, 2, name + share);
      xl_.setCell(row, 3, address);
    }
  }

  ExcelContext& xl_;
  const Site& site_;
  const SettingsItems& items_;
  PagedSheet pages_;
  int parcelsOfOwner_ = 0;
  std::string previousOaza_ = kNoPlace, previousAza_ = kNoPlace;
};

}  // namespace

void WriteStandardList(ExcelContext& excel, const Site& site, const SettingsItems& items,
                       const std::vector<Entry>& entries, int rowsPerPage) {
  excel.setCell(1, 2, WitnessTitle(items));
  StandardList(excel, site, items, rowsPerPage).write(entries);
}

}  // namespace zamru::reports::witness
