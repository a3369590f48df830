// Sheet names made from owners' names: always accepted by a spreadsheet program and never
// the name of another sheet of the workbook.
#include <gtest/gtest.h>

#include "reports/common/sheet_names.h"
#include "text/vbstring.h"

namespace zamru::test {
namespace {

TEST(UniqueSheetName, DropsForbiddenCharactersAndKeepsTheLengthLimit) {
  std::set<std::string> taken;
  EXPECT_EQ(reports::UniqueSheetName("1_有限会社/青葉:開発[本店]*?\\", taken), "1_有限会社青葉開発本店");
  const std::string name = reports::UniqueSheetName("2_" + std::string(40 * 3, 'x'), taken);
  EXPECT_EQ(text::toUtf16(name).size(), 31u);
  EXPECT_EQ(reports::UniqueSheetName("[]:*", taken), "_");
}

TEST(UniqueSheetName, NumbersARepeatedNameAndComparesWithoutCase) {
  std::set<std::string> taken = {"A3"};
  EXPECT_EQ(reports::UniqueSheetName("a3", taken), "a3(2)");
  const std::string longName(31, 'y');
  EXPECT_EQ(reports::UniqueSheetName(longName, taken), longName);
  // The number replaces the end of a name that is already full.
  EXPECT_EQ(reports::UniqueSheetName(longName, taken), std::string(28, 'y') + "(2)");
  EXPECT_EQ(reports::UniqueSheetName(longName, taken), std::string(28, 'y') + "(3)");
}

TEST(UniqueSheetName, NeverCutsACharacterInHalf) {
  std::set<std::string> taken;
  // 30 units, then a character outside the basic plane (two units): the cut leaves it out.
  const std::string name = reports::UniqueSheetName(std::string(30, 'z') + "𠮷", taken);
  EXPECT_EQ(name, std::string(30, 'z'));
}

}  // namespace
}  // namespace zamru::test
