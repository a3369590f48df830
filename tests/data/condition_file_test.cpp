/*
 * Checks saving and loading of condition files. The settings items must come back unchanged, and a
 * companion file is copied from the program folder to the job folder on save and back again on
 * load. Each test works in its own scratch folder, so no test sees another's files. A file that is
 * too short overlays only the items it holds, while a bad, overlong or missing file is refused
 * whole.
 */
#include "data/condition_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/paths.h"

namespace zamru {
namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Folders {
  fs::path program, job;
};

// Program and job are separate folders, so the companion copy can be seen moving between them.
// withCompanion decides whether the program folder starts with a companion file.
Folders folders(const std::string& name, bool withCompanion) {
  const fs::path root = test::scratchDir(name);
  Folders f{root / "program", root / "job"};
  fs::create_directories(f.program);
  fs::create_directories(f.job);
  if (withCompanion) std::ofstream(f.program / kCompanionFileName) << "companion v1";
  return f;
}

TEST(ConditionFile, SaveAndLoadCarryAllItemsAndTheCompanion) {
  const Folders f = folders("condition_roundtrip", true);
  SettingsItems saved;
  saved.setNumber(0, 2);
  saved.setText(101, "北見沢市");
  saved.setText(199, "最後");
  // Saving with the normal flag false fills items from the nine values. As the checks show, they
  // land in items 20 to 28 (the 2 at index 5 becomes item 25), and item 18 is set to 1.
  ASSERT_TRUE(SaveConditionFile(f.job / "job.ini", saved, false, {1, 0, 1, 0, 0, 2, 0, 0, 1}, f.program));
  EXPECT_EQ(saved.number(18), 1);  // not "通常ﾃﾞｰﾀ"
  EXPECT_EQ(saved.number(20), 1);
  EXPECT_EQ(saved.number(25), 2);
  EXPECT_EQ(saved.number(28), 1);
  // The save has copied the companion from the program folder next to the condition file.
  EXPECT_EQ(contentOf(f.job / kCompanionFileName), "companion v1");

  // The companion found beside the condition file goes back into the program folder.
  std::ofstream(f.job / kCompanionFileName) << "companion v2";
  SettingsItems loaded;
  // Loading copies the job folder's companion back, replacing "companion v1" in the program
  // folder.
  ASSERT_TRUE(LoadConditionFile(f.job / "job.ini", loaded, f.program));
  for (int i = 0; i < SettingsItems::kCount; ++i) EXPECT_EQ(loaded.get(i), saved.get(i)) << i;
  EXPECT_EQ(contentOf(f.program / kCompanionFileName), "companion v2");

  SettingsItems normal;
  // With the normal flag true and no values, item 18 goes back to 0.
  ASSERT_TRUE(SaveConditionFile(f.job / "job.ini", normal, true, {}, f.program));
  EXPECT_EQ(normal.number(18), 0);
}

TEST(ConditionFile, AMissingCompanionFailsAfterTheItemsAreDone) {
  const Folders f = folders("condition_no_companion", false);
  SettingsItems items;
  items.setText(5, "五");
  // The save reports failure only because of the missing companion; the condition file itself is
  // still written.
  EXPECT_FALSE(SaveConditionFile(f.job / "job.ini", items, true, {}, f.program));
  ASSERT_TRUE(fs::exists(f.job / "job.ini"));
  SettingsItems loaded;
  // The load likewise fails on the companion, yet the items are already read into loaded.
  EXPECT_FALSE(LoadConditionFile(f.job / "job.ini", loaded, f.program));
  EXPECT_EQ(loaded.text(5), "五");
}

TEST(ConditionFile, LoadOverlaysItemsAndRefusesBadFilesWhole) {
  const Folders f = folders("condition_overlay", true);
  std::ofstream(f.job / kCompanionFileName) << "x";
  // Each line holds one item: a quoted line is text, a bare line is a number, and an empty line
  // leaves the item empty. Items 0, 1 and 2 are set this way.
  std::ofstream(f.job / "short.ini", std::ios::binary) << "\"abc\"\r\n3\r\n\r\n";  // files are CP932: keep the bytes ASCII
  std::ofstream(f.job / "bad.ini", std::ios::binary) << "\"甲\"\r\n\"unterminated\r\n";
  std::string tooMany;
  // 201 lines are more than the file may hold, so the whole file is refused.
  for (int i = 0; i < 201; ++i) tooMany += "1\r\n";
  std::ofstream(f.job / "long.ini", std::ios::binary) << tooMany;

  SettingsItems items;
  items.setText(150, "keep");
  ASSERT_TRUE(LoadConditionFile(f.job / "short.ini", items, f.program));
  EXPECT_EQ(items.text(0), "abc");
  EXPECT_EQ(items.number(1), 3);
  EXPECT_TRUE(items.isEmpty(2));
  EXPECT_EQ(items.text(150), "keep");  // past the file's end: unchanged

  for (const char* name : {"bad.ini", "long.ini", "missing.ini"}) {
    SettingsItems before = items;
    std::string error;
    // A refusal must name the file in its error and leave every item exactly as it was before the
    // call.
    EXPECT_FALSE(LoadConditionFile(f.job / name, items, f.program, &error)) << name;
    EXPECT_NE(error.find(name), std::string::npos) << error;
    for (int i = 0; i < SettingsItems::kCount; ++i) EXPECT_EQ(items.get(i), before.get(i)) << name << " item " << i;
  }
}

}  // namespace
}  // namespace zamru
