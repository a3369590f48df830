#pragma once
// What the site benchmarks share: the generated site at capacity and the peak memory figure.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>

#include "data/loader.h"

namespace zamru::bench {

inline const std::filesystem::path kLargeSite = ZAMRU_LARGE_SITE;

// Peak resident size of this process so far, in MB (the counter peak_MB).
inline double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Loads the large site; a site that does not load ends the benchmark with an error.
inline bool loadLargeSite(Site& site, SettingsItems& items, benchmark::State& state) {
  SilentHost host;
  if (LoadInputData(site, kLargeSite, items, host) == LoadOutcome::Loaded) return true;
  state.SkipWithError("the large site did not load");
  return false;
}

}  // namespace zamru::bench
