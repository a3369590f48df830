// An SFC drawing as a CAD program or a user's disk may hand it over: any bytes, converted
// by the routine the window and the command line run, against a small site whose parcels
// the sample drawings label (a sole owner, a co-owned parcel, the non-numeric lot 甲).
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "exchange/sfc_convert.h"
#include "exchange/site_fixture.h"
#include "host/host.h"

namespace {

namespace fs = std::filesystem;

// tmpfs where there is one: every converted drawing is flushed to disk, which a real disk
// would make the slowest part of a run. Removed when the fuzzer ends.
struct ScratchFolder {
  fs::path path;
  ScratchFolder() {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    path = base / ("zamru-fuzz-sfc-" + std::to_string(::getpid()));
    fs::create_directories(path);
  }
  ~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

const zamru::Site& site() {
  using zamru::test::ParcelFixture;
  static const zamru::Site s = zamru::test::makeSite({
      ParcelFixture{{{5, "大字上野"}, {8, "101"}, {11, "田"}, {12, "120.5"}, {32, "佐藤　一郎"}}, {}},
      ParcelFixture{{{5, "大字上野"}, {8, "102"}, {9, "-1"}, {11, "宅地"}, {32, "鈴木　花子"}}, {}},
      ParcelFixture{{{5, "大字上野"}, {8, "201"}, {11, "畑"}, {32, "渡辺　直美"}},
                    {{"渡辺　直美", "1/2"}, {"山本　和子", "1/2"}}},
      ParcelFixture{{{5, "大字上野"}, {8, "甲"}, {11, "山林"}, {32, "高橋　誠"}}, {}},
      ParcelFixture{{{5, "大字川口"}, {8, "501"}, {11, "田"}, {32, "伊藤　健"}}, {}},
  });
  return s;
}

zamru::exchange::SfcOptions options() {
  zamru::exchange::SfcOptions o;
  o.owner = {true, true, true};
  o.alignment = "中央";
  o.gap = 2;
  o.tiers = {"所有者", "地目+現況地目", "公簿面積", "なし"};
  return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static const ScratchFolder folder;
  static const fs::path drawing = folder.path / "fuzz.SFC";
  {
    std::ofstream out(drawing, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  zamru::SilentHost host;
  zamru::exchange::ConvertSfc(site(), options(), drawing, host);
  return 0;
}
