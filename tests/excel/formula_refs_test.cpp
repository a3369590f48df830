/*
 * Checks the formula-reference rewriters: mapFormulaRefs hands each reference, with its sheet (the
 * given default when unqualified), to a RefMapper callback whose returned fate keeps, moves or
 * cuts it, plus helpers for sqref lists, sheet renames and name quoting.
 */
#include <gtest/gtest.h>

#include "excel/formula_refs.h"

namespace zamru::excel {
namespace {

TEST(FormulaRefs, DeletedRowsMoveOrCutReferences) {
  struct Case {
    const char* formula;
    const char* expected;
  } cases[] = {
      // rows 2:3 of sheet "S" are deleted; formulas live on "S"
      {"A1+B5", "A1+B3"},
      {"SUM(B2:B10)", "SUM(B2:B8)"},
      {"SUM(B1:B3)", "SUM(B1:B1)"},
      {"A2*2", "#REF!*2"},
      {"S!$A$5:$B$6", "S!$A$3:$B$4"},
      {"'S'!A4", "'S'!A2"},
      {"Other!A5+台帳!A5", "Other!A5+台帳!A5"},
      {"\"A5\"&A5", "\"A5\"&A3"},
      {"LOG10(A5)", "LOG10(A3)"},
      {"[1]S!A5", "[1]S!A5"},
      {"A:A", "A:A"},
      {"$2:$3", "#REF!"},
      {"$1:$5", "$1:$3"},
      {"S!A2:A3,S!A5", "S!#REF!,S!A3"},
  };
  // Only references to sheet S are shifted; unqualified ones count as on S because S is passed as
  // the formula's own sheet.
  const RefMapper mapper = [](const std::string& sheet, RefArea& a) { return sheet == "S" ? deleteRowsFate(a, 2, 3) : RefFate::Keep; };
  for (const auto& c : cases) EXPECT_EQ(mapFormulaRefs(c.formula, "S", mapper), c.expected) << c.formula;
}

TEST(FormulaRefs, CopiedFormulasMoveTheirRelativeRows) {
  // Only relative rows move: A$2 and $A$1 stay, $A3 becomes $A33.
  const RefMapper down30 = [](const std::string&, RefArea& a) { return offsetRowsFate(a, 30); };
  EXPECT_EQ(mapFormulaRefs("A1+$A$1+A$2+$A3+'台帳'!B4:$B$5", "S", down30), "A31+$A$1+A$2+$A33+'台帳'!B34:$B$5");
  const RefMapper up5 = [](const std::string&, RefArea& a) { return offsetRowsFate(a, -5); };
  // A1 moved up by five would be row -4, so it becomes #REF!.
  EXPECT_EQ(mapFormulaRefs("A1+A9", "S", up5), "#REF!+A4");
}

TEST(FormulaRefs, SqrefListsLoseWhatIsDeleted) {
  // A1:B5 lies wholly in rows 1..5 and is dropped; D10 moves up five rows to D5.
  EXPECT_EQ(sqrefAfterDelete("A1:B5 D10", 1, 5), "D5");
  EXPECT_EQ(sqrefAfterDelete("A3:A4", 2, 5), "");
  EXPECT_EQ(sqrefAfterDelete("C1:C10 E4", 3, 4), "C1:C8");
}

TEST(FormulaRefs, RenamedSheetsAreFollowed) {
  EXPECT_EQ(renameSheetInFormula("'台帳'!$A$1,台帳!$1:$2,X台帳!A1,\"台帳!A1\"", "台帳", "台帳 (2)"), "'台帳 (2)'!$A$1,'台帳 (2)'!$1:$2,X台帳!A1,\"台帳!A1\"");
}

TEST(FormulaRefs, SheetNamesAreQuotedWhereNeeded) {
  const std::pair<const char*, const char*> cases[] = {
      {"台帳", "台帳!"}, {"Sheet1", "Sheet1!"}, {"Sheet 1", "'Sheet 1'!"}, {"A1", "'A1'!"}, {"It's", "'It''s'!"}, {"2024", "'2024'!"}};
  for (const auto& [name, prefix] : cases) EXPECT_EQ(sheetPrefix(name), prefix) << name;
}

}  // namespace
}  // namespace zamru::excel
