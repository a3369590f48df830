/*
 * Checks translateFileFilter, which turns the old pipe-separated label|patterns strings into Qt
 * name filters and picks the entry that a 1-based index names.
 */
#include "qtsupport/file_filter.h"

#include <gtest/gtest.h>

namespace zamru::qt {
namespace {

TEST(FileFilterTest, TranslatesTheOldFilterStrings) {
  struct Case {
    const char* old;
    int index;
    QStringList filters;
    const char* selected;
  };
  // For "CSV|*.csv;*.txt" the semicolons become spaces, giving "CSV (*.csv *.txt)", and "*.*"
  // becomes "*". An empty label leaves the bare patterns, a label with no patterns after it is
  // dropped, and an index past the end selects nothing.
  const Case cases[] = {
      {"すべてのファイル(*.*)|*.*|EXCELﾜｰｸｼｰﾄ(*.xls*)|*.xls*", 2,
       {"すべてのファイル(*.*) (*)", "EXCELﾜｰｸｼｰﾄ(*.xls*) (*.xls*)"}, "EXCELﾜｰｸｼｰﾄ(*.xls*) (*.xls*)"},
      {"iniﾌｧｲﾙ(*.ini)|*.ini", 1, {"iniﾌｧｲﾙ(*.ini) (*.ini)"}, "iniﾌｧｲﾙ(*.ini) (*.ini)"},
      {"CSV|*.csv;*.txt|SFC|*.SFC", 1, {"CSV (*.csv *.txt)", "SFC (*.SFC)"}, "CSV (*.csv *.txt)"},
      {"|*.ini|片方だけ", 3, {"*.ini"}, ""},
      {"", 1, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.old);
    const QtFileFilter f = translateFileFilter(QString::fromUtf8(c.old), c.index);
    EXPECT_EQ(f.filters, c.filters);
    EXPECT_EQ(f.selected, QString::fromUtf8(c.selected));
  }
}

}  // namespace
}  // namespace zamru::qt
