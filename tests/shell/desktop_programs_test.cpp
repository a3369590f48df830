// Whether the desktop has a program for a workbook or a folder, read from the
// freedesktop.org lists of a made-up desktop (XDG_* pointed at a scratch folder).
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

#include "qtsupport/desktop_programs.h"
#include "support/paths.h"

namespace zamru::qt {
namespace {

namespace fs = std::filesystem;

// One made-up desktop: the files to write under the scratch root, the path whose program is asked
// for, and the expected answer. name also names the test and its scratch folder.
struct ProgramsCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> files;  // under the desktop's folder: path, text
  const char* asked;                                       // under the same folder
  bool found;
};
// Lets gtest print a case by its name.
void PrintTo(const ProgramsCase& c, std::ostream* os) { *os << c.name; }

class DesktopProgramsTest : public ::testing::TestWithParam<ProgramsCase> {
 protected:
  // Each of the four XDG variables is saved before the case. qgetenv gives a null array for an
  // unset variable, so TearDown can unset it again instead of leaving it set but empty.
  void SetUp() override {
    for (const char* name : kVariables) saved.emplace_back(qgetenv(name));
  }
  void TearDown() override {
    for (size_t i = 0; i < std::size(kVariables); ++i)
      if (saved[i].isNull()) qunsetenv(kVariables[i]);
      else qputenv(kVariables[i], saved[i]);
  }
  // The variables that each case points at its scratch folders.
  static constexpr const char* kVariables[] = {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"};
  std::vector<QByteArray> saved;
};

constexpr const char* kSheet = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

TEST_P(DesktopProgramsTest, ReadsTheDesktopsLists) {
  std::string name = GetParam().name;
  const fs::path root = test::scratchDir("desktop-programs-" + name);
  // data and system serve as XDG_DATA_HOME and XDG_DATA_DIRS, config and sysconfig as the two
  // config variables, and work/site holds the files asked about.
  for (const char* dir : {"data/applications", "system/applications", "config", "sysconfig", "work/site"})
    fs::create_directories(root / dir);
  // The kinds of files themselves still come from the system's list.
  if (!fs::exists("/usr/share/mime/packages")) GTEST_SKIP() << "no shared-mime-info";
  // XDG_DATA_DIRS is replaced by the scratch system folder, so the system's MIME database is
  // linked into it to keep file kinds recognisable.
  fs::create_directory_symlink("/usr/share/mime", root / "system/mime");
  for (const auto& [path, text] : GetParam().files) std::ofstream(root / path) << text;
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString((root / "data").string()));
  qputenv("XDG_DATA_DIRS", QByteArray::fromStdString((root / "system").string()));
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((root / "config").string()));
  qputenv("XDG_CONFIG_DIRS", QByteArray::fromStdString((root / "sysconfig").string()));
  // Both files exist in every case, so each answer depends only on the lists written for it. A
  // program listed only for workbooks must not count for the PDF.
  std::ofstream(root / "work/site/ORGCOPY.xlsx") << "x";
  std::ofstream(root / "work/site/ORGCOPY.pdf") << "x";
  EXPECT_EQ(desktopHasProgramFor(QString::fromStdString((root / GetParam().asked).string())), GetParam().found);
}

// A desktop entry that lists the workbook type among its MIME types. The hidden variant adds
// Hidden=true, kDefaults names a default program for folders (inode/directory), and kAdded adds a
// workbook association in a mimeapps.list.
const std::string kCalc = std::string("[Desktop Entry]\nType=Application\nName=Calc\nExec=calc %U\nMimeType=text/csv;") +
                          kSheet + ";application/vnd.ms-excel;\n";
const std::string kHiddenCalc = kCalc + "Hidden=true\n";
const std::string kDefaults = "[Default Applications]\ninode/directory=files.desktop;\n";
const std::string kAdded = std::string("[Added Associations]\n") + kSheet + "=calc.desktop;\n";

INSTANTIATE_TEST_SUITE_P(
    Desktops, DesktopProgramsTest,
    ::testing::Values(
        ProgramsCase{"NoProgramsAtAll", {}, "work/site/ORGCOPY.xlsx", false},
        ProgramsCase{"NoProgramForAFolder", {}, "work/site", false},
        ProgramsCase{"ASystemProgramForWorkbooks", {{"system/applications/calc.desktop", kCalc.c_str()}},
                     "work/site/ORGCOPY.xlsx", true},
        ProgramsCase{"AUsersProgramForWorkbooks", {{"data/applications/calc.desktop", kCalc.c_str()}},
                     "work/site/ORGCOPY.xlsx", true},
        ProgramsCase{"AWorkbookProgramDoesNotOpenPdf", {{"system/applications/calc.desktop", kCalc.c_str()}},
                     "work/site/ORGCOPY.pdf", false},
        ProgramsCase{"AHiddenProgramDoesNotCount", {{"system/applications/calc.desktop", kHiddenCalc.c_str()}},
                     "work/site/ORGCOPY.xlsx", false},
        ProgramsCase{"ADefaultForFolders", {{"config/mimeapps.list", kDefaults.c_str()}}, "work/site", true},
        ProgramsCase{"AnAddedProgramForWorkbooks", {{"sysconfig/mimeapps.list", kAdded.c_str()}},
                     "work/site/ORGCOPY.xlsx", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zamru::qt
