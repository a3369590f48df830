#include "support/paths.h"

#include <gtest/gtest.h>

namespace zamru::test {
std::filesystem::path scratchDir(const std::string& name) {
  // ctest runs test cases as parallel processes: give each case its own folder.
  std::string owner = "outside-tests";
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
    owner = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : owner)
      if (c == '/') c = '_';
  }
  const auto dir = binaryDir() / "test-scratch" / owner / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}
}  // namespace zamru::test
