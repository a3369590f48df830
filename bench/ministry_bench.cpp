// The ministry tab's documents end to end on a site at capacity (6000 parcels): load,
// write, save. Loading alone is the baseline (load_bench, survey_bench's BM_Load); the
// peak resident size of the process is reported as the counter peak_MB.
#include <filesystem>

#include "large_site.h"
#include "reports/engine/program_folder.h"
#include "reports/engine/report_context.h"
#include "reports/ministry/survey_lists.h"
#include "reports/ministry/witness_list_ministry.h"

namespace {

using zamru::bench::loadLargeSite;
using zamru::bench::peakMegabytes;

// state.range(0): item 13, the list layout (3 = the rights-holder list); the confirmation
// sheet is written too.
void BM_MinistrySurveyEndToEnd(benchmark::State& state) {
  zamru::reports::setProgramFolder(ZAMRU_PROGRAM_DIR);
  const auto out = std::filesystem::temp_directory_path() / "zamru-ministry-bench";
  std::filesystem::create_directories(out);
  for (auto _ : state) {
    zamru::Site site;
    zamru::SettingsItems items;
    if (!loadLargeSite(site, items, state)) return;
    items.setNumber(13, static_cast<double>(state.range(0)));
    items.setNumber(3, 1);
    zamru::SilentHost host;
    zamru::reports::ExcelContext context(host, out);
    if (!zamru::reports::WriteMinistrySurveyLists(context, site, items, {true, true})) {
      state.SkipWithError("the generator failed");
      return;
    }
  }
  state.counters["output_MB"] = static_cast<double>(std::filesystem::file_size(out / "ORGCOPY.xlsx")) / 1e6;
  state.counters["peak_MB"] = peakMegabytes();
  std::filesystem::remove_all(out);
}

void BM_WitnessRollEndToEnd(benchmark::State& state) {
  zamru::reports::setProgramFolder(ZAMRU_PROGRAM_DIR);
  const auto out = std::filesystem::temp_directory_path() / "zamru-witness-roll-bench";
  std::filesystem::create_directories(out);
  for (auto _ : state) {
    zamru::Site site;
    zamru::SettingsItems items;
    if (!loadLargeSite(site, items, state)) return;
    items.setNumber(3, 1);
    zamru::SilentHost host;
    zamru::reports::ExcelContext context(host, out);
    if (!zamru::reports::WriteWitnessListMinistry(context, site, items, "")) {
      state.SkipWithError("the generator failed");
      return;
    }
  }
  state.counters["output_MB"] = static_cast<double>(std::filesystem::file_size(out / "立会人名簿.xlsx")) / 1e6;
  state.counters["peak_MB"] = peakMegabytes();
  std::filesystem::remove_all(out);
}

}  // namespace

BENCHMARK(BM_MinistrySurveyEndToEnd)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WitnessRollEndToEnd)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
