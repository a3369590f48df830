#pragma once
// Small hand-made sites and a run of the land survey table on a copy of the shipped
// template, with the produced sheet read back cell by cell.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "data/site.h"
#include "excel/dump.h"
#include "reports/engine/program_folder.h"
#include "reports/engine/report_context.h"
#include "excel/workbook.h"
#include "excel/worksheet.h"
#include "reports/register/common_batch.h"
#include "reports/register/land_survey_table.h"
#include "settings/settings_items.h"
#include "support/paths.h"
#include "support/recording_host.h"
#include "text/vbstring.h"

namespace zamru::test {

// A site built row by row: parcels in the order added, persons and co-owner groups.
class SiteBuilder {
 public:
  // Columns given as {column, value}; text values, numbers where the value reads as one.
  int parcel(std::initializer_list<std::pair<int, std::string>> cols) {
    const int r = ++site.landCount;
    site.land(r, 1) = Cell::fromText("K");
    for (const auto& [c, v] : cols) site.land(r, c) = Cell::fromText(v);
    site.placeOrder.push_back(text::field("", 50) + text::zeroPad(r, 5));
    return r;
  }
  int person(std::initializer_list<std::pair<int, std::string>> cols) {
    const int p = ++site.personCount;
    for (const auto& [c, v] : cols) site.persons(p, c) = Cell::fromText(v);
    return p;
  }
  // A co-ownership group of `owners` rows ("name i", share "1/owners"), given to parcel r.
  int coOwned(int r, int owners) {
    const int g = ++site.coOwnerGroupCount;
    const int first = site.coOwnerCount + 1;
    for (int i = 1; i <= owners; ++i) {
      const int j = ++site.coOwnerCount;
      site.coOwners(j, 3) = Cell::fromText("1/" + std::to_string(owners));
      site.coOwners(j, 4) = Cell::fromText("住所" + std::to_string(i));
      site.coOwners(j, 5) = Cell::fromText("共有者" + std::to_string(i));
    }
    site.coOwnerGroups.push_back({first, site.coOwnerCount});
    site.land(r, Site::kColCoOwnerGroup) = Cell::fromNumber(g);
    return g;
  }
  Site site;
};

// The produced sheet of one run; the workbook stays open for reading.
struct SurveyRun {
  std::filesystem::path file;
  std::unique_ptr<excel::Workbook> book;
  RecordingHost host;
  excel::Worksheet& sheet(const std::string& name) { return book->sheet(name); }
  std::string text(const std::string& sheetName, int row, int col) {
    return book->sheet(sheetName).cell(row, col).asText();
  }
  std::string dump(const std::string& sheetName) {
    std::ostringstream out;
    excel::dumpSheet(book->sheet(sheetName), out);
    return out.str();
  }
};

// Runs the common batch with the ticked boxes, its working copy in a fresh folder, and
// opens the finished workbook for reading.
inline std::unique_ptr<SurveyRun> runBatch(const Site& site, const SettingsItems& items, const std::string& name,
                                           const reports::CommonBatchChoices& choices) {
  auto run = std::make_unique<SurveyRun>();
  const auto dir = scratchDir("survey-" + name);
  reports::setProgramFolder(programDir());
  reports::ExcelContext context(run->host, dir);
  EXPECT_TRUE(reports::RunCommonBatch(context, site, items, choices));
  run->file = dir / "ORGCOPY.xlsx";
  run->book = std::make_unique<excel::Workbook>(run->file);
  return run;
}

// The common batch with the land survey table alone.
inline std::unique_ptr<SurveyRun> runSurvey(const Site& site, const SettingsItems& items, const std::string& name) {
  reports::CommonBatchChoices choices;
  choices.chk1 = true;
  return runBatch(site, items, name, choices);
}

}  // namespace zamru::test
