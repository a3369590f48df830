// The land-survey job at full size: a 30-row x 20-column page block copied 6000 times,
// about 30 cells written per page, the block deleted, the workbook saved. Prints the time
// (CPU time) and peak memory, with baseline (a): deflating the produced sheet XML alone.
// The same job runs again on a form block that carries as many merged ranges as the
// land survey table's page (about 116): every page copies the template block afresh, so
// the time a copy takes must not grow with the pages already made.
//
//   engine_bench [--pages N] [--level L] [--out DIR] [--levels]
#include <sys/resource.h>
#include <xlsxwriter.h>
#include <zip.h>
#include <zlib.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "excel/workbook.h"
#include "excel/worksheet.h"

namespace {

constexpr int kRows = 30, kCols = 20;
constexpr int kFormMerges = 116;

// `formMerges` more merged ranges of two cells in the table rows of the block.
void buildTemplate(const std::filesystem::path& file, int formMerges) {
  lxw_workbook* wb = workbook_new(file.c_str());
  lxw_worksheet* ws = workbook_add_worksheet(wb, "土地調査表");
  lxw_format* boxed = workbook_add_format(wb);
  format_set_border(boxed, LXW_BORDER_THIN);
  worksheet_set_column(ws, 0, kCols - 1, 4, nullptr);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) worksheet_write_blank(ws, r, c, boxed);
  worksheet_merge_range(ws, 0, 0, 0, kCols - 1, "土地調査表", boxed);
  worksheet_merge_range(ws, 2, 0, 3, 3, "所在", boxed);
  worksheet_merge_range(ws, 2, 4, 3, 7, "地番", boxed);
  for (int i = 0; i < formMerges; ++i) {
    const int row = 5 + i / (kCols / 2), col = 2 * (i % (kCols / 2));
    worksheet_merge_range(ws, row, col, row, col + 1, "", boxed);
  }
  worksheet_set_row(ws, 1, 24, nullptr);
  lxw_row_t breaks[] = {kRows, 0};
  worksheet_set_h_pagebreaks(ws, breaks);
  workbook_close(wb);
}

// CPU time of this process: the machine is shared, and wall time would count the others.
using Clock = std::chrono::time_point<std::chrono::steady_clock, std::chrono::duration<double>>;
Clock now() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return Clock(std::chrono::duration<double>(t.tv_sec + t.tv_nsec / 1e9));
}

double seconds(Clock since) { return (now() - since).count(); }

long peakRssMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024;
}

std::string readPart(const std::filesystem::path& file, const char* part) {
  int err = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_RDONLY, &err);
  zip_stat_t st;
  zip_stat(z, part, 0, &st);
  std::string out(st.size, '\0');
  zip_file_t* f = zip_fopen(z, part, 0);
  zip_fread(f, out.data(), st.size);
  zip_fclose(f);
  zip_discard(z);
  return out;
}

struct Result {
  double grow = 0, save = 0;
};

Result runJob(const std::filesystem::path& templ, const std::filesystem::path& out, int pages, int level) {
  std::filesystem::copy_file(templ, out, std::filesystem::copy_options::overwrite_existing);
  Result r;
  const auto start = now();
  zamru::excel::Workbook book(out);
  book.setDeflateLevel(level);
  auto& sheet = book.sheet("土地調査表");
  for (int p = 1; p <= pages; ++p) {
    sheet.pasteRows(sheet.copyRows(1, kRows), p * kRows + 1);
    const int top = p * kRows;
    for (int line = 5; line < 20; ++line) {
      sheet.setText(top + line, 1, "大字" + std::to_string(line) + "字" + std::to_string(p % 97));
      sheet.setNumber(top + line, 9, p * 10.25 + line);
    }
  }
  sheet.deleteRows(1, kRows);
  r.grow = seconds(start);
  const auto saving = now();
  book.save();
  r.save = seconds(saving);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  int pages = 6000, level = 1;
  bool levels = false;
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "zamru-engine-bench";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--pages" && i + 1 < argc) pages = std::stoi(argv[++i]);
    else if (a == "--level" && i + 1 < argc) level = std::stoi(argv[++i]);
    else if (a == "--out" && i + 1 < argc) dir = argv[++i];
    else if (a == "--levels") levels = true;
    else {
      std::cerr << "usage: engine_bench [--pages N] [--level L] [--out DIR] [--levels]\n";
      return 2;
    }
  }
  std::filesystem::create_directories(dir);
  const auto templ = dir / "template.xlsx";
  buildTemplate(templ, 0);
  const auto out = dir / "document.xlsx";

  const Result r = runJob(templ, out, pages, level);
  const double total = r.grow + r.save;
  std::printf("engine: %d pages, deflate level %d: %.3f s (grow+delete %.3f s, save %.3f s), %.3f ms/page, peak RSS %ld MiB, file %.1f MiB\n",
              pages, level, total, r.grow, r.save, total * 1000 / pages, peakRssMiB(),
              std::filesystem::file_size(out) / 1048576.0);

  const auto formTempl = dir / "form-template.xlsx";
  buildTemplate(formTempl, kFormMerges);
  const Result f = runJob(formTempl, dir / "form-document.xlsx", pages, level);
  std::printf("engine, form block with %d merged ranges a page: %.3f s (grow+delete %.3f s, save %.3f s), %.3f ms/page; form/plain = %.2f\n",
              kFormMerges + 3, f.grow + f.save, f.grow, f.save, (f.grow + f.save) * 1000 / pages, (f.grow + f.save) / total);

  // Baseline (a): deflating the produced sheet XML alone, at the same level.
  const std::string xml = readPart(out, "xl/worksheets/sheet1.xml");
  std::string packed(compressBound(xml.size()), '\0');
  uLongf size = packed.size();
  const auto start = now();
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(xml.data()), xml.size(), level);
  const double deflate = seconds(start);
  std::printf("baseline (a) deflate of the sheet XML (%.1f MiB -> %.1f MiB): %.3f s, %.3f ms/page; engine/deflate = %.2f\n",
              xml.size() / 1048576.0, size / 1048576.0, deflate, deflate * 1000 / pages, total / deflate);

  if (levels) {
    for (int l : {1, 3, 6, 9}) {
      const Result x = runJob(templ, dir / "level.xlsx", pages, l);
      std::printf("  level %d: save %.3f s, file %.1f MiB\n", l, x.save, std::filesystem::file_size(dir / "level.xlsx") / 1048576.0);
    }
  }
  return 0;
}
