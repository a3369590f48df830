// The settings file ZR.INI (and the condition files in the same format) as a user's disk
// may hold it: any bytes, read by the same routine the programs start with.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "settings/settings_file.h"

namespace {
std::filesystem::path scratchFile() {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("zamru-fuzz-settings-" + std::to_string(::getpid())) / "ZR.INI";
  std::filesystem::create_directories(file.parent_path());
  return file;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const auto file = scratchFile();
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  zamru::SettingsItems items;
  std::string error;
  zamru::readSettingsFile(file, items, &error);
  return 0;
}
