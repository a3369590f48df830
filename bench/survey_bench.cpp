// The land survey table end to end on the site at capacity (6000 parcels): load, write
// every page, save, per layout, each run in a process of its own so that its peak memory
// is its own. After each run, the deflate floor of what it wrote: every part of the
// output deflated once with libdeflate level 1 and once with zlib level 1, the fastest a
// writer of these bytes could be, measured right after the job so that both see the
// machine alike. All times are CPU time of the process (the machine is shared; wall time
// would count the others), averaged over --runs runs. The phases are
// told apart by what the job tells its host: the site loaded, the template opened (the
// first status text), the last parcel begun (the last progress step) and the workbook
// handed over (saved and closed).
//
//   survey_bench [--layout a|b] [--runs N] [--keep DIR]
#include <libdeflate.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/loader.h"
#include "reports/engine/program_folder.h"
#include "reports/engine/report_context.h"
#include "reports/register/common_batch.h"

namespace {

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double peakMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// CPU time at the end of each phase, from the start of the job.
enum Phase { kLoad, kOpen, kPages, kSave, kPhases };
const char* const kPhaseNames[kPhases] = {"load", "open template", "pages", "finish + save"};

struct Run {
  double cpu = 0, peak = 0;
  double phase[kPhases] = {};
  long parcels = 0;
  bool ok = false;
};

// Notes the CPU time of the job's milestones.
class PhaseHost final : public zamru::SilentHost {
 public:
  PhaseHost(Run& run, double start) : run_(run), start_(start) {}
  void setStatus(int panel, const std::string& text) override {
    if (panel == 1 && !text.empty() && run_.phase[kLoad] > 0 && !opened_) {
      opened_ = true;
      run_.phase[kOpen] = cpuSeconds() - start_;
    }
  }
  void progress(long done, long total) override {
    if (done == total) run_.phase[kPages] = cpuSeconds() - start_;
  }
  void openDocument(const std::filesystem::path&) override { run_.phase[kSave] = cpuSeconds() - start_; }

 private:
  Run& run_;
  double start_;
  bool opened_ = false;
};

// The whole job in this process: item 49 chooses the layout (0 = A, 1 = B).
Run runJob(int layout, const std::filesystem::path& out) {
  Run r;
  const double start = cpuSeconds();
  zamru::Site site;
  zamru::SettingsItems items;
  PhaseHost host(r, start);
  if (zamru::LoadInputData(site, ZAMRU_LARGE_SITE, items, host) != zamru::LoadOutcome::Loaded) return r;
  r.phase[kLoad] = cpuSeconds() - start;
  items.setNumber(49, layout);
  items.setNumber(47, 1);
  zamru::reports::ExcelContext context(host, out);
  zamru::reports::CommonBatchChoices choices;
  choices.chk1 = true;
  r.ok = zamru::reports::RunCommonBatch(context, site, items, choices);
  r.cpu = cpuSeconds() - start;
  r.peak = peakMiB();
  r.parcels = site.landCount;
  return r;
}

// What `work` returns, worked out in a child process (a value of plain bytes, handed back
// through a pipe): its memory and its peak are its own. T{} when the child fails.
template <class T, class Work>
T inChild(Work work) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    const T r = work();
    (void)!write(pipeFds[1], &r, sizeof r);
    _exit(0);
  }
  close(pipeFds[1]);
  T r{};
  if (read(pipeFds[0], &r, sizeof r) != sizeof r) r = {};
  close(pipeFds[0]);
  waitpid(child, nullptr, 0);
  return r;
}

std::vector<std::string> partsOf(const std::filesystem::path& file) {
  std::vector<std::string> parts;
  int err = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_RDONLY, &err);
  if (!z) return parts;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
    std::string bytes(st.size, '\0');
    zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
    zip_uint64_t done = 0;
    while (f && done < st.size) {
      const auto got = zip_fread(f, bytes.data() + done, st.size - done);
      if (got <= 0) break;
      done += static_cast<zip_uint64_t>(got);
    }
    if (f) zip_fclose(f);
    parts.push_back(std::move(bytes));
  }
  zip_discard(z);
  return parts;
}

struct Floor {
  double seconds = 0;
  size_t in = 0, out = 0;
};

// Room for the largest part deflated by either library, allocated and touched before any
// timing: the floors count compressing, not setting up memory.
std::string outputBuffer(const std::vector<std::string>& parts) {
  size_t largest = 0;
  for (const auto& p : parts) largest = std::max(largest, p.size());
  return std::string(largest + largest / 8 + 65536, '\0');
}

Floor libdeflateFloor(const std::vector<std::string>& parts, std::string& buffer) {
  Floor f;
  libdeflate_compressor* c = libdeflate_alloc_compressor(1);
  const double start = cpuSeconds();
  for (const auto& p : parts) {
    f.out += libdeflate_deflate_compress(c, p.data(), p.size(), buffer.data(), buffer.size());
    f.in += p.size();
    libdeflate_crc32(0, p.data(), p.size());
  }
  f.seconds = cpuSeconds() - start;
  libdeflate_free_compressor(c);
  return f;
}

Floor zlibFloor(const std::vector<std::string>& parts, std::string& buffer) {
  Floor f;
  const double start = cpuSeconds();
  for (const auto& p : parts) {
    z_stream z{};
    deflateInit2(&z, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(p.data()));
    z.avail_in = static_cast<uInt>(p.size());
    z.next_out = reinterpret_cast<Bytef*>(buffer.data());
    z.avail_out = static_cast<uInt>(buffer.size());
    deflate(&z, Z_FINISH);
    f.out += z.total_out;
    f.in += p.size();
    deflateEnd(&z);
    crc32_z(0, reinterpret_cast<const Bytef*>(p.data()), p.size());
  }
  f.seconds = cpuSeconds() - start;
  return f;
}

// Both floors of the parts of `file`.
std::pair<Floor, Floor> floorsOf(const std::filesystem::path& file) {
  const auto parts = partsOf(file);
  std::string buffer = outputBuffer(parts);
  return {libdeflateFloor(parts, buffer), zlibFloor(parts, buffer)};
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> layouts{0, 1};
  std::filesystem::path keep;
  int runs = 5;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--layout" && i + 1 < argc) layouts = {std::string(argv[++i]) == "b" ? 1 : 0};
    else if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    else if (a == "--keep" && i + 1 < argc) keep = argv[++i];
    else {
      std::fprintf(stderr, "usage: survey_bench [--layout a|b] [--runs N] [--keep DIR]\n");
      return 2;
    }
  }
  zamru::reports::setProgramFolder(ZAMRU_PROGRAM_DIR);
  int status = 0;
  for (int layout : layouts) {
    const auto out = keep.empty() ? std::filesystem::temp_directory_path() / "zamru-survey-bench" : keep / (layout ? "b" : "a");
    std::filesystem::create_directories(out);
    Run mean;
    double lowest = 1e9, highest = 0, lowestRatio = 1e9, highestRatio = 0;
    Floor fast, z;
    bool ok = true;
    const auto file = out / "ORGCOPY.xlsx";
    // Each run of the job is followed by a measure of its floor, so that both see the
    // machine in the same state; both run in child processes, so that the parent never
    // holds the parts and a job's peak is its own.
    for (int k = 0; k < runs && ok; ++k) {
      const Run r = inChild<Run>([&] { return runJob(layout, out); });
      ok = r.ok && std::filesystem::exists(file);
      if (!ok) break;
      const auto [f, g] = inChild<std::pair<Floor, Floor>>([&] { return floorsOf(file); });
      mean.cpu += r.cpu / runs;
      mean.peak = std::max(mean.peak, r.peak);
      for (int p = 0; p < kPhases; ++p) mean.phase[p] += r.phase[p] / runs;
      mean.parcels = r.parcels;
      lowest = std::min(lowest, r.cpu);
      highest = std::max(highest, r.cpu);
      lowestRatio = std::min(lowestRatio, r.cpu / f.seconds);
      highestRatio = std::max(highestRatio, r.cpu / f.seconds);
      fast.seconds += f.seconds / runs;
      fast.in = f.in;
      fast.out = f.out;
      z.seconds += g.seconds / runs;
      z.out = g.out;
    }
    if (!ok) {
      std::printf("layout %c: the batch failed\n", layout ? 'B' : 'A');
      status = 1;
      continue;
    }
    std::printf(
        "layout %c: %ld parcels, CPU %.3f s (load + write + save; mean of %d, %.3f-%.3f), peak %.0f MiB, output %.1f MiB (%.1f MiB of part text)\n",
        layout ? 'B' : 'A', mean.parcels, mean.cpu, runs, lowest, highest, mean.peak, std::filesystem::file_size(file) / 1048576.0,
        fast.in / 1048576.0);
    std::printf("  phases:");
    for (int p = 0; p < kPhases; ++p) std::printf(" %s %.3f s%s", kPhaseNames[p], mean.phase[p] - (p ? mean.phase[p - 1] : 0), p + 1 < kPhases ? "," : "\n");
    std::printf(
        "  deflate floor of the output: libdeflate-1 %.3f s (%.1f MiB), zlib-1 %.3f s (%.1f MiB); engine / libdeflate floor = %.2f "
        "(run by run %.2f-%.2f)\n",
        fast.seconds, fast.out / 1048576.0, z.seconds, z.out / 1048576.0, mean.cpu / fast.seconds, lowestRatio, highestRatio);
    std::fflush(stdout);
    if (keep.empty()) std::filesystem::remove_all(out);
  }
  return status;
}
