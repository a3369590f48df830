// The cadastral batch end to end on a site at capacity (6000 parcels): load, every sheet of
// the cadastral workbook after the survey and the Article 14 workbook, save. Loading alone
// is the baseline in the same run; the peak resident size is the counter peak_MB.
#include <filesystem>

#include "large_site.h"
#include "reports/cadastral/cadastral_batch.h"
#include "reports/engine/program_folder.h"
#include "reports/engine/report_context.h"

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

// state.range(0): 0 = the twelve sheets of the cadastral workbook, 1 = the Article 14 workbook.
void BM_CadastralEndToEnd(benchmark::State& state) {
  zamru::reports::setProgramFolder(ZAMRU_PROGRAM_DIR);
  const auto out = std::filesystem::temp_directory_path() / "zamru-cadastral-bench";
  std::filesystem::create_directories(out);
  const bool article14 = state.range(0) == 1;
  for (auto _ : state) {
    zamru::Site site;
    zamru::SettingsItems items;
    if (!loadLargeSite(site, items, state)) return;
    items.setNumber(150, 1);
    items.setNumber(165, 1);
    zamru::SilentHost host;
    zamru::reports::ExcelContext context(host, out);
    zamru::reports::DocumentChoices choices;
    for (int i = 0; i < 12; ++i) choices.chktsk[static_cast<size_t>(i)] = !article14;
    choices.chktsk[12] = article14;
    if (!zamru::reports::RunCadastralBatch(context, site, items, choices)) {
      state.SkipWithError("the batch failed");
      return;
    }
  }
  const auto file = out / (article14 ? "法14条.xlsx" : "ORGCOPY.xlsx");
  state.counters["output_MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
  state.counters["peak_MB"] = peakMegabytes();
  std::filesystem::remove_all(out);
}

}  // namespace

BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CadastralEndToEnd)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
