/*
 * Covers the CP932 line-file helpers and writeFileAtomically. Written lines become CP932 bytes,
 * each followed by CR LF. Reading splits on any line end and also accepts UTF-8 that starts with a
 * byte order mark. Bad input fails with the file and line named, failed writes leave the old file
 * and no extra entry, and a replacement keeps the file's permission bits.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "support/file_bytes.h"
#include "support/paths.h"
#include "text/text_file.h"

using namespace zamru::text;
namespace fs = std::filesystem;

namespace {
// Counts every entry in dir, dot-named ones included, so a leftover temporary file changes the
// count.
size_t entries(const fs::path& dir) { return static_cast<size_t>(std::distance(fs::directory_iterator(dir), {})); }
}  // namespace

TEST(TextFile, LinesRoundTripInCp932WithCrLf) {
  const auto dir = zamru::test::scratchDir("text_file_round_trip");
  const std::vector<std::string> lines = {"地目", "宅地～田", "", "ｶﾅ,1-2"};
  writeCp932Lines(dir / "地目.txt", lines);
  // The empty third line still yields its own CR LF, and the last line also ends with CR LF.
  EXPECT_EQ(zamru::test::fileBytes(dir / "地目.txt"), "\x92\x6e\x96\xda\r\n\x91\xee\x92\x6e\x81\x60\x93\x63\r\n\r\n\xb6\xc5,1-2\r\n");
  EXPECT_EQ(readCp932Lines(dir / "地目.txt"), lines);
  EXPECT_EQ(entries(dir), 1u);  // no temporary file left behind
}

TEST(TextFile, ReadsEveryLineEndAndUtf8WithMark) {
  const auto dir = zamru::test::scratchDir("text_file_line_ends");
  zamru::test::writeBytes(dir / "a.txt", "one\r\ntwo\nthree\rfour");
  // CR LF, LF and a lone CR each end a line, and a final line without a line end is still
  // returned.
  EXPECT_EQ(readCp932Lines(dir / "a.txt"), (std::vector<std::string>{"one", "two", "three", "four"}));
  zamru::test::writeBytes(dir / "b.txt", "\xEF\xBB\xBF宅地\r\n山林\r\n");
  EXPECT_EQ(readCp932Lines(dir / "b.txt"), (std::vector<std::string>{"宅地", "山林"}));
}

TEST(TextFile, BadInputIsNamedAndNothingIsLost) {
  const auto dir = zamru::test::scratchDir("text_file_bad_input");
  // The third line carries bytes the reader rejects. The error must name the file and "3 行目", the
  // line number.
  zamru::test::writeBytes(dir / "bad.txt", "ok\r\nok\r\nx\x85\x40y\r\n");
  try {
    readCp932Lines(dir / "bad.txt");
    FAIL() << "invalid bytes were read";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("bad.txt"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("3 行目"), std::string::npos);
  }
  EXPECT_THROW(readCp932Lines(dir / "missing.txt"), FileError);

  zamru::test::writeBytes(dir / "keep.txt", "old");
  try {
    writeCp932Lines(dir / "keep.txt", {"fine", "𠮷野"});
    FAIL() << "an unmappable character was written";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("2 行目"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("𠮷"), std::string::npos);
  }
  EXPECT_EQ(zamru::test::fileBytes(dir / "keep.txt"), "old");
  EXPECT_THROW(writeFileAtomically(dir / "no-such-folder" / "x.txt", "x"), FileError);
  // Only bad.txt and keep.txt remain: none of the failed reads or writes left a file, temporary or
  // otherwise.
  EXPECT_EQ(entries(dir), 2u);
}

TEST(TextFile, ReplacingKeepsPermissions) {
  const auto dir = zamru::test::scratchDir("text_file_permissions");
  const auto file = dir / "x.csv";
  zamru::test::writeBytes(file, "old");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  writeFileAtomically(file, "new");
  EXPECT_EQ(zamru::test::fileBytes(file), "new");
  // Masked with perms::all, the mode after replacement must be exactly owner read and write, as
  // set before.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}
