// The input check button: waits for a load, lists the sample site's findings and copies a
// finding's place on a double click.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

#include "shell/input_check_dialog.h"
#include "support/paths.h"
#include "window_fixture.h"

namespace zamru::shell {
namespace {

namespace fs = std::filesystem;

TEST(InputCheckButton, ListsTheLoadedWorkbooksFindings) {
  if (!fs::exists(ZAMRU_SAMPLE_SITE)) GTEST_SKIP() << "sample site not built";
  const fs::path folder = test::scratchDir("shell-input-check");
  test::WindowFixture fixture(folder, QStringLiteral("zamru-test-input-check"));
  ASSERT_NE(fixture.start(), nullptr);
  MainWindow& w = fixture.window();
  EXPECT_FALSE(w.InputCheck->isEnabled());

  fs::create_directories(folder / "site");
  const fs::path sample = folder / "site" / "ZamruDAT.xlsx";
  fs::copy_file(ZAMRU_SAMPLE_SITE, sample, fs::copy_options::overwrite_existing);
  const auto before = fs::last_write_time(sample);
  fixture.fileChoices.push_back(QString::fromStdString(sample.string()));
  QTest::mouseClick(w.BOTAN1, Qt::LeftButton);
  ASSERT_TRUE(w.InputCheck->isEnabled());

  QTest::mouseClick(w.InputCheck, Qt::LeftButton);
  auto* dialog = w.findChild<InputCheckDialog*>();
  ASSERT_NE(dialog, nullptr);
  QTableWidget* list = dialog->list();
  ASSERT_GT(list->rowCount(), 0);  // the sample site carries a few faults on purpose
  EXPECT_EQ(list->item(0, 0)->text(), "エラー");
  EXPECT_TRUE(dialog->findChild<QLabel*>("Summary")->text().contains("ZamruDAT.xlsx"));

  // Sorting by row keeps numbers in numeric order.
  list->sortItems(2);
  for (int r = 1; r < list->rowCount(); ++r)
    EXPECT_LE(list->item(r - 1, 2)->data(Qt::DisplayRole).toInt(), list->item(r, 2)->data(Qt::DisplayRole).toInt());
  const int row = 0;
  const QString place = dialog->placeOf(row);
  EXPECT_TRUE(place.startsWith(list->item(row, 1)->text() + "!")) << place.toStdString();
  emit list->cellDoubleClicked(row, 0);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), place);
  EXPECT_EQ(fs::last_write_time(sample), before);  // the check only reads
  dialog->close();
}

}  // namespace
}  // namespace zamru::shell
