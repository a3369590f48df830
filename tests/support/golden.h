#pragma once
// Reviewed dumps in tests/golden/: a produced dump is compared with NAME.txt there; a missing
// file is written for review and the test fails once, so a new dump is always looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/paths.h"

namespace zamru::test {

inline void expectGolden(const std::string& produced, const std::string& name, const std::filesystem::path& made) {
  const auto golden = sourceDir() / "tests/golden" / (name + ".txt");
  if (!std::filesystem::exists(golden)) {
    std::ofstream(golden, std::ios::binary) << produced;
    FAIL() << "新しい期待値ファイルを作成しました。内容を確認してから再実行してください: " << golden;
  }
  std::ifstream in(golden, std::ios::binary);
  std::ostringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(produced, expected.str()) << "差分: diff " << golden << " <(zamru-cli dump " << made << ")";
}

}  // namespace zamru::test
