// The land survey table end to end on the site at capacity (6000 parcels): load, write
// every page, save, once per layout, each in a process of its own so that its peak memory
// is its own. In the same run, the deflate floor of what it wrote: every part of the
// output deflated once with libdeflate level 1 and once with zlib level 1, the fastest a
// writer of these bytes could be. All times are CPU time of the process (the machine is
// shared; wall time would count the others).
//
//   survey_bench [--layout a|b] [--keep DIR]
#include <libdeflate.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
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

struct Run {
  double cpu = 0, peak = 0;
  long parcels = 0;
  bool ok = false;
};

// The whole job in this process: item 49 chooses the layout (0 = A, 1 = B).
Run runJob(int layout, const std::filesystem::path& out) {
  Run r;
  const double start = cpuSeconds();
  zamru::Site site;
  zamru::SettingsItems items;
  zamru::SilentHost host;
  if (zamru::LoadInputData(site, ZAMRU_LARGE_SITE, items, host) != zamru::LoadOutcome::Loaded) return r;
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

// Runs the job in a child process and returns what it measured.
Run runInChild(int layout, const std::filesystem::path& out) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    const Run r = runJob(layout, out);
    (void)!write(pipeFds[1], &r, sizeof r);
    _exit(0);
  }
  close(pipeFds[1]);
  Run r;
  if (read(pipeFds[0], &r, sizeof r) != sizeof r) r.ok = false;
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

Floor libdeflateFloor(const std::vector<std::string>& parts) {
  Floor f;
  libdeflate_compressor* c = libdeflate_alloc_compressor(1);
  std::string buffer;
  const double start = cpuSeconds();
  for (const auto& p : parts) {
    buffer.resize(libdeflate_deflate_compress_bound(c, p.size()));
    f.out += libdeflate_deflate_compress(c, p.data(), p.size(), buffer.data(), buffer.size());
    f.in += p.size();
    libdeflate_crc32(0, p.data(), p.size());
  }
  f.seconds = cpuSeconds() - start;
  libdeflate_free_compressor(c);
  return f;
}

Floor zlibFloor(const std::vector<std::string>& parts) {
  Floor f;
  std::string buffer;
  const double start = cpuSeconds();
  for (const auto& p : parts) {
    z_stream z{};
    deflateInit2(&z, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    buffer.resize(deflateBound(&z, p.size()));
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

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> layouts{0, 1};
  std::filesystem::path keep;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--layout" && i + 1 < argc) layouts = {std::string(argv[++i]) == "b" ? 1 : 0};
    else if (a == "--keep" && i + 1 < argc) keep = argv[++i];
    else {
      std::fprintf(stderr, "usage: survey_bench [--layout a|b] [--keep DIR]\n");
      return 2;
    }
  }
  zamru::reports::setProgramFolder(ZAMRU_PROGRAM_DIR);
  int status = 0;
  for (int layout : layouts) {
    const auto out = keep.empty() ? std::filesystem::temp_directory_path() / "zamru-survey-bench" : keep / (layout ? "b" : "a");
    std::filesystem::create_directories(out);
    const Run r = runInChild(layout, out);
    const auto file = out / "ORGCOPY.xlsx";
    if (!r.ok || !std::filesystem::exists(file)) {
      std::printf("layout %c: the batch failed\n", layout ? 'B' : 'A');
      status = 1;
      continue;
    }
    const auto parts = partsOf(file);
    const Floor fast = libdeflateFloor(parts), z = zlibFloor(parts);
    std::printf(
        "layout %c: %ld parcels, CPU %.3f s (load + write + save), peak %.0f MiB, output %.1f MiB (%.1f MiB of part text)\n"
        "  deflate floor of the output: libdeflate-1 %.3f s (%.1f MiB), zlib-1 %.3f s (%.1f MiB); engine / libdeflate floor = %.2f\n",
        layout ? 'B' : 'A', r.parcels, r.cpu, r.peak, std::filesystem::file_size(file) / 1048576.0, fast.in / 1048576.0, fast.seconds,
        fast.out / 1048576.0, z.seconds, z.out / 1048576.0, r.cpu / fast.seconds);
    std::fflush(stdout);
    if (keep.empty()) std::filesystem::remove_all(out);
  }
  return status;
}
