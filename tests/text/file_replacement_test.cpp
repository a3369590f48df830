// Files replaced whole, beside their target, never through a planted link; temporary files a
// killed run left behind are swept; files read whole are held to regular files of a limit.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "support/file_bytes.h"
#include "support/paths.h"
#include "text/file_lock.h"
#include "text/file_replacement.h"
#include "text/text_file.h"

using namespace zamru::text;
namespace fs = std::filesystem;

namespace {

// Lists one folder level by file name, sorted so that tests can compare it against a fixed vector
// whatever order directory_iterator yields. Dot-named entries such as temporary files are
// included, because directory_iterator skips only "." and "..".
std::vector<std::string> names(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Sets both the access and modification times of p back by `by` minutes, in whole seconds, so that
// a sweep sees the entry as that old. AT_SYMLINK_NOFOLLOW ages a symbolic link itself and leaves
// the file it points to alone. An ASSERT failure here returns only from this helper, not from the
// calling test.
void age(const fs::path& p, std::chrono::minutes by) {
  const auto when = std::chrono::system_clock::now() - by;
  const timespec times[2] = {{std::chrono::system_clock::to_time_t(when), 0},
                             {std::chrono::system_clock::to_time_t(when), 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << p;
}

}  // namespace

// Two replacements of one target must get distinct temporary paths, both in the target's own
// folder and both named so that IsTempName accepts them. The commit that runs last decides the
// content: "first" commits after "second", so the target holds "first whole". Afterwards only the
// target is left, so neither temporary file survives its commit.
TEST(FileReplacement, TwoWritersOfOneTargetNeverShareATemporaryFile) {
  const auto dir = zamru::test::scratchDir("replacement_two_writers");
  const auto target = dir / "ORGCOPY.xlsx";
  FileReplacement first(target), second(target);
  EXPECT_NE(first.tempPath(), second.tempPath());
  EXPECT_EQ(first.tempPath().parent_path(), dir);
  EXPECT_TRUE(IsTempName(first.tempPath().filename().string())) << first.tempPath();
  first.write("first whole");
  second.write("second whole");
  second.commit();
  first.commit();
  EXPECT_EQ(zamru::test::fileBytes(target), "first whole");
  EXPECT_EQ(names(dir), std::vector<std::string>{"ORGCOPY.xlsx"});
}

// The target's name is a symbolic link into another scratch folder. The replacement must put a
// regular file with the new bytes where the link was, and the linked file must keep its bytes.
TEST(FileReplacement, ALinkAtTheTargetIsReplacedNotWrittenThrough) {
  const auto dir = zamru::test::scratchDir("replacement_link_target");
  const auto outside = zamru::test::scratchDir("replacement_link_outside") / "victim.txt";
  zamru::test::writeBytes(outside, "outside");
  fs::create_symlink(outside, dir / "Export.csv");
  writeFileAtomically(dir / "Export.csv", "new");
  EXPECT_EQ(zamru::test::fileBytes(outside), "outside");
  EXPECT_FALSE(fs::is_symlink(dir / "Export.csv"));
  EXPECT_EQ(zamru::test::fileBytes(dir / "Export.csv"), "new");
}

// Two cases must leave the old bytes and no temporary entry: a FileReplacement destroyed without
// commit, and a writeFileAtomically onto a folder, which throws FileError. The listing afterwards
// must hold only the two entries the test made.
TEST(FileReplacement, UnfinishedOrFailedWritesLeaveTheTargetAndNoTemporaryFile) {
  const auto dir = zamru::test::scratchDir("replacement_unfinished");
  zamru::test::writeBytes(dir / "ZR.INI", "old");
  {
    // The scope ends without a commit, so the destructor alone has to take the half-written
    // temporary file away.
    FileReplacement abandoned(dir / "ZR.INI");
    abandoned.write("half");
  }
  fs::create_directory(dir / "folder");
  EXPECT_THROW(writeFileAtomically(dir / "folder", "x"), FileError);
  EXPECT_EQ(zamru::test::fileBytes(dir / "ZR.INI"), "old");
  EXPECT_EQ(names(dir), (std::vector<std::string>{"ZR.INI", "folder"}));
}

// commitAsNew returns false when the name already exists, and the existing file keeps its bytes.
// Under a free name it returns true and creates the file. In both cases the listing shows that no
// temporary file stays behind.
TEST(FileReplacement, ANewNameIsTakenOnlyWhileFree) {
  const auto dir = zamru::test::scratchDir("replacement_as_new");
  zamru::test::writeBytes(dir / "kept", "first");
  FileReplacement again(dir / "kept");
  again.write("second");
  EXPECT_FALSE(again.commitAsNew());
  FileReplacement fresh(dir / "kept.1");
  fresh.write("second");
  EXPECT_TRUE(fresh.commitAsNew());
  EXPECT_EQ(zamru::test::fileBytes(dir / "kept"), "first");
  EXPECT_EQ(zamru::test::fileBytes(dir / "kept.1"), "second");
  EXPECT_EQ(names(dir), (std::vector<std::string>{"kept", "kept.1"}));
}

// LinkAside returns a temp-named path that still holds the old bytes after the target has been
// replaced. For a name that does not exist, it returns an empty path.
TEST(FileReplacement, ALinkAsideKeepsTheOldFileWhenTheNewOneGoesIn) {
  const auto dir = zamru::test::scratchDir("replacement_aside");
  zamru::test::writeBytes(dir / "zamru", "old program");
  const fs::path aside = LinkAside(dir / "zamru");
  writeFileAtomically(dir / "zamru", "new program");
  EXPECT_EQ(zamru::test::fileBytes(aside), "old program");
  EXPECT_TRUE(IsTempName(aside.filename().string()));
  EXPECT_TRUE(LinkAside(dir / "missing").empty());
}

// What a run finds in the folder it writes to, and whether it sweeps it.
struct SweepCase {
  std::string name;
  std::string file;  // created in the folder; "{pid}" is this process's id
  // How far age() moves the entry's times back. The same name kept at 30 minutes and swept at 61
  // puts the threshold between the two.
  int minutesOld;
  // Whether the entry must be gone after a single writeFileAtomically into the same folder.
  bool removed;
  // What is made at the name: a regular file, a folder with one file inside, or a symbolic link to
  // a file outside the scratch folder.
  enum Kind { File, Folder, Link } kind = File;
};
// Lets gtest print only the case name in failure messages, instead of the struct's raw bytes.
void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class StaleTempFiles : public testing::TestWithParam<SweepCase> {};

// Makes one aged entry, then performs an unrelated atomic write in the same folder. The entry must
// be gone exactly when c.removed says so. The outside file must keep its bytes, so no sweep
// reaches through a link. The write itself must still succeed.
TEST_P(StaleTempFiles, OnlyOursOfAnotherRunUnchangedForAnHourGo) {
  const SweepCase& c = GetParam();
  const auto dir = zamru::test::scratchDir("stale_" + c.name);
  const auto outside = zamru::test::scratchDir("stale_outside_" + c.name) / "victim";
  zamru::test::writeBytes(outside, "outside");
  std::string file = c.file;
  // "{pid}" is five characters, hence the length 5. With pid 4321, the name becomes
  // ".ORGCOPY.xlsx.zamru-tmp-4321-a1B2c3D4e5", a name carrying this process's own id.
  if (const auto at = file.find("{pid}"); at != std::string::npos) file.replace(at, 5, std::to_string(::getpid()));
  const fs::path path = dir / file;
  if (c.kind == SweepCase::Folder) {
    fs::create_directory(path);
    zamru::test::writeBytes(path / "inner.pdf", "x");
  } else if (c.kind == SweepCase::Link) {
    fs::create_symlink(outside, path);
  } else {
    zamru::test::writeBytes(path, "left behind");
  }
  // Aging comes after inner.pdf is written. Creating that file changes the folder's modification
  // time, so the other order would leave the folder looking fresh.
  age(path, std::chrono::minutes(c.minutesOld));

  writeFileAtomically(dir / "Export.csv", "data");
  // symlink_status makes a link count as present in its own right. exists() on a followed status
  // would look at the outside file instead, which always exists.
  EXPECT_EQ(fs::exists(fs::symlink_status(path)), !c.removed);
  EXPECT_EQ(zamru::test::fileBytes(outside), "outside");
  EXPECT_EQ(zamru::test::fileBytes(dir / "Export.csv"), "data");
}

// Cases over name form, age and kind. The 30- and 61-minute copies of one name bracket the hour.
// This process's own name is kept even at 120 minutes. Two other name forms are swept at 90
// minutes, and a folder with our name goes with its contents. A link with our name, a plain
// "notes.tmp" and a three-character suffix all stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, StaleTempFiles,
    testing::Values(SweepCase{"oursOfADeadRun", ".ORGCOPY.xlsx.zamru-tmp-999999999-a1B2c3D4e5", 61, true},
                    SweepCase{"oursStillFresh", ".ORGCOPY.xlsx.zamru-tmp-999999999-a1B2c3D4e5", 30, false},
                    SweepCase{"thisProcessOwn", ".ORGCOPY.xlsx.zamru-tmp-{pid}-a1B2c3D4e5", 120, false},
                    SweepCase{"oldFixedName", "ORGCOPY.xlsx.zamru-tmp", 90, true},
                    SweepCase{"oldMkstempName", ".上野地区_S.SFC.tmp-Ab3xYz", 90, true},
                    SweepCase{"conversionFolder", ".x.pdf.zamru-tmp-999999999-a1B2c3D4e5", 90, true,
                              SweepCase::Folder},
                    SweepCase{"linkNamedLikeOurs", ".x.zamru-tmp-999999999-a1B2c3D4e5", 90, false,
                              SweepCase::Link},
                    SweepCase{"someoneElsesTmp", "notes.tmp", 90, false},
                    SweepCase{"shortSuffix", ".notes.tmp-abc", 90, false}),
    [](const auto& info) { return info.param.name; });

// make builds the path to read inside the case's scratch folder and returns it. says is a fragment
// the FileError message must contain.
struct ReadCase {
  std::string name;
  std::function<fs::path(const fs::path& dir)> make;
  std::string says;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class RegularFileRead : public testing::TestWithParam<ReadCase> {};

// Each case must throw FileError from readRegularFile with limit 1024. The message must quote the
// path between 「 and 」 and carry the case's fragment. Reaching FAIL means the read returned
// instead of refusing.
TEST_P(RegularFileRead, RefusesWhatIsNoBoundedRegularFile) {
  const auto dir = zamru::test::scratchDir("read_" + GetParam().name);
  const fs::path file = GetParam().make(dir);
  try {
    readRegularFile(file, 1024);
    FAIL() << "read " << file;
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("「" + file.string() + "」"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegularFileRead,
    testing::Values(ReadCase{"missing", [](const fs::path& d) { return d / "none.SFC"; }, "見つかりません"},
                    // Opening a pipe nobody writes to would wait for ever.
                    ReadCase{"namedPipe",
                             [](const fs::path& d) {
                               const auto p = d / "pipe.SFC";
                               ::mkfifo(p.c_str(), 0600);
                               return p;
                             },
                             "通常のファイルではありません"},
                    ReadCase{"endlessDevice", [](const fs::path&) { return fs::path("/dev/zero"); },
                             "通常のファイルではありません"},
                    ReadCase{"folder", [](const fs::path& d) { return d; }, "通常のファイルではありません"},
                    ReadCase{"overLimit",
                             [](const fs::path& d) {
                               // 1025 bytes is one over the limit. AFileAtTheLimitIsReadWhole
                               // reads exactly 1024, so the two cases together pin the bound as
                               // inclusive.
                               zamru::test::writeBytes(d / "big.SFC", std::string(1025, 'x'));
                               return d / "big.SFC";
                             },
                             "大きすぎます"}),
    [](const auto& info) { return info.param.name; });

TEST(RegularFileRead, AFileAtTheLimitIsReadWhole) {
  const auto dir = zamru::test::scratchDir("read_at_limit");
  zamru::test::writeBytes(dir / "x", std::string(1024, 'x'));
  EXPECT_EQ(readRegularFile(dir / "x", 1024), std::string(1024, 'x'));
}

// tryLock gives a non-null holder to the first caller and nullptr while that holder lives.
// Releasing it removes the file named by lockFileOf, so the lock can be taken again. A symbolic
// link planted at that name must make tryLock throw and leave the link's target untouched.
TEST(FileLock, OneHolderAtATimeAndNoLinkFollowed) {
  const auto dir = zamru::test::scratchDir("file_lock");
  const auto copy = dir / "ORGCOPY.xlsx";
  {
    const auto held = FileLock::tryLock(copy);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(FileLock::tryLock(copy), nullptr);
  }
  EXPECT_FALSE(fs::exists(FileLock::lockFileOf(copy)));
  // The holder here is a temporary, released at the end of the statement. That frees the lock
  // file's name for the link created below, since create_symlink would throw on an existing name.
  EXPECT_NE(FileLock::tryLock(copy), nullptr);

  const auto outside = zamru::test::scratchDir("file_lock_outside") / "victim";
  zamru::test::writeBytes(outside, "outside");
  fs::create_symlink(outside, FileLock::lockFileOf(copy));
  EXPECT_THROW(FileLock::tryLock(copy), FileError);
  EXPECT_EQ(zamru::test::fileBytes(outside), "outside");
}
