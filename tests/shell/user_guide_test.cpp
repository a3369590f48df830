// The build ships the user guide where "ヘルプ" looks for it, with everything it links to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "shell/system_dialog.h"
#include "support/file_bytes.h"
#include "support/paths.h"

namespace zamru::shell {
namespace {

TEST(UserGuideTest, TheBuildPutsTheGuideAndEveryFileItLinksToInTheProgramFolder) {
  const std::filesystem::path installed = test::programDir() / kUserGuide;
  ASSERT_TRUE(std::filesystem::is_regular_file(installed)) << installed;
  const std::string text = zamru::test::fileBytes(installed);
  // Compared whole but reported briefly: the guide is long.
  EXPECT_TRUE(text == zamru::test::fileBytes(test::sourceDir() / "docs" / "manual-ja.md")) << installed << " is not docs/manual-ja.md";

  // Links to web pages and to headings need no file; every other one must open from the
  // program folder, where the guide has no repository around it.
  const std::regex link(R"(\]\(([^)\s]+)\))");
  int pictures = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator(); ++it) {
    const std::string target = (*it)[1];
    if (target.starts_with("http://") || target.starts_with("https://") || target.starts_with("#")) continue;
    const std::filesystem::path file = installed.parent_path() / target;
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << target;
    if (file.extension() == ".png") {
      ++pictures;
      EXPECT_EQ(zamru::test::fileBytes(file).substr(1, 3), "PNG") << target;
    }
  }
  EXPECT_GT(pictures, 30);
}

}  // namespace
}  // namespace zamru::shell
