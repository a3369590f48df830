/*
 * Helpers that run the address-label and inheritance-chart writers into fresh scratch folders,
 * record what the host was shown, and reopen the produced workbook for reading. Each runner
 * returns an OwnersRun whose book is set only when the writer reported success, so text and dump
 * may be called only after checking made. loadSampleSite loads the example site and its settings,
 * and fails the calling test if the load does not succeed. chartTemplate hands back the sample
 * chart template, or an edited copy of it saved to disk.
 */
#pragma once
// Runs of the owner documents (labels, chart) into fresh folders, the sample site, and
// the comparison with reviewed golden dumps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/loader.h"
#include "data/site.h"
#include "excel/dump.h"
#include "excel/workbook.h"
#include "excel/worksheet.h"
#include "reports/document_choices.h"
#include "reports/engine/program_folder.h"
#include "reports/engine/report_context.h"
#include "reports/owners/address_labels.h"
#include "reports/owners/inheritance_chart.h"
#include "settings/settings_items.h"
#include "support/paths.h"
#include "support/recording_host.h"
#include "support/golden.h"

namespace zamru::test {

struct OwnersRun {
  std::filesystem::path file;
  std::unique_ptr<excel::Workbook> book;  // null when nothing was made
  RecordingHost host;
  bool made = false;
  // Reads through book, which is set only when made is true.
  std::string text(const std::string& sheet, int row, int col) { return book->sheet(sheet).cell(row, col).asText(); }
  std::string dump(const std::string& sheet) {
    std::ostringstream out;
    excel::dumpSheet(book->sheet(sheet), out);
    return out.str();
  }
};

inline std::unique_ptr<OwnersRun> runLabels(const Site& site, const SettingsItems& items,
                                            const reports::DocumentChoices& window, const std::string& name) {
  auto run = std::make_unique<OwnersRun>();
  const auto dir = scratchDir("labels-" + name);
  // Only the labels run sets the program folder here; runChart leaves it as it is.
  reports::setProgramFolder(programDir());
  reports::ExcelContext context(run->host, dir);
  run->made = reports::WriteAddressLabels(context, site, items, window);
  // The path is filled in even when nothing was made, but the workbook is opened only on success.
  run->file = dir / "ORGCOPY.xlsx";
  if (run->made) run->book = std::make_unique<excel::Workbook>(run->file);
  return run;
}

inline std::unique_ptr<OwnersRun> runChart(const Site& site, const SettingsItems& items,
                                           const reports::DocumentChoices& window, const std::string& name) {
  auto run = std::make_unique<OwnersRun>();
  const auto dir = scratchDir("chart-" + name);
  reports::ExcelContext context(run->host, dir);
  run->made = reports::WriteInheritanceChart(context, site, items, window);
  run->file = dir / "相続関係図.xlsx";
  if (run->made) run->book = std::make_unique<excel::Workbook>(run->file);
  return run;
}

inline void loadSampleSite(Site& site, SettingsItems& items) {
  SilentHost quiet;
  // ASSERT_EQ in a void helper returns only from this helper, so the caller has to check for a
  // fatal failure itself before going on.
  ASSERT_EQ(LoadInputData(site, binaryDir() / "examples/site/ZamruDAT.xlsx", items, quiet), LoadOutcome::Loaded);
}

// The sample chart template, or a copy of it changed by `edit` (sheet 1 the chart page,
// sheet 2 the layout).
inline std::filesystem::path chartTemplate(const std::string& name = "",
                                           const std::function<void(excel::Workbook&)>& edit = {}) {
  const auto sample = binaryDir() / "examples/templates/相続関係説明図.xlsx";
  // Without an edit the shared sample is returned itself, so callers must not change that file.
  if (!edit) return sample;
  const auto copy = scratchDir("chart-template-" + name) / "雛形.xlsx";
  // copy_file with default options throws if the destination already exists.
  std::filesystem::copy_file(sample, copy);
  excel::Workbook book(copy);
  edit(book);
  // The edit is saved to disk so that the chart writer reads the changed template.
  book.save();
  return copy;
}

}  // namespace zamru::test
