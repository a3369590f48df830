#pragma once
// Runs of the prefecture batch on the sample site or on small sites made for a case, with
// the produced workbook opened for reading.
#include "data/orders.h"
#include "reports/prefecture/prefecture_batch.h"
#include "survey_fixture.h"

namespace zamru::test {

// The order lists of a built site, as a load would make them (item 0 = 0: input order),
// and every parcel also in AllLand, where neighbours are looked up.
inline void finishSite(Site& site) {
  SilentHost quiet;
  SettingsItems none;
  BuildOrders(site, none, quiet);
  site.allLandTable = site.landTable;
  site.allLandCount = site.landCount;
}

inline std::unique_ptr<SurveyRun> runPrefecture(const Site& site, const SettingsItems& items,
                                                const reports::PrefectureChoices& choices, const std::string& name) {
  auto run = std::make_unique<SurveyRun>();
  const auto dir = scratchDir("prefecture-" + name);
  reports::setProgramFolder(programDir());
  reports::ExcelContext context(run->host, dir);
  EXPECT_TRUE(reports::PrefectureDocuments(context, site, items, choices));
  run->file = dir / "ORGCOPY.xlsx";
  run->book = std::make_unique<excel::Workbook>(run->file);
  return run;
}

}  // namespace zamru::test
