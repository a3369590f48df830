// DialogCSV "ファイル処理": controls from the items, storing on change and on "終　了",
// Check3 following Check1, the tier lists and the checks made before any file dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "data/site.h"
#include "exchange/csv_dialog.h"
#include "exchange/exchange_options.h"
#include "settings/settings_items.h"
#include "support/paths.h"
#include "text/cp932.h"

namespace zamru::exchange {
namespace {

// These are the eleven tier choices in list order. The tests below pick entries by index into this
// order, and tiers 2 to 4 append "なし" as index 11.
const QStringList kTierItems = {QStringLiteral("所有者"),     QStringLiteral("地目"),
                                QStringLiteral("地目+現況地目"), QStringLiteral("地目+公簿面積"),
                                QStringLiteral("公簿面積"),     QStringLiteral("登記簿住所"),
                                QStringLiteral("不動産番号"),   QStringLiteral("マスク1"),
                                QStringLiteral("マスク2"),      QStringLiteral("マスク1+2"),
                                QStringLiteral("隣接地CD")};

// Both messages are compared verbatim with what the stub presenter received.
const char* const kNoData = "データがありません。入力呼出しを行なって下さい。";
const char* const kNoTiers = "１段～３段の属性項目が設定されてません。";

// On the box itself: a click beside a short caption, where the row is wider, hits nothing.
void clickBox(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

// Collects entries in list order, so the comparisons check order as well as content.
QStringList itemsOf(const QComboBox* combo) {
  QStringList out;
  for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
  return out;
}

// The dialog is given a stub file chooser and a stub presenter. Each call is recorded, and they
// answer with choice and Ok, so no real window blocks the test.
class DialogCsvTest : public ::testing::Test {
 protected:
  struct Shown {
    MessageIcon icon;
    QString title, text;
  };

  // The lambdas capture this, so a dialog must not outlive the fixture; each test holds the
  // returned pointer only within its own body. The dialog reads and writes the fixture's items and
  // reads its site.
  std::unique_ptr<DialogCsv> open() {
    auto chooser = [this](QWidget*, const qt::FileDialogRequest& r) {
      requests.push_back(r);
      // choice is read at call time, so a test sets it before clicking a file button.
      return choice;
    };
    auto presenter = [this](QWidget*, MessageIcon icon, const QString& title, const QString& text, MessageButtons) {
      shown.push_back({icon, title, text});
      return MessageAnswer::Ok;
    };
    return std::make_unique<DialogCsv>(nullptr, site, items, chooser, presenter);
  }

  // Fills one parcel with a district in column 5, lot number 101 in column 8 and an owner in
  // column 32; the CSV test looks for these in its output.
  void loadOneParcel() {
    site.landCount = 1;
    site.land(1, 5) = Cell::fromText("大字上野");
    site.land(1, 8) = Cell::fromText("101");
    site.land(1, 32) = Cell::fromText("佐藤　一郎");
  }

  // All four tiers are set so the tier check passes; the precondition cases then overwrite the
  // fourth.
  void setAllTiers() {
    for (int t = 0; t < 4; ++t) items.setText(item::kFirstTier + t, "地目");
  }

  SettingsItems items;
  Site site;
  QString choice;  // what the file dialog answers; empty = cancelled
  std::vector<qt::FileDialogRequest> requests;
  std::vector<Shown> shown;
};

// Every item is set away from its default. Check2 must come up unchecked, and Check3 both checked
// and enabled because co-owners are on.
TEST_F(DialogCsvTest, ControlsShowTheirItems) {
  items.setText(item::kGap, "1.5");
  items.setText(item::kAlignment, "中央");
  items.setNumber(item::kCoOwners, 1);
  items.setNumber(item::kRemoveWideSpace, 0);
  items.setNumber(item::kShares, 1);
  items.setText(item::kAreaSuffix, "㎡");
  items.setText(item::kFirstTier + 0, "所有者");
  items.setText(item::kFirstTier + 1, "地目+公簿面積");
  items.setText(item::kFirstTier + 2, "なし");
  items.setText(item::kFirstTier + 3, "隣接地CD");
  items.setNumber(item::kStripOazaWords, 1);
  const auto dialog = open();
  EXPECT_EQ(dialog->objectName(), "DialogCSV");
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ファイル処理"));
  EXPECT_TRUE(dialog->findChild<QCheckBox*>("Check1")->isChecked());
  EXPECT_FALSE(dialog->findChild<QCheckBox*>("Check2")->isChecked());
  EXPECT_TRUE(dialog->findChild<QCheckBox*>("Check3")->isChecked());
  EXPECT_TRUE(dialog->findChild<QCheckBox*>("Check3")->isEnabled());
  EXPECT_TRUE(dialog->findChild<QCheckBox*>("Check4")->isChecked());
  EXPECT_EQ(dialog->findChild<QLineEdit*>("Text1")->text(), "1.5");
  EXPECT_EQ(dialog->findChild<QLineEdit*>("Text2")->text(), QStringLiteral("㎡"));
  EXPECT_EQ(dialog->findChild<QComboBox*>("Combo1")->currentText(), QStringLiteral("中央"));
  const QString tiers[] = {QStringLiteral("所有者"), QStringLiteral("地目+公簿面積"), QStringLiteral("なし"),
                           QStringLiteral("隣接地CD")};
  for (int t = 0; t < 4; ++t)
    EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("Combo0_%1").arg(t))->currentText(), tiers[t]) << t;
}

// With nothing stored, Check1 is off and so Check3 is disabled, and each list shows no entry
// rather than its first item.
TEST_F(DialogCsvTest, FreshItemsLeaveCheck3DisabledAndTheListsUnchosen) {
  const auto dialog = open();
  EXPECT_FALSE(dialog->Check1->isChecked());
  EXPECT_FALSE(dialog->Check3->isEnabled());
  EXPECT_EQ(dialog->Combo1->currentText(), "");
  for (auto* combo : dialog->Combo0) EXPECT_EQ(combo->currentText(), "") << combo->objectName().toStdString();
}

// Captions include full-width spaces, so they are compared as exact text.
TEST_F(DialogCsvTest, CaptionsAndLists) {
  const auto dialog = open();
  const std::pair<const char*, const char*> captions[] = {
      {"Check1", "共有者を出力する。"},       {"Check2", "氏名の全角スペースを除去する。"},
      {"Check3", "共有者の持分を出力する。"}, {"Check4", "大字・字文字は省く"},
      {"Command1", "CSV出力"},                {"Command2", "SFC　地番→属性"},
      {"OKButton", "終　了"}};
  for (const auto& [name, caption] : captions) {
    auto* button = dialog->findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->text(), QString::fromUtf8(caption)) << name;
  }
  EXPECT_EQ(itemsOf(dialog->Combo1), (QStringList{QStringLiteral("左詰"), QStringLiteral("中央"), QStringLiteral("右詰")}));
  EXPECT_EQ(itemsOf(dialog->Combo0[0]), kTierItems);
  // Only tiers 2 to 4 offer "なし"; the first tier must always name an attribute.
  for (int t = 1; t < 4; ++t) EXPECT_EQ(itemsOf(dialog->Combo0[t]), kTierItems + QStringList{QStringLiteral("なし")}) << t;
}

// The wide-space item starts at 1, so clicking Check2 turns it off. Check1 is clicked before
// Check3 because Check3 only accepts clicks while Check1 is on.
TEST_F(DialogCsvTest, OkStoresEveryItemAndCloses) {
  items.setNumber(item::kRemoveWideSpace, 1);
  const auto dialog = open();
  dialog->show();
  clickBox(dialog->Check1);
  clickBox(dialog->Check2);
  clickBox(dialog->Check3);
  dialog->Text1->setText("2");
  dialog->Text2->setText(QStringLiteral("㎡"));
  dialog->Combo1->setCurrentIndex(2);
  // Indices 10, 9, 8 and 7 select 隣接地CD, マスク1+2, マスク2 and マスク1.
  for (int t = 0; t < 4; ++t) dialog->Combo0[t]->setCurrentIndex(10 - t);
  // Index 11 exists only in tiers 2 to 4; it replaces マスク1 with なし in the fourth tier.
  dialog->Combo0[3]->setCurrentIndex(11);
  QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(items.integer(item::kCoOwners), 1);
  EXPECT_EQ(items.integer(item::kRemoveWideSpace), 0);
  EXPECT_EQ(items.integer(item::kShares), 1);
  EXPECT_EQ(items.integer(item::kStripOazaWords), 0);
  EXPECT_EQ(items.text(item::kGap), "2");
  EXPECT_EQ(items.text(item::kAreaSuffix), "㎡");
  EXPECT_EQ(items.text(item::kAlignment), "右詰");
  EXPECT_EQ(items.text(item::kFirstTier + 0), "隣接地CD");
  EXPECT_EQ(items.text(item::kFirstTier + 1), "マスク1+2");
  EXPECT_EQ(items.text(item::kFirstTier + 2), "マスク2");
  EXPECT_EQ(items.text(item::kFirstTier + 3), "なし");
}

// Data and tiers are valid, so a file dialog would have opened if Return had reached a file
// button. Return triggers the OK path instead, which stores the gap.
TEST_F(DialogCsvTest, EnterInATextBoxClosesWithoutAFileOperation) {
  loadOneParcel();
  setAllTiers();
  const auto dialog = open();
  dialog->show();
  dialog->Text1->setText("3");
  QTest::keyClick(dialog->Text1, Qt::Key_Return);
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(items.text(item::kGap), "3");
}

// Each click is stored at once, with no OK press needed.
TEST_F(DialogCsvTest, EveryBoxStoresItsItemAtOnce) {
  const std::pair<const char*, int> boxes[] = {
      {"Check1", item::kCoOwners}, {"Check2", item::kRemoveWideSpace}, {"Check3", item::kShares}, {"Check4", item::kStripOazaWords}};
  const auto dialog = open();
  dialog->show();
  for (const auto& [name, index] : boxes) {
    clickBox(dialog->findChild<QCheckBox*>(name));
    EXPECT_EQ(items.integer(index), 1) << name;
  }
  // Backwards: Check3 takes clicks only while Check1 is on.
  for (auto it = std::rbegin(boxes); it != std::rend(boxes); ++it) {
    // Going backwards unchecks Check3 while Check1 is still on, then switches Check1 off last.
    clickBox(dialog->findChild<QCheckBox*>(it->first));
    EXPECT_EQ(items.integer(it->second), 0) << it->first;
  }
}

// Turning Check1 off disables Check3 but keeps its check. Calling setChecked from code enables
// Check3 again as well, so enabling follows Check1's state rather than only mouse clicks.
TEST_F(DialogCsvTest, Check3FollowsCheck1) {
  const auto dialog = open();
  dialog->show();
  clickBox(dialog->Check3);
  EXPECT_FALSE(dialog->Check3->isChecked()) << "a disabled box takes no click";
  clickBox(dialog->Check1);
  EXPECT_TRUE(dialog->Check3->isEnabled());
  clickBox(dialog->Check3);
  clickBox(dialog->Check1);
  EXPECT_FALSE(dialog->Check3->isEnabled());
  EXPECT_TRUE(dialog->Check3->isChecked()) << "switching co-owners off keeps the share choice";
  dialog->Check1->setChecked(true);  // e.g. by keyboard or a later load
  EXPECT_TRUE(dialog->Check3->isEnabled());
}

// What each button checks before it asks for a file, in the order of the checks.
struct Precondition {
  const char* name;
  // true loads the one parcel before the dialog opens.
  bool data;
  // false leaves the fourth tier empty, which the SFC button treats as a missing tier.
  bool tiers;
  const char* button;
  const char* message;     // expected box text; null = none
  // With choice left empty, every file dialog reached here is cancelled.
  const char* fileDialog;  // expected file dialog title; null = none asked
};
void PrintTo(const Precondition& c, std::ostream* os) { *os << c.name; }

// Inherits the fixture, so the parametrised cases get the same stubs and recorders.
class DialogCsvPrecondition : public DialogCsvTest, public ::testing::WithParamInterface<Precondition> {};

TEST_P(DialogCsvPrecondition, StopsBeforeTheFileDialog) {
  const Precondition& c = GetParam();
  if (c.data) loadOneParcel();
  setAllTiers();
  items.setText(item::kFirstTier + 3, c.tiers ? "なし" : "");
  const auto dialog = open();
  dialog->show();
  QTest::mouseClick(dialog->findChild<QPushButton*>(c.button), Qt::LeftButton);
  // Exactly one message box must appear: a warning titled 確認.
  if (c.message) {
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(shown[0].title, QStringLiteral("確認"));
    EXPECT_EQ(shown[0].text, QString::fromUtf8(c.message));
  } else {
    EXPECT_TRUE(shown.empty());
  }
  if (c.fileDialog) {
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, QString::fromUtf8(c.fileDialog));
    // A cancelled choice shows 異常終了 in the first status panel.
    EXPECT_EQ(dialog->statusPanels[0]->text(), QStringLiteral("異常終了")) << "a cancelled choice is a failure";
  } else {
    EXPECT_TRUE(requests.empty());
  }
  // In every case the dialog stays open.
  EXPECT_TRUE(dialog->isVisible());
}

// The cases fix the order of checks. Missing data is reported before a missing tier, and the CSV
// button ignores tiers, reaching its file dialog with the fourth tier empty.
INSTANTIATE_TEST_SUITE_P(
    Buttons, DialogCsvPrecondition,
    ::testing::Values(Precondition{"csv_without_data", false, true, "Command1", kNoData, nullptr},
                      Precondition{"csv_cancelled", true, false, "Command1", nullptr, "CSVファイルを出力"},
                      Precondition{"sfc_without_data", false, true, "Command2", kNoData, nullptr},
                      Precondition{"sfc_without_data_nor_tiers", false, false, "Command2", kNoData, nullptr},
                      Precondition{"sfc_with_an_empty_tier", true, false, "Command2", kNoTiers, nullptr},
                      Precondition{"sfc_cancelled", true, true, "Command2", nullptr, "SFCファイルを呼出"}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs a real CSV export with Check4 switched on. The save request proposes Export.csv in the site
// folder and uses the pipe-style filter text. The chooser answers with out.csv, and the file is
// read back in CP932.
TEST_F(DialogCsvTest, CsvRunUsesTheChoicesOnScreen) {
  loadOneParcel();
  site.siteFolder = test::scratchDir("dialog_csv");
  choice = QString::fromStdString((site.siteFolder / "out.csv").string());
  const auto dialog = open();
  dialog->show();
  clickBox(dialog->Check4);
  QTest::mouseClick(dialog->Command1, Qt::LeftButton);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, qt::FileDialogRequest::Kind::Save);
  EXPECT_EQ(requests[0].filter, QStringLiteral("CSVﾌｧｲﾙ(*.CSV)|*.CSV"));
  EXPECT_EQ(requests[0].directory, QString::fromStdString((site.siteFolder / "Export.csv").string()));
  std::ifstream in(site.siteFolder / "out.csv", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string text = text::decodeCp932(bytes.str()).text;
  // The row follows a CRLF, so at least one line comes before it. With Check4 on, 大字上野 is written
  // as 上野.
  EXPECT_NE(text.find("\r\n101,,,佐藤　一郎,,,,上野,"), std::string::npos) << text;
  EXPECT_EQ(dialog->statusPanels[0]->text(), QStringLiteral("CSVファイル出力完了"));
  // The second panel shows 1 with one parcel loaded.
  EXPECT_EQ(dialog->statusPanels[1]->text(), "1");
  EXPECT_TRUE(shown.empty());
}

}  // namespace
}  // namespace zamru::exchange
