// The documents of the common batch end to end on a site at capacity (6000 parcels): load,
// write every page, save. Loading alone is the baseline in the same run; the peak resident size of the
// process is reported as the counter peak_MB.
#include <filesystem>

#include "reports/engine/program_folder.h"
#include "reports/engine/report_context.h"
#include "large_site.h"
#include "reports/register/common_batch.h"

namespace {

using zamru::bench::loadLargeSite;
using zamru::bench::peakMegabytes;

void BM_Load(benchmark::State& state) {
  for (auto _ : state) {
    zamru::Site site;
    zamru::SettingsItems items;
    if (!loadLargeSite(site, items, state)) return;
  }
  state.counters["peak_MB"] = peakMegabytes();
}

// state.range(0): item 49, the layout (0 = A, 1 = B).
void BM_LandSurveyEndToEnd(benchmark::State& state) {
  zamru::reports::setProgramFolder(ZAMRU_PROGRAM_DIR);
  const auto out = std::filesystem::temp_directory_path() / "zamru-survey-bench";
  std::filesystem::create_directories(out);
  long pages = 0;
  for (auto _ : state) {
    zamru::Site site;
    zamru::SettingsItems items;
    if (!loadLargeSite(site, items, state)) return;
    items.setNumber(49, static_cast<double>(state.range(0)));
    items.setNumber(47, 1);
    zamru::SilentHost host;
    zamru::reports::ExcelContext context(host, out);
    zamru::reports::CommonBatchChoices choices;
    choices.chk1 = true;
    if (!zamru::reports::RunCommonBatch(context, site, items, choices)) {
      state.SkipWithError("the batch failed");
      return;
    }
    pages = site.landCount;
  }
  state.counters["parcels"] = static_cast<double>(pages);
  state.counters["output_MB"] = static_cast<double>(std::filesystem::file_size(out / "ORGCOPY.xlsx")) / 1e6;
  state.counters["peak_MB"] = peakMegabytes();
  std::filesystem::remove_all(out);
}

// The witness list alone in the batch; state.range(0) is its kind (item 79). (The
// synthetic site carries no buildings, so the building tables are not measured here.)
void BM_WitnessListEndToEnd(benchmark::State& state) {
  zamru::reports::setProgramFolder(ZAMRU_PROGRAM_DIR);
  const auto out = std::filesystem::temp_directory_path() / "zamru-common-bench";
  std::filesystem::create_directories(out);
  for (auto _ : state) {
    zamru::Site site;
    zamru::SettingsItems items;
    if (!loadLargeSite(site, items, state)) return;
    zamru::reports::CommonBatchChoices choices;
    choices.chk5 = true;
    items.setNumber(79, static_cast<double>(state.range(0)));
    zamru::SilentHost host;
    zamru::reports::ExcelContext context(host, out);
    if (!zamru::reports::RunCommonBatch(context, site, items, choices)) {
      state.SkipWithError("the batch failed");
      return;
    }
  }
  state.counters["output_MB"] = static_cast<double>(std::filesystem::file_size(out / "ORGCOPY.xlsx")) / 1e6;
  state.counters["peak_MB"] = peakMegabytes();
  std::filesystem::remove_all(out);
}

}  // namespace

BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LandSurveyEndToEnd)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WitnessListEndToEnd)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
