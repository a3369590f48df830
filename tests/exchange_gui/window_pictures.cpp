// Renders the windows that the main window's pictures do not show — Kovur, ZamruUTIL,
// "ファイル処理", "土地調査表詳細設定", "立会名簿詳細設定", "詳細設定（国交省）", the four detail
// dialogs of the tab 県, "地籍詳細設定", "権利者調書詳細設定" and the owner dialogs — into PNG files for the
// README and the user guide, each with options a user would typically have chosen. Run by
// scripts/screenshot.sh.
#include <QApplication>
#include <QComboBox>
#include <QWidget>
#include <cstdio>
#include <filesystem>

#include "convert/form1.h"
#include "data/site.h"
#include "exchange/csv_dialog.h"
#include "exchange/exchange_options.h"
#include "qtsupport/dialog_parts.h"
#include "reports/cadastral/cadastral_dialog.h"
#include "reports/ministry/survey_lists_dialog.h"
#include "reports/owners/address_label_dialog.h"
#include "reports/owners/inheritance_chart_dialog.h"
#include "reports/prefecture/prefecture_dialog.h"
#include "reports/register/land_survey_dialog.h"
#include "reports/register/witness_dialog.h"
#include "reports/witness/rights_holders_dialog.h"
#include "settings/settings_items.h"
#include "update/form1.h"

namespace {

// The window is shown and events are processed before grab, so it is laid out and painted when
// rendered. QPixmap::save picks PNG from the file suffix. A failure is reported on stderr and
// returned rather than stopping the run, and the window is hidden again before the next one.
bool save(QWidget& window, const std::filesystem::path& file) {
  window.show();
  QApplication::processEvents();
  const bool ok = window.grab().save(QString::fromStdString(file.string()));
  if (!ok) std::fprintf(stderr, "cannot write %s\n", file.c_str());
  window.hide();
  return ok;
}

// Sets the same exchange items the dialog test uses, with the third and fourth tiers set to "なし".
zamru::SettingsItems exchangeItems() {
  namespace item = zamru::exchange::item;
  zamru::SettingsItems items;
  items.setText(item::kGap, "1");
  items.setText(item::kAlignment, "左詰");
  items.setNumber(item::kCoOwners, 1);
  items.setNumber(item::kRemoveWideSpace, 1);
  items.setText(item::kAreaSuffix, "㎡");
  const char* tiers[] = {"所有者", "地目+公簿面積", "なし", "なし"};
  for (int t = 0; t < 4; ++t) items.setText(item::kFirstTier + t, tiers[t]);
  return items;
}

// Item numbers are used as they stand; the values are sample entries for the picture.
zamru::SettingsItems landSurveyItems() {
  zamru::SettingsItems items;
  items.setText(37, "5");
  items.setText(39, "2024/10/1");
  items.setText(43, "株式会社　山田測量設計事務所　山田　太郎");
  items.setText(46, "前田　隆");
  items.setNumber(47, 1);
  items.setNumber(49, 2);
  items.setText(124, "土地調査表");
  return items;
}

zamru::SettingsItems ministryItems() {
  zamru::SettingsItems items;
  items.setText(4, "青葉地方法務局北見沢支局");
  items.setText(5, "北見沢市建設部用地課");
  items.setText(6, "北見沢市道南1号線改良工事");
  items.setText(7, "用地係長　山田　一郎");
  items.setText(8, "市道南1号線道路改良事業用地測量");
  items.setText(11, "建設部長　佐藤　正");
  items.setText(10, "1");
  items.setNumber(13, 0);
  return items;
}

// The tab 県 as the sample site's office fills it in.
zamru::SettingsItems prefectureItems() {
  zamru::SettingsItems items;
  items.setText(50, "道路改良費");
  items.setText(51, "市道南1号線道路改良事業");
  items.setText(52, "北見沢市南区上野地内");
  items.setText(53, "市道南1号線");
  items.setText(54, "1");
  items.setText(57, "令和6年度");
  items.setNumber(55, 1);
  items.setText(60, "2024/10/1");
  items.setText(61, "前田　隆");
  items.setText(75, "令和6年11月1日");
  items.setText(77, "北見沢市長　北見　太郎");
  items.setNumber(78, 1);
  items.setText(91, "北見沢市長　北見　太郎　様");
  items.setNumber(89, 1);
  items.setNumber(90, 1);
  return items;
}

// A few owners of a site, two of them deceased with an inheritance key, and two witness days.
zamru::Site ownersSite() {
  zamru::Site site;
  const char* persons[][3] = {{"佐藤　一郎", "所有権", ""},   {"鈴木　美智子", "所有権", ""}, {"高橋　勇", "所有権", ""},
                              {"田中　健二", "所有権", "S001"}, {"伊藤　博", "所有権", ""},     {"山田　久美子", "共有", "S002"},
                              {"株式会社青葉開発", "所有権", ""}, {"東原土地改良区", "地上権", ""}};
  for (const auto& p : persons) {
    ++site.personCount;
    site.persons(site.personCount, 1) = zamru::Cell::fromText(p[0]);
    site.persons(site.personCount, 10) = zamru::Cell::fromText(p[1]);
    site.persons(site.personCount, zamru::Site::kColInheritanceKey) = zamru::Cell::fromText(p[2]);
  }
  site.witnessDates = {"2024/10/15", "2024/10/16", "2024/10/22"};
  return site;
}

}  // namespace

// Exits with 2 on wrong usage, 1 if any picture failed to save, and 0 otherwise.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_pictures OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  bool ok = true;

  zamru::update::Form1 kovur(QStringLiteral("/opt/zamru"));
  // save comes before && ok, so every window is still rendered after an earlier failure; ok &&
  // save would skip the rest.
  ok = save(kovur, out / "kovur.png") && ok;

  zamru::convert::Form1 util(QStringLiteral("/opt/zamru"), zamru::convert::CategoryList{});
  ok = save(util, out / "zamru_util.png") && ok;

  // An empty site is enough for a picture, since no file button is pressed.
  const zamru::Site site;
  zamru::SettingsItems exchange = exchangeItems();
  zamru::exchange::DialogCsv csv(nullptr, site, exchange);
  ok = save(csv, out / "dialog_csv.png") && ok;

  zamru::SettingsItems survey = landSurveyItems();
  zamru::reports::Dialog1 dialog1(survey);
  ok = save(dialog1, out / "dialog1.png") && ok;

  zamru::SettingsItems witness;
  witness.setText(80, "立会人名簿");
  witness.setText(81, "2024/10/15");
  witness.setNumber(84, 1);
  // Dialog5 gets the witness dates and times as lists, in the order they should appear.
  zamru::KeyList dates, times;
  for (const char* d : {"2024/10/15", "2024/10/16", "2024/10/22"}) dates.push_back(d);
  for (const char* t : {"10:00:00", "10:30:00", "13:30:00", "9:30:00", "午前"}) times.push_back(t);
  zamru::reports::Dialog5 dialog5(witness, dates, times);
  ok = save(dialog5, out / "dialog5.png") && ok;

  zamru::SettingsItems ministry = ministryItems();
  zamru::reports::DialogK1 dialogK1(ministry);
  ok = save(dialogK1, out / "dialog_k1.png") && ok;

  // One items object serves all four dialogs, which show different parts of it.
  zamru::SettingsItems prefecture = prefectureItems();
  zamru::reports::Dialog2 dialog2(prefecture);
  ok = save(dialog2, out / "dialog2.png") && ok;
  zamru::reports::Dialog3 dialog3(prefecture);
  ok = save(dialog3, out / "dialog3.png") && ok;
  zamru::reports::Dialog4 dialog4(prefecture);
  ok = save(dialog4, out / "dialog4.png") && ok;
  zamru::reports::Dialog6 dialog6(prefecture);
  ok = save(dialog6, out / "dialog6.png") && ok;

  zamru::SettingsItems cadastral;
  cadastral.setNumber(150, 1);
  cadastral.setText(152, "12");
  cadastral.setText(160, "北見沢市長　北見　太郎");
  cadastral.setNumber(165, 1);
  zamru::reports::DialogT1 dialogT1(cadastral);
  ok = save(dialogT1, out / "dialog_t1.png") && ok;

  zamru::SettingsItems rights;
  rights.setText(92, "2024/10/1");
  rights.setText(93, "前田　隆");
  rights.setNumber(95, 1);
  rights.setText(127, "様式第3号");
  rights.setText(99, "北見沢市道路改良事業　第1工区");
  zamru::reports::Dialog7 dialog7(rights);
  ok = save(dialog7, out / "dialog7.png") && ok;
  const zamru::Site owners = ownersSite();
  zamru::SettingsItems ownerItems;
  ownerItems.setNumber(14, 1);
  zamru::reports::PSNDialog labels(owners, ownerItems);
  // Rows 0, 3 and 6 are selected so the picture shows a multi-row selection.
  for (int row : {0, 3, 6}) zamru::qt::selectGridRow(labels.SS1, row);
  labels.Cmb1->setCurrentIndex(0);
  ok = save(labels, out / "psn_dialog.png") && ok;
  // This is set after the labels picture was saved, so only the chart dialog is built with it.
  ownerItems.setText(86, "/home/office/雛形/相続関係説明図.xlsx");
  zamru::reports::SZKDialog chart(owners, ownerItems);
  zamru::qt::selectGridRow(chart.SS10, 0);
  ok = save(chart, out / "szk_dialog.png") && ok;
  // Returns 1 if any picture failed, otherwise 0.
  return ok ? 0 : 1;
}
