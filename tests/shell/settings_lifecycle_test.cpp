// An unreadable "ZR.INI" is kept at shutdown; each one under a name of its own.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "shell/settings_lifecycle.h"
#include "support/file_bytes.h"
#include "support/paths.h"

namespace zamru::shell {
namespace {

namespace fs = std::filesystem;

// Three runs share one folder, and each writes a broken ZR.INI marked with its run number. Each
// run's startup notice must name the next free keep name, and the shutdown save must put the file
// aside under it. At the end every kept file still holds its own run's bytes, so no run overwrote
// an earlier copy.
TEST(SettingsLifecycle, EachUnreadableFileIsKeptUnderANameOfItsOwn) {
  const fs::path dir = test::scratchDir("settings-lifecycle-kept");
  const char* kept[] = {"ZR.INI.unreadable", "ZR.INI.unreadable.1", "ZR.INI.unreadable.2"};
  for (int run = 0; run < 3; ++run) {
    const std::string broken = "\"unterminated " + std::to_string(run) + "\r\n";
    std::ofstream(dir / "ZR.INI", std::ios::binary) << broken;
    SettingsItems items;
    const StartupSettings startup = readStartupSettings(dir, items);
    ASSERT_TRUE(startup.fileUnreadable);
    EXPECT_NE(startup.notice.find(std::string("「") + kept[run] + "」として残します"), std::string::npos)
        << startup.notice;
    std::string error;
    ASSERT_TRUE(saveShutdownSettings(dir, items, startup, &error)) << error;
  }
  for (int run = 0; run < 3; ++run)
    EXPECT_EQ(zamru::test::fileBytes(dir / kept[run]), "\"unterminated " + std::to_string(run) + "\r\n") << kept[run];
}

}  // namespace
}  // namespace zamru::shell
