#pragma once
// Runs of the ministry tab's own-workbook documents (owner ledger, second ministry set) on a
// copy of the shipped templates, the finished workbook opened for reading, and their
// golden dumps.
#include <fstream>
#include <sstream>

#include "data/loader.h"
#include "data/orders.h"
#include "reports/ministry/owner_ledger.h"
#include "reports/ministry/register_survey_set.h"
#include "survey_fixture.h"
#include "support/golden.h"

namespace zamru::test {

struct DocumentRun {
  bool made = false;
  std::filesystem::path file;
  std::unique_ptr<excel::Workbook> book;
  RecordingHost host;
  std::string text(const std::string& sheet, int row, int col) { return book->sheet(sheet).cell(row, col).asText(); }
  std::string text(int row, int col) { return book->sheet(1).cell(row, col).asText(); }
  std::string dump(const std::string& sheet) {
    std::ostringstream out;
    excel::dumpSheet(book->sheet(sheet), out);
    return out.str();
  }
};

enum class MinistryDocument { OwnerLedger, RegisterSet };

inline std::unique_ptr<DocumentRun> runMinistry(MinistryDocument doc, const Site& site, const SettingsItems& items,
                                                const std::string& name, const std::string& staleSeparator = "") {
  auto run = std::make_unique<DocumentRun>();
  const auto dir = scratchDir("ministry-" + name);
  reports::setProgramFolder(programDir());
  reports::ExcelContext context(run->host, dir);
  context.shareSeparator = staleSeparator;  // what an earlier document may have left
  if (doc == MinistryDocument::OwnerLedger) {
    run->made = reports::WriteOwnerLedger(context, site, items);
    run->file = dir / "所有者一覧表.xlsx";
  } else {
    run->made = reports::WriteMinistryRegisterSet(context, site, items);
    run->file = dir / "ORGCOPY2.xlsx";
  }
  if (run->made) run->book = std::make_unique<excel::Workbook>(run->file);
  return run;
}

// The sample site as the loader leaves it.
inline Site sampleSite(SettingsItems& items) {
  Site site;
  SilentHost quiet;
  EXPECT_EQ(LoadInputData(site, binaryDir() / "examples/site/ZamruDAT.xlsx", items, quiet), LoadOutcome::Loaded);
  return site;
}

// A hand-made site with its order lists built as a load would.
inline void buildOrders(Site& site) {
  SettingsItems items;
  SilentHost quiet;
  BuildOrders(site, items, quiet);
}

}  // namespace zamru::test
