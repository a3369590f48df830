/*
 * Runs the cadastral batch for tests and reads back what it wrote. RunCadastral gives each run its
 * own scratch folder named after the run. It can prepare that folder through a callback, then
 * points the report engine at the program folder and runs the batch against a RecordingHost. The
 * returned CadastralRun keeps the folder, the host's messages and whether the batch reported
 * success, and can open and dump the two produced workbooks. Ticked builds document choices from
 * box indexes, and LoadCadastralSample loads the cadastral sample input.
 */
#pragma once
// Runs of the cadastral batch on a site, each in a fresh folder, with the produced
// workbooks opened for reading.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "data/loader.h"
#include "data/site.h"
#include "excel/dump.h"
#include "excel/workbook.h"
#include "reports/cadastral/cadastral_batch.h"
#include "reports/engine/program_folder.h"
#include "reports/engine/report_context.h"
#include "settings/settings_items.h"
#include "support/paths.h"
#include "support/recording_host.h"

namespace zamru::test {

// Owned through unique_ptr by the caller, so the host and folder outlive the context that used
// them during the batch.
struct CadastralRun {
  std::filesystem::path folder;
  RecordingHost host;
  // Holds RunCadastralBatch's return value; stays false until the batch runs.
  bool made = false;
  std::filesystem::path workbook() const { return folder / "ORGCOPY.xlsx"; }
  std::filesystem::path article14() const { return folder / "法14条.xlsx"; }
  // Each call opens a new Workbook from disk, so it shows what the batch saved.
  std::unique_ptr<excel::Workbook> open(const std::filesystem::path& file) const {
    return std::make_unique<excel::Workbook>(file);
  }
  // Renders one sheet as text through excel::dumpSheet, for comparing against golden dumps.
  static std::string dump(excel::Workbook& book, const std::string& sheet) {
    std::ostringstream out;
    excel::dumpSheet(book.sheet(sheet), out);
    return out.str();
  }
};

// The boxes ticked by their Chktsk indexes.
inline reports::DocumentChoices Ticked(std::initializer_list<int> indexes) {
  reports::DocumentChoices c;
  for (int i : indexes) c.chktsk[static_cast<size_t>(i)] = true;
  return c;
}

// Order matters: the folder exists before prepare runs, so prepare can put files into it before
// the batch reads the folder.
inline std::unique_ptr<CadastralRun> RunCadastral(const Site& site, const SettingsItems& items,
                                                  const reports::DocumentChoices& choices, const std::string& name,
                                                  const std::function<void(const std::filesystem::path&)>& prepare = {}) {
  auto run = std::make_unique<CadastralRun>();
  run->folder = scratchDir("cadastral-" + name);
  if (prepare) prepare(run->folder);
  // Set again on every run, because tests elsewhere point the program folder at other folders.
  reports::setProgramFolder(programDir());
  reports::ExcelContext context(run->host, run->folder);
  run->made = reports::RunCadastralBatch(context, site, items, choices);
  return run;
}

// Returns void because gtest's ASSERT macros need a void function, and a failed ASSERT ends only
// this helper.
inline void LoadCadastralSample(Site& site, SettingsItems& items) {
  SilentHost quiet;
  ASSERT_EQ(LoadInputData(site, binaryDir() / "examples/cadastral-site/ZamruDAT.xlsx", items, quiet),
            LoadOutcome::Loaded);
}

}  // namespace zamru::test
