/*
 * Checks the settings file ZR.INI in CP932 with CR LF line ends, one item per line.
 * formatQuotedItem and QuotedListReader cover one field, including values between "#" signs.
 * readSettingsFile and writeSettingsFile must round-trip a whole file byte for byte.
 * saveSettingsWithBackup also writes ZR.bak and puts this build's version into item 19, and it
 * leaves the old file untouched when a text cannot be encoded. Refused files leave every item
 * empty, with a message naming the path. readInstalledVersion and isNewerVersion are checked on
 * the nineteenth item and on numeric comparison.
 */
#include <gtest/gtest.h>

#include "support/param_names.h"

#include <fstream>
#include <sstream>

#include "settings/installed_version.h"
#include "settings/quoted_list.h"
#include "settings/settings_file.h"
#include "support/file_bytes.h"
#include "support/paths.h"
#include "text/serial_date.h"

using namespace zamru;
namespace fs = std::filesystem;

namespace {

// "ZR.INI" of n lines, each "0" except where given.
std::string settingsLines(int n, const std::string& line19 = "\"2.15\"") {
  // Index 18 is the nineteenth line, the installed version. For example, settingsLines(3) is three
  // "0" lines and holds no version line at all.
  std::string s;
  for (int i = 0; i < n; ++i) s += (i == 18 ? line19 : "0") + "\r\n";
  return s;
}

}  // namespace

// How Write # puts one item on its line, and that Input # gives it back.
struct ItemCase {
  // The value in memory. std::monostate is an empty item, written as an empty line.
  SettingsItems::Item item;
  std::string line;
};
void PrintTo(const ItemCase& c, std::ostream* os) { *os << "written as " << (c.line.empty() ? "(nothing)" : c.line); }

class QuotedItem : public testing::TestWithParam<ItemCase> {};

// Checks both directions in one case. The line must be exactly what formatQuotedItem gives, and
// reading that line plus CR LF must give the same item and consume all input.
TEST_P(QuotedItem, WritesAndReadsBack) {
  EXPECT_EQ(formatQuotedItem(GetParam().item), GetParam().line);
  QuotedListReader reader(GetParam().line + "\r\n");
  SettingsItems::Item back;
  ASSERT_TRUE(reader.next(back, nullptr));
  EXPECT_EQ(back, GetParam().item);
  EXPECT_TRUE(reader.atEnd());
}

// Numbers are written without a trailing .0 up to 15 digits. They switch to E notation with a sign
// and two exponent digits at 1e15 and for 0.00001. Texts are quoted with inner quotes doubled, so
// a comma inside quotes stays in the text.
INSTANTIATE_TEST_SUITE_P(
    Items, QuotedItem,
    testing::Values(ItemCase{std::monostate{}, ""}, ItemCase{1.0, "1"}, ItemCase{0.0, "0"},
                    ItemCase{0.5, "0.5"}, ItemCase{-0.5, "-0.5"}, ItemCase{-12.0, "-12"},
                    ItemCase{123456789012345.0, "123456789012345"}, ItemCase{1e15, "1E+15"},
                    ItemCase{1.5e20, "1.5E+20"}, ItemCase{0.00001, "1E-05"},
                    ItemCase{std::string("2.15"), "\"2.15\""}, ItemCase{std::string(""), "\"\""},
                    ItemCase{std::string("青木町,1"), "\"青木町,1\""},
                    ItemCase{std::string("/home/山田/雛形 \"A\".xlsx"), "\"/home/山田/雛形 \"\"A\"\".xlsx\""}), test::ByIndex());

// The values old installations' files hold between "#" signs: what they read as, what the
// documents and dialogs see of them, and how they are written back.
struct HashCase {
  const char* name;
  std::string line;
  SettingsItems::Item item;
  std::string text;     // what readers see
  double number;        // the numeric value readers see
  std::string written;  // empty: the line as it was
};
void PrintTo(const HashCase& c, std::ostream* os) { *os << c.line; }

class HashItem : public testing::TestWithParam<HashCase> {};

// Reads one field, stores it in item 0 and checks the text() and number() views the documents use.
// For example, #TRUE# gives text True and number -1. An unparsable form becomes a plain string
// that number() reads as 0 and that is written back quoted.
TEST_P(HashItem, ReadsAsItsKindAndIsWrittenBack) {
  const HashCase& c = GetParam();
  QuotedListReader reader(c.line + "\r\n");
  SettingsItems items;
  SettingsItems::Item item;
  ASSERT_TRUE(reader.next(item, nullptr));
  EXPECT_EQ(item, c.item);
  items.set(0, item);
  EXPECT_EQ(items.text(0), c.text);
  EXPECT_DOUBLE_EQ(items.number(0), c.number);
  EXPECT_EQ(formatQuotedItem(item), c.written.empty() ? c.line : c.written);
}

// A time of day adds its fraction of a day to the date's serial: 13:30 is 13.5/24, i.e. 0.5625.
// Fields read short are written zero-padded, and lower-case words are written upper-case.
INSTANTIATE_TEST_SUITE_P(
    Values, HashItem,
    testing::Values(
        HashCase{"date", "#2024-10-01#", DateItem{text::serialFromDate(2024, 10, 1)}, "2024/10/01", 45566, ""},
        HashCase{"dateWithTime", "#2024-10-01 13:30:00#", DateItem{45566 + 13.5 / 24}, "2024/10/01 13:30:00",
                 45566 + 13.5 / 24, ""},
        HashCase{"timeAlone", "#09:05:30#", DateItem{text::serialFromTime(9, 5, 30)}, "9:05:30",
                 text::serialFromTime(9, 5, 30), ""},
        HashCase{"leapDay", "#2024-02-29#", DateItem{45351}, "2024/02/29", 45351, ""},
        HashCase{"eraStart", "#2019-05-01#", DateItem{43586}, "2019/05/01", 43586, ""},
        HashCase{"shortFieldsWidened", "#2024-5-1 9:30:00#", DateItem{45413 + 9.5 / 24}, "2024/05/01 9:30:00",
                 45413 + 9.5 / 24, "#2024-05-01 09:30:00#"},
        HashCase{"true", "#TRUE#", BoolItem{true}, "True", -1, ""},
        HashCase{"false", "#FALSE#", BoolItem{false}, "False", 0, ""},
        HashCase{"lowerCaseTrue", "#true#", BoolItem{true}, "True", -1, "#TRUE#"},
        HashCase{"null", "#NULL#", NullItem{}, "", 0, ""},
        HashCase{"error", "#ERROR 2007#", ErrorItem{2007}, "Error 2007", 0, ""},
        // Not one of Write #'s forms: kept as the text it is, nothing lost.
        HashCase{"noSuchDay", "#2023-02-29#", std::string("#2023-02-29#"), "#2023-02-29#", 0, "\"#2023-02-29#\""},
        HashCase{"noSuchMonth", "#2024-13-01#", std::string("#2024-13-01#"), "#2024-13-01#", 0, "\"#2024-13-01#\""},
        HashCase{"noSuchHour", "#24:00:00#", std::string("#24:00:00#"), "#24:00:00#", 0, "\"#24:00:00#\""},
        HashCase{"slashes", "#2024/10/01#", std::string("#2024/10/01#"), "#2024/10/01#", 0, "\"#2024/10/01#\""},
        HashCase{"unknownWord", "#MAYBE#", std::string("#MAYBE#"), "#MAYBE#", 0, "\"#MAYBE#\""},
        HashCase{"errorWithoutCode", "#ERROR#", std::string("#ERROR#"), "#ERROR#", 0, "\"#ERROR#\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFile, OldInstallationFileIsWrittenBackAsItWas) {
  // A file as the old program left it: dates, booleans, Null and an error between "#"
  // signs among numbers and texts. Read and written again it is the same, byte for byte.
  const auto dir = test::scratchDir("settings-old-installation");
  // One line per item for all kCount items, with the "#" forms and the CP932 text at fixed
  // positions. Every other index divisible by 3 holds 1, and the rest are empty lines.
  std::string old;
  for (int i = 0; i < SettingsItems::kCount; ++i) {
    switch (i) {
      case 18: old += "\"2.15\""; break;
      case 39: old += "#2024-10-01#"; break;
      case 40: old += "#2024-10-01 13:30:00#"; break;
      case 41: old += "#13:30:00#"; break;
      case 60: old += "#TRUE#"; break;
      case 61: old += "#FALSE#"; break;
      case 62: old += "#NULL#"; break;
      case 63: old += "#ERROR 448#"; break;
      case 101: old += "\"\x90\xC2\x96\xD8\x92\xAC\""; break;  // "青木町" in CP932
      default: old += i % 3 == 0 ? "1" : ""; break;
    }
    old += "\r\n";
  }
  zamru::test::writeBytes(dir / "ZR.INI", old);
  SettingsItems items;
  // Reading decodes CP932 and the "#" forms, so the views below see the date with slashes, TRUE as
  // -1 and NULL as empty.
  ASSERT_TRUE(readSettingsFile(dir / "ZR.INI", items, nullptr));
  EXPECT_EQ(items.text(39), "2024/10/01");
  EXPECT_EQ(items.text(40), "2024/10/01 13:30:00");
  EXPECT_EQ(items.number(60), -1);
  EXPECT_TRUE(items.isEmpty(62));
  EXPECT_EQ(items.text(101), "青木町");
  // Writing must reproduce each "#" form, each number and each empty line for the bytes to match.
  ASSERT_TRUE(writeSettingsFile(dir / "ZR.INI", items, nullptr));
  EXPECT_EQ(zamru::test::fileBytes(dir / "ZR.INI"), old);
}

TEST(QuotedList, ReadsItemsAsInputDid) {
  // Commas and line ends both separate; blanks around unquoted fields do not count;
  // a field that is not wholly a number is text; an empty line is an empty item.
  QuotedListReader reader("1, \"a\" ,.5\r\n\r\n  -3 \nabc\r\"x\"\r\n+2,1e3,inf");
  std::vector<SettingsItems::Item> got;
  SettingsItems::Item item;
  while (!reader.atEnd()) {
    ASSERT_TRUE(reader.next(item, nullptr));
    got.push_back(item);
  }
  // Traced from the input: "1", "a", ".5", the empty line, "-3" with blanks dropped, "abc" ended
  // by a bare CR, "x", "+2", "1e3" and finally "inf", which stays text.
  const std::vector<SettingsItems::Item> want{1.0, std::string("a"), 0.5, std::monostate{}, -3.0,
                                              std::string("abc"), std::string("x"), 2.0, 1000.0,
                                              std::string("inf")};
  EXPECT_EQ(got, want);
}

TEST(QuotedList, UnclosedQuoteNamesItsLine) {
  QuotedListReader reader("1\r\n\"abc\r\n2\r\n");
  SettingsItems::Item item;
  std::string error;
  ASSERT_TRUE(reader.next(item, &error));
  EXPECT_FALSE(reader.next(item, &error));
  EXPECT_EQ(error, "2行目の引用符が閉じられていません。");
}

// Item 0 was never set: it is empty, with number 0 and empty text. Item 4, set to empty text, also
// counts as empty, while a number does not.
TEST(SettingsItemsValues, ReadersSeeEmptyAsZeroAndTextByLeadingNumber) {
  SettingsItems items;
  items.setText(1, "12.5ｍ");
  items.setNumber(2, 2.5);
  items.setNumber(3, 3.5);
  items.setText(4, "");
  EXPECT_EQ(items.number(0), 0);
  EXPECT_EQ(items.text(0), "");
  EXPECT_TRUE(items.isEmpty(0));
  EXPECT_TRUE(items.isEmpty(4));
  EXPECT_FALSE(items.isEmpty(2));
  // number() of a text takes its leading number, so 12.5 followed by a unit gives 12.5.
  EXPECT_EQ(items.number(1), 12.5);
  EXPECT_EQ(items.integer(2), 2);  // halves go to the even neighbour
  EXPECT_EQ(items.integer(3), 4);
  EXPECT_EQ(items.text(2), "2.5");
  // versionText joins major and minor with a dot and appends patch without one, so 2, 1 and 5
  // would read "2.15".
  EXPECT_EQ(versionText(), std::to_string(ZAMRU_VERSION_MAJOR) + "." + std::to_string(ZAMRU_VERSION_MINOR) +
                               std::to_string(ZAMRU_VERSION_PATCH));
}

TEST(SettingsFile, RoundTripIsByteForByte) {
  // Writes a few items, reads them back and writes again. The second file must equal the first, so
  // reading must keep each item's kind as well as its value.
  const auto dir = test::scratchDir("settings-roundtrip");
  SettingsItems items;
  items.setNumber(0, 2);
  items.setText(18, "2.15");
  items.setNumber(19, 1);
  items.setText(87, "/home/測量/ｶﾅ雛形①.xlsx");
  items.setText(101, "青木町");
  items.setNumber(130, 0.25);
  items.setNumber(199, -7);
  ASSERT_TRUE(writeSettingsFile(dir / "ZR.INI", items, nullptr));
  const std::string first = zamru::test::fileBytes(dir / "ZR.INI");

  // CP932, CR LF, exactly 200 lines; empty items are empty lines.
  EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 200);
  // Item 0 is 2 and items 1 to 3 are empty, so the file opens with "2" and three empty CR LF
  // lines, 9 bytes in all.
  EXPECT_EQ(first.substr(0, 9), "2\r\n\r\n\r\n\r\n");
  EXPECT_NE(first.find("\r\n\"\x90\xC2\x96\xD8\x92\xAC\"\r\n"), std::string::npos);  // "青木町" in CP932
  EXPECT_NE(first.find("\r\n0.25\r\n"), std::string::npos);

  SettingsItems back;
  ASSERT_TRUE(readSettingsFile(dir / "ZR.INI", back, nullptr));
  for (int i = 0; i < SettingsItems::kCount; ++i) EXPECT_EQ(back.get(i), items.get(i)) << "item " << i;
  ASSERT_TRUE(writeSettingsFile(dir / "ZR.INI", back, nullptr));
  EXPECT_EQ(zamru::test::fileBytes(dir / "ZR.INI"), first);
}

TEST(SettingsFile, ShortFileLoadsAndSaveWritesVersionAndBackup) {
  const auto dir = test::scratchDir("settings-short");
  // A 19-line file is accepted. Item 18 reads 0, and items from 19 on stay empty.
  zamru::test::writeBytes(dir / "ZR.INI", settingsLines(19, "0"));
  SettingsItems items;
  ASSERT_TRUE(readSettingsFile(dir / "ZR.INI", items, nullptr));
  EXPECT_EQ(items.number(18), 0);
  EXPECT_TRUE(items.isEmpty(19));
  items.setText(150, "残り");

  // Saving pads to all 200 lines, copies the file to ZR.bak and writes this build's version into
  // item 19 even though it held 0.
  ASSERT_TRUE(saveSettingsWithBackup(dir, items));
  const std::string saved = zamru::test::fileBytes(dir / "ZR.INI");
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 200);
  EXPECT_EQ(zamru::test::fileBytes(dir / "ZR.bak"), saved);
  double version = 0;
  ASSERT_TRUE(readInstalledVersion(dir, version, nullptr));
  EXPECT_EQ(version, versionValue(versionText()));
  // Nothing but the file itself and its backup is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

// Files that are refused: all items stay empty and the message names the file.
struct BadFileCase {
  const char* name;
  std::string content;  // empty: no file at all
  std::string messagePart;
};
void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class BadSettingsFile : public testing::TestWithParam<BadFileCase> {};

// Item 5 is set before reading, so the test shows that a refused read clears items already held.
TEST_P(BadSettingsFile, StartsEmptyWithAMessage) {
  const auto dir = test::scratchDir(std::string("settings-bad-") + GetParam().name);
  if (!GetParam().content.empty()) zamru::test::writeBytes(dir / "ZR.INI", GetParam().content);
  SettingsItems items;
  items.setNumber(5, 1);
  std::string error;
  EXPECT_FALSE(readSettingsFile(dir / "ZR.INI", items, &error));
  EXPECT_TRUE(items.isEmpty(5));
  EXPECT_NE(error.find((dir / "ZR.INI").string()), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().messagePart), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadSettingsFile,
    testing::Values(BadFileCase{"missing", "", "が見つかりません"},
                    BadFileCase{"overlong", settingsLines(201), "200個を超えています（201行目）"},
                    BadFileCase{"unclosed", "1\r\n\"abc\r\n", "2行目の引用符が閉じられていません"},
                    BadFileCase{"notcp932", "\"\x81\x39\"\r\n", "Shift-JIS"}),
    [](const auto& info) { return std::string(info.param.name); });

// A character with no CP932 form in item 88 makes the save fail before anything is replaced. The
// old 200 lines stay, no ZR.bak appears and the folder holds one file.
TEST(SettingsFile, UnencodableTextIsRefusedAndOldFileKept) {
  const auto dir = test::scratchDir("settings-unencodable");
  zamru::test::writeBytes(dir / "ZR.INI", settingsLines(200));
  SettingsItems items;
  items.setText(88, "𠮷野の雛形.xlsx");
  std::string error;
  EXPECT_FALSE(saveSettingsWithBackup(dir, items, &error));
  EXPECT_NE(error.find("項目88"), std::string::npos) << error;
  EXPECT_EQ(zamru::test::fileBytes(dir / "ZR.INI"), settingsLines(200));
  EXPECT_FALSE(fs::exists(dir / "ZR.bak"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// With no file present, the ZR.INI spelling is returned. Once ZR.ini exists, that spelling is
// returned instead.
TEST(SettingsFile, WindowsSpellingOfTheNameIsFound) {
  const auto dir = test::scratchDir("settings-case");
  EXPECT_EQ(settingsFilePath(dir), dir / "ZR.INI");
  zamru::test::writeBytes(dir / "ZR.ini", settingsLines(19));
  EXPECT_EQ(settingsFilePath(dir), dir / "ZR.ini");
}

struct VersionCase {
  std::string line19;
  int lines;  // -1: no settings file
  bool ok;
  double value;
};
void PrintTo(const VersionCase& c, std::ostream* os) {
  if (c.lines < 0) *os << "no settings file";
  else *os << "item 19 " << c.line19 << " in " << c.lines << " lines";
}

class InstalledVersion : public testing::TestWithParam<VersionCase> {};

// version starts at -1, so a success that never writes it fails the value check.
TEST_P(InstalledVersion, ReadsTheNineteenthItem) {
  const auto dir = test::scratchDir("settings-version");
  if (GetParam().lines >= 0) zamru::test::writeBytes(dir / "ZR.INI", settingsLines(GetParam().lines, GetParam().line19));
  double version = -1;
  std::string error;
  EXPECT_EQ(readInstalledVersion(dir, version, &error), GetParam().ok) << error;
  if (GetParam().ok) {
    EXPECT_DOUBLE_EQ(version, GetParam().value);
  }
}

// "3.01b" reads as 3.01 by its leading number. 18 and 0 lines lack item 19 and fail. 300 lines
// pass here, although readSettingsFile refuses more than 200.
INSTANTIATE_TEST_SUITE_P(Versions, InstalledVersion,
                         testing::Values(VersionCase{"\"2.15\"", 200, true, 2.15},
                                         VersionCase{"\"2.2\"", 19, true, 2.2},
                                         VersionCase{"0", 200, true, 0},
                                         VersionCase{"\"3.01b\"", 19, true, 3.01},
                                         VersionCase{"\"2.15\"", 300, true, 2.15},  // the rest is not read
                                         VersionCase{"", 18, false, 0},
                                         VersionCase{"", 0, false, 0},
                                         // A fresh installation: the version this build carries.
                                         VersionCase{"", -1, true, versionValue(versionText())}),
                         test::ByIndex());

// Compared as numbers: 10.0 is newer than 9.99, though as text "10.0" sorts first. 2.2 is newer
// than 2.15 because 2.2 > 2.15, and equal versions are not newer.
TEST(VersionCompare, NumericNotTextual) {
  EXPECT_TRUE(isNewerVersion(versionValue("2.2"), versionValue("2.15")));
  EXPECT_FALSE(isNewerVersion(versionValue("2.15"), versionValue("2.15")));
  EXPECT_FALSE(isNewerVersion(versionValue("2.1"), versionValue("2.15")));
  EXPECT_TRUE(isNewerVersion(versionValue("10.0"), versionValue("9.99")));
}
