/*
 * Each helper points the report code at the build's program folder, gives each case its own
 * scratch directory, and runs one ministry generator there with a context bound to the run's host.
 * It then reopens the written workbook for reading. The caller owns the returned SurveyRun, whose
 * host keeps what the generator reported and opened.
 */
#pragma once
// Runs of the ministry tab's generators on a copy of the shipped templates, the finished
// workbook opened for reading.
#include "reports/ministry/survey_lists.h"
#include "reports/ministry/witness_list_ministry.h"
#include "survey_fixture.h"

namespace zamru::test {

inline std::unique_ptr<SurveyRun> runMinistrySurvey(const Site& site, const SettingsItems& items,
                                                    reports::MinistrySurveyChoices choices, const std::string& name) {
  auto run = std::make_unique<SurveyRun>();
  const auto dir = scratchDir("ministry-" + name);
  reports::setProgramFolder(programDir());
  reports::ExcelContext context(run->host, dir);
  // EXPECT_TRUE rather than ASSERT_TRUE, because fatal assertions only work in void functions; a
  // false result fails the test, and the function still goes on to open the file.
  EXPECT_TRUE(reports::WriteMinistrySurveyLists(context, site, items, choices));
  run->file = dir / "ORGCOPY.xlsx";
  run->book = std::make_unique<excel::Workbook>(run->file);
  return run;
}

inline std::unique_ptr<SurveyRun> runWitnessRoll(const Site& site, const SettingsItems& items,
                                                 const std::string& municipality, const std::string& name) {
  auto run = std::make_unique<SurveyRun>();
  const auto dir = scratchDir("witness-roll-" + name);
  reports::setProgramFolder(programDir());
  reports::ExcelContext context(run->host, dir);
  EXPECT_TRUE(reports::WriteWitnessListMinistry(context, site, items, municipality));
  // The witness roll writes its own working copy under this name, apart from the survey lists'
  // ORGCOPY.xlsx.
  run->file = dir / "立会人名簿.xlsx";
  run->book = std::make_unique<excel::Workbook>(run->file);
  return run;
}

}  // namespace zamru::test
