// zamru-xls-reader -- FILE: reads a legacy .xls workbook with FreeXL and writes its cells to
// standard output in the form excel/xls_stream.h describes. It runs as a process of its
// own so that a damaged workbook that makes the library crash, loop or run out of memory
// ends only this process; the program that started it reports the file as unreadable.
#include <freexl.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "excel/xls_stream.h"

namespace {

using namespace zamru::excel::xls;

// A registry export of 2000 rows reads in well under a second and a few megabytes;
// a file that takes more is damaged. The address-space bound is left alone under the
// address sanitizer of the fuzz build, which reserves terabytes of it.
void limitResources() {
  const rlimit cpu{20, 20};
  setrlimit(RLIMIT_CPU, &cpu);
#if defined(__SANITIZE_ADDRESS__)
#define ZAMRU_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZAMRU_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef ZAMRU_ADDRESS_SANITIZER
  const rlimit memory{rlim_t{256} << 20, rlim_t{256} << 20};
  setrlimit(RLIMIT_AS, &memory);
#endif
}

class Handle {
 public:
  ~Handle() {
    if (h) freexl_close(h);
  }
  const void* h = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[1], "--") != 0) {
    std::fprintf(stderr, "usage: zamru-xls-reader -- FILE.xls\n");
    return kUsage;
  }
  limitResources();
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  Handle handle;
  if (freexl_open(argv[2], &handle.h) != FREEXL_OK) return kNotAWorkbook;
  unsigned int sheetCount = 0;
  if (freexl_get_info(handle.h, FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK) return kNoSheetList;
  StreamWriter out(stdout);
  for (unsigned int i = 0; i < sheetCount && i <= 0xFFFF; ++i) {
    const char* name = nullptr;
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (freexl_get_worksheet_name(handle.h, static_cast<unsigned short>(i), &name) != FREEXL_OK ||
        freexl_select_active_worksheet(handle.h, static_cast<unsigned short>(i)) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle.h, &rows, &cols) != FREEXL_OK)
      return kSheetUnreadable;
    out.sheet(name ? name : "");
    for (unsigned int r = 0; r < rows && r < kMaxRow; ++r) {
      for (unsigned short c = 0; c < cols && c < kMaxColumn; ++c) {
        FreeXL_CellValue v;
        if (freexl_get_cell_value(handle.h, r, c, &v) != FREEXL_OK) continue;
        const auto row = r + 1;
        const auto col = static_cast<std::uint16_t>(c + 1);
        const char* text = v.value.text_value ? v.value.text_value : "";
        switch (v.type) {
          case FREEXL_CELL_INT: out.number(row, col, v.value.int_value); break;
          case FREEXL_CELL_DOUBLE: out.number(row, col, v.value.double_value); break;
          case FREEXL_CELL_TEXT:
          case FREEXL_CELL_SST_TEXT: out.text('T', row, col, text); break;
          case FREEXL_CELL_DATE: out.text('D', row, col, text); break;
          case FREEXL_CELL_DATETIME: out.text('A', row, col, text); break;
          case FREEXL_CELL_TIME: out.text('M', row, col, text); break;
          default: break;
        }
      }
    }
  }
  out.end();
  return std::ferror(stdout) ? kNotAWorkbook : 0;
}
