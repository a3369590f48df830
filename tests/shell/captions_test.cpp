// The texts the user reads on Form1 and IdDialog, each on the control of its given name and
// in its place (tab, frame): a wrong character or a box on the wrong tab is printed into
// the office's manuals and answered by the support line.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "qtsupport/access_key.h"
#include "settings/settings_items.h"
#include "shell/path_label.h"
#include "shell/system_dialog.h"
#include "support/paths.h"
#include "window_fixture.h"

namespace zamru::shell {
namespace {

// Expected object name and caption of a main-window control, with the SSTab1 page it must sit on.
struct Control {
  const char* name;
  const char* caption;
  int tab;  // SSTab1 page, -1 = outside the tabs
};

// Trailing blanks of the two free-format captions are part of the given texts.
const Control kWindowControls[] = {
    {"BOTAN1", "先ずこのボタンを押して入力データをセットします。", -1},
    {"Label1", "入力データがセットされてません。", -1},
    {"OptB1_0", "通常ﾃﾞｰﾀ", -1},
    {"OptB1_1", "Kobrel", -1},
    {"BOTAN6", "抽出実行", -1},
    {"Label3", "抽出は適用されてません。", -1},
    {"BOTAN4", "詳細保存", -1},
    {"BOTAN5", "詳細呼出", -1},
    {"BOTAN7", "CSV出力", -1},
    {"Command1", "", -1},
    {"BOTAN3", "終　了", -1},
    {"Label9", "対象市町村", -1},
    {"Chk1", "土地調査表", 0},
    {"Chk5", "立会人名簿", 0},
    {"Chk6", "建物の登記記録調査表", 0},
    {"Chk61", "建物の登記記録調査表（一覧）", 0},
    {"Cmd1", "EXCEL", 0},
    {"Cmd11", "詳細設定", 0},
    {"Cmd12", "詳細設定", 0},
    {"Command5", "チェック解除", 0},
    {"Chk2k_0", "土地調査表（一覧）", 1},
    {"Chk2k_1", "土地調書（A4・A3・他）", 1},
    {"Chk2k_2", "境界立会確認書", 1},
    {"Chk2k_3", "国交省２ (調査表・立会整理簿・承諾書・承諾書目次）", 1},
    {"Chk2k_4", "立会人名簿", 1},
    {"Chk2k_5", "所有者一覧表（名寄せ）", 1},
    {"Chk2k_6", "土地調書一覧表（北陸地方整備局）", 1},
    {"Chk2k_7", "土地の登記記録調査表（個人）", 1},
    {"Chk2k_8", "土地調査表・一覧表（中部地方整備局）", 1},
    {"Cmd2", "EXCEL", 1},
    {"Cmd21", "詳細設定", 1},
    {"Command9", "チェック解除", 1},
    {"chk2", "土地調査表（一覧表）", 2},
    {"Chk3", "土地登記簿転写簿", 2},
    {"Chk4", "土地調書（A4・A3）", 2},
    {"Chk8", "土地境界立会確認書", 2},
    {"Cmd3", "EXCEL", 2},
    {"Cmd31", "詳細設定", 2},
    {"Cmd32", "詳細設定", 2},
    {"Cmd33", "詳細設定", 2},
    {"Cmd34", "詳細設定", 2},
    {"Command10", "チェック解除", 2},
    {"Chk7", "立会依頼書(フリーフォーマット) ", 3},
    {"Chk9", "境界確認同意書一覧表", 3},
    {"Chk10", "境界立会確認書（フリーフォーマット) ", 3},
    {"Chk11", "権利者確認調書一覧表", 3},
    {"Chk12", "権利者調査表", 3},
    {"Check2", "旧書式", 3},
    {"Cmd4", "EXCEL", 3},
    {"Cmd41", "詳細設定", 3},
    {"Command6", "雛形選択", 3},
    {"Command7", "雛形選択", 3},
    {"Label8", "雛形が選択されてません。", 3},
    {"Label7", "雛形が選択されてません。", 3},
    {"Command4", "宛名", 3},
    {"Command8", "関係図", 3},
    {"Command11", "チェック解除", 3},
    {"Chktsk_0", "地籍調査票（現地調査用）", 4},
    {"Chktsk_1", "地籍調査票（データ出力用）", 4},
    {"Chktsk_2", "地籍簿", 4},
    {"Chktsk_3", "一筆調査前名寄帳", 4},
    {"Chktsk_4", "異動項目別地番一覧表", 4},
    {"Chktsk_5", "地区別地目別集計表", 4},
    {"Chktsk_6", "筆数変動一覧表", 4},
    {"Chktsk_7", "実施地区面積別筆数表", 4},
    {"Chktsk_8", "地籍調査結果閲覧確認書", 4},
    {"Chktsk_9", "土地閲覧調書", 4},
    {"Chktsk_10", "地目別筆数面積変動表等調書", 4},
    {"Chktsk_11", "異動項目別筆数調書", 4},
    {"Chktsk_12", "法14条調査", 4},
    {"Check3", "境界", 4},
    {"Check4", "入力順", 4},
    {"ChkFDU", "不動産番号", 4},
    {"Cmnd5", "EXCEL", 4},
    {"Cmd51", "詳細設定", 4},
    {"Command2", "全選択", 4},
    {"Command3", "全解除", 4},
};

// Returns a caption comparable with the table: a button's text without its access key, a label's
// text as is. Other widgets get a marker that no expected caption uses.
QString captionOf(const QWidget* w) {
  // Buttons carry an access key after their caption ("EXCEL(&E)"); the caption is what is compared.
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return qt::withoutAccessKey(b->text());
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  return QStringLiteral("<no caption>");
}

// Index of the SSTab1 page whose widget contains w at any depth, or -1 when w lies outside every
// page, matching the table's -1.
int tabOf(const QTabWidget* tabs, const QWidget* w) {
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->widget(i)->isAncestorOf(w)) return i;
  return -1;
}

// The label whose buddy is the given control (labels that name a combo box).
QString buddyCaption(const QWidget* root, const QWidget* control) {
  // Returns the first matching label found. An empty result means no label names the control,
  // which is how an expected empty label is checked.
  for (const QLabel* l : root->findChildren<QLabel*>())
    if (l->buddy() == control) return l->text();
  return {};
}

// Item texts in order, so the comparison checks order and count too.
QStringList entries(const QComboBox* c) {
  QStringList list;
  for (int i = 0; i < c->count(); ++i) list << c->itemText(i);
  return list;
}

// Starts the main window from a scratch folder. Checks its object name, the Frame1 title and the
// five tab captions in order.
TEST(CaptionsTest, MainWindowControlsCarryTheirCaptionsOnTheirTabs) {
  test::WindowFixture fixture(test::scratchDir("shell-captions"), "zamru-test-captions");
  ASSERT_NE(fixture.start(), nullptr);
  MainWindow& w = fixture.window();
  EXPECT_EQ(w.objectName(), "Form1");
  EXPECT_EQ(w.findChild<QGroupBox*>("Frame1")->title(), "infileの種別");
  const QStringList tabs{"共通", "国交省", "県", "その他", "地籍"};
  ASSERT_EQ(w.SSTab1->count(), tabs.size());
  for (int i = 0; i < tabs.size(); ++i) EXPECT_EQ(w.SSTab1->tabText(i), tabs[i]) << i;

  for (const Control& c : kWindowControls) {
    SCOPED_TRACE(c.name);
    // Uses findChildren rather than findChild because exactly one match is required. A second
    // control with the same name fails the test instead of hiding behind the first.
    const auto matches = w.findChildren<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_EQ(matches.size(), 1);
    EXPECT_EQ(captionOf(matches[0]).toStdString(), c.caption);
    EXPECT_EQ(tabOf(w.SSTab1, matches[0]), c.tab);
  }

  struct Combo {
    const char* name;
    QStringList items;
    const char* label;
    int tab;
  };
  // TICMB opens empty and is named by a buddy label on tab 3. The two lists on tab 1 have no buddy
  // label.
  const Combo combos[] = {{"Cmb1", {"0:一覧", "1:総括", "2:農地"}, "", 1},
                          {"Cmb2", {"0:ダム", "1:調査書", "2:総括"}, "", 1},
                          {"TICMB", {}, "立会日", 3}};
  for (const Combo& c : combos) {
    SCOPED_TRACE(c.name);
    const auto* combo = w.findChild<QComboBox*>(QString::fromLatin1(c.name));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(entries(combo), c.items);
    EXPECT_EQ(buddyCaption(&w, combo), c.label);
    EXPECT_EQ(tabOf(w.SSTab1, combo), c.tab);
  }
  // Text2 is also named through its buddy label, and Text1 carries its hint as a tool tip.
  EXPECT_EQ(buddyCaption(&w, w.Text2), "対象市町村");
  EXPECT_EQ(w.Text1->toolTip(), "カンマで区切って文字列を羅列（最大5個まで）");
}

TEST(CaptionsTest, SystemDialogControlsCarryTheirCaptionsInTheirFrames) {
  SettingsItems items;
  // Built directly over empty items and default services, without the main window.
  SystemDialog dialog(items, "/opt/zamru", WindowServices{});
  EXPECT_EQ(dialog.objectName(), "IdDialog");
  EXPECT_EQ(dialog.windowTitle(), "System");

  struct InFrame {
    QWidget* control;
    const char* caption;
    const char* frame;  // "" = directly on the dialog
  };
  auto* note = dialog.findChild<QLabel*>("Label1");
  ASSERT_NE(note, nullptr);
  const InFrame controls[] = {
      {dialog.OptS[0], "入力した順", "調書の出力順"},
      {dialog.OptS[1], "字を含めて地番順でソート", "調書の出力順"},
      {dialog.OptS[2], "字は含めず地番順でソート", "調書の出力順"},
      {note, "※再度入力呼出、抽出実行により有効になります。", "調書の出力順"},
      {dialog.Chk1[0], "土地、建物登記記録調査表は農水様式で出力する。", "共通詳細"},
      {dialog.Chk1[1], "共有者の氏名と持分を段分けする。", "共通詳細"},
      {dialog.Chk1[2], "土地調書の合計を出力する。", "共通詳細"},
      {dialog.Chk1[3], "境界立会確認書の共有者は全員出力する。", "共通詳細"},
      {dialog.Check1, "残地面積（元番地積）は、差引計算で求める。", "共通詳細"},
      {dialog.Check2, "作成したEXCELを画面の最前面に表示させる。（XP以降）", ""},
      {dialog.OKButton, "OK", ""},
      {dialog.Command8, "新版確認", ""},
      {dialog.CommandHelp, "ヘルプ", ""},
  };
  for (const InFrame& c : controls) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(captionOf(c.control).toStdString(), c.caption);
    // Only the control's direct parent counts as its frame. A control placed on the dialog itself
    // yields the empty title.
    const auto* frame = qobject_cast<QGroupBox*>(c.control->parentWidget());
    EXPECT_EQ(frame ? frame->title().toStdString() : "", c.frame);
  }
  EXPECT_EQ(entries(dialog.Cmb1), QStringList({"0:なし", "1:甲１", "2:甲２", "3:甲３", "4:乙１", "5:乙２", "6:乙３"}));
  EXPECT_EQ(buddyCaption(&dialog, dialog.Cmb1), "地積の精度区分");
  // The precision list has no caption of its own, so its entries, its buddy label and its frame
  // are checked separately.
  const auto* cmbFrame = qobject_cast<QGroupBox*>(dialog.Cmb1->parentWidget());
  ASSERT_NE(cmbFrame, nullptr);
  EXPECT_EQ(cmbFrame->title(), "共通詳細");
}

// A path wider than its label keeps both ends in view: the file's name is what the user
// checks after a load or a template choice.
TEST(CaptionsTest, LongPathsShowTheirFileName) {
  test::WindowFixture fixture(test::scratchDir("shell-captions-paths"), "zamru-test-captions-paths");
  ASSERT_NE(fixture.start(), nullptr);
  MainWindow& w = fixture.window();
  // Page 3 is made current and the window is shown at 640 by 480, so the labels have real widths
  // to shorten against. Label1 sits outside the tabs, and Label7 and Label8 on page 3.
  w.SSTab1->setCurrentIndex(3);
  w.resize(640, 480);
  w.show();
  const QString path = QStringLiteral("/home/sokuryo/業務/令和6年度/八幡町地籍調査第3工区/境界立会/雛形と入力データ/八幡町_第3工区_立会依頼書_最終版_差し替え.xlsx");
  // Each of the three labels must be a PathLabel. shownText drops characters from the middle,
  // keeping the start and the file name, while text() still returns the whole path.
  for (QLabel* label : {w.Label1, w.Label7, w.Label8}) {
    SCOPED_TRACE(label->objectName().toStdString());
    auto* pathLabel = qobject_cast<PathLabel*>(label);
    ASSERT_NE(pathLabel, nullptr);
    label->setText(path);
    const QString shown = pathLabel->shownText();
    EXPECT_LT(shown.size(), path.size());
    EXPECT_TRUE(shown.startsWith("/home/")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("差し替え.xlsx")) << shown.toStdString();
    EXPECT_EQ(label->text(), path);
  }
  // A path that fits is shown unchanged.
  w.Label1->setText("/site/ZamruDAT.xlsx");
  EXPECT_EQ(qobject_cast<PathLabel*>(w.Label1)->shownText(), "/site/ZamruDAT.xlsx");
}

}  // namespace
}  // namespace zamru::shell
