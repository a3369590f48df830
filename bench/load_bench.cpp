// Loading a site at capacity (6000 parcels, 2000 persons, 2000 co-owner rows, 1000 heir
// rows), split into its parts so that a slowdown shows where it comes from. Opening the
// workbook alone is the baseline; the peak resident size of the process is reported
// as the counter peak_MB.
#include "data/orders.h"
#include "excel/open_for_reading.h"
#include "large_site.h"

namespace {

using zamru::bench::kLargeSite;
using zamru::bench::loadLargeSite;
using zamru::bench::peakMegabytes;

void BM_OpenWorkbook(benchmark::State& state) {
  for (auto _ : state) {
    auto book = zamru::excel::openForReading(kLargeSite);
    benchmark::DoNotOptimize(book->sheet("LAND")->cell(2, 1));
  }
  state.counters["peak_MB"] = peakMegabytes();
}

void BM_LoadInputData(benchmark::State& state) {
  int parcels = 0;
  for (auto _ : state) {
    zamru::Site site;
    zamru::SettingsItems settings;
    settings.setNumber(0, 1);
    if (!loadLargeSite(site, settings, state)) return;
    parcels = site.landCount;
  }
  state.counters["parcels"] = parcels;
  state.counters["peak_MB"] = peakMegabytes();
}

void BM_BuildOrders(benchmark::State& state) {
  zamru::SilentHost host;
  zamru::Site site;
  zamru::SettingsItems settings;
  settings.setNumber(0, 1);
  if (!loadLargeSite(site, settings, state)) return;
  for (auto _ : state) {
    zamru::BuildOrders(site, settings, host);
    zamru::BuildLocationOrder(site);
  }
}

}  // namespace

BENCHMARK(BM_OpenWorkbook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadInputData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildOrders)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
