// The five document tabs of Form1. Each tab: the document boxes (with the detail button of
// their family beside them), its options, then the clear button and "EXCEL" at the bottom.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/main_window.h"
#include "qtsupport/access_key.h"
#include "qtsupport/named_controls.h"
#include "shell/path_label.h"

namespace zamru::shell {

using qt::box;
using qt::button;
using qt::named;

namespace {

// Every detail button carries the same caption "詳細設定", so the object name passed in is the only
// thing that tells one from another and must match the member it is stored in.
QPushButton* detailButton(const QString& name) { return button(name, QStringLiteral("詳細設定")); }

// Only the shown tab's "EXCEL" answers Alt+E.
QPushButton* excelButton(const QString& name) { return button(name, qt::withAccessKey("EXCEL", 'E')); }

// addItems keeps the order given, so each entry's position equals the index written in front of it
// ("0:", "1:", "2:"); reordering the list would change what a stored index means.
QComboBox* combo(const QString& name, const QStringList& entries) {
  auto* c = named(new QComboBox, name);
  c->addItems(entries);
  return c;
}

// The bottom row every tab shares: clear button(s) on the left, "EXCEL" on the right.
QHBoxLayout* bottomRow(std::initializer_list<QPushButton*> left, QPushButton* excel) {
  // The left buttons keep the order they are passed in; the stretch pushes "EXCEL" to the right
  // edge, and its minimum width keeps it the widest button of the row.
  auto* row = new QHBoxLayout;
  for (QPushButton* b : left) row->addWidget(b);
  row->addStretch(1);
  excel->setMinimumWidth(120);
  row->addWidget(excel);
  return row;
}

// A tab page: a grid of boxes and buttons, stretch, then the bottom row.
QWidget* page(QGridLayout* grid, QHBoxLayout* bottom) {
  // Column 0 of the grid takes all spare width, so the document boxes stretch while the detail
  // buttons keep their size; the stretch between grid and bottom row keeps the buttons at the foot
  // of the tab however few rows the grid has.
  auto* w = new QWidget;
  auto* column = new QVBoxLayout(w);
  grid->setColumnStretch(0, 1);
  column->addLayout(grid);
  column->addStretch(1);
  column->addLayout(bottom);
  return w;
}

}  // namespace

// Only Chk1 and Chk5 get a detail button; Chk6 and Chk61 sit in rows 2 and 3 with column 1 left
// empty.
QWidget* MainWindow::buildCommonTab() {
  auto* grid = new QGridLayout;
  Chk1 = box("Chk1", "土地調査表");
  Cmd11 = detailButton("Cmd11");
  Chk5 = box("Chk5", "立会人名簿");
  Cmd12 = detailButton("Cmd12");
  Chk6 = box("Chk6", "建物の登記記録調査表");
  Chk61 = box("Chk61", "建物の登記記録調査表（一覧）");
  grid->addWidget(Chk1, 0, 0);
  grid->addWidget(Cmd11, 0, 1);
  grid->addWidget(Chk5, 1, 0);
  grid->addWidget(Cmd12, 1, 1);
  grid->addWidget(Chk6, 2, 0);
  grid->addWidget(Chk61, 3, 0);
  Command5 = button("Command5", "チェック解除");
  Cmd1 = excelButton("Cmd1");
  return page(grid, bottomRow({Command5}, Cmd1));
}

QWidget* MainWindow::buildMinistryTab() {
  static const char* const captions[9] = {
      "土地調査表（一覧）",
      "土地調書（A4・A3・他）",
      "境界立会確認書",
      "国交省２ (調査表・立会整理簿・承諾書・承諾書目次）",
      "立会人名簿",
      "所有者一覧表（名寄せ）",
      "土地調書一覧表（北陸地方整備局）",
      "土地の登記記録調査表（個人）",
      "土地調査表・一覧表（中部地方整備局）",
  };
  auto* grid = new QGridLayout;
  for (int i = 0; i < 9; ++i) {
    // Box i is named "Chk2k_" plus its index, e.g. "Chk2k_5" for the owner list, which is the form
    // tickedBoxesOf reports for ministry jobs.
    Chk2k[i] = box(QStringLiteral("Chk2k_%1").arg(i), QString::fromUtf8(captions[i]));
    grid->addWidget(Chk2k[i], i, 0);
  }
  // Cmb1 chooses the form of the land record, Cmb2 which table (8) produces.
  Cmb1 = combo("Cmb1", {QStringLiteral("0:一覧"), QStringLiteral("1:総括"), QStringLiteral("2:農地")});
  Cmb2 = combo("Cmb2", {QStringLiteral("0:ダム"), QStringLiteral("1:調査書"), QStringLiteral("2:総括")});
  // Each combo sits in the row of the box it qualifies: Cmb1 beside box 1 (row 1), Cmb2 beside box
  // 8 (row 8), and Cmd21 beside box 0 (row 0).
  grid->addWidget(Cmb1, 1, 1);
  grid->addWidget(Cmb2, 8, 1);
  Cmd21 = detailButton("Cmd21");
  grid->addWidget(Cmd21, 0, 1);
  Command9 = button("Command9", "チェック解除");
  Cmd2 = excelButton("Cmd2");
  return page(grid, bottomRow({Command9}, Cmd2));
}

QWidget* MainWindow::buildPrefectureTab() {
  auto* grid = new QGridLayout;
  chk2 = box("chk2", "土地調査表（一覧表）");
  Cmd31 = detailButton("Cmd31");
  Chk3 = box("Chk3", "土地登記簿転写簿");
  Cmd32 = detailButton("Cmd32");
  Chk4 = box("Chk4", "土地調書（A4・A3）");
  Cmd33 = detailButton("Cmd33");
  Chk8 = box("Chk8", "土地境界立会確認書");
  Cmd34 = detailButton("Cmd34");
  // Each pair becomes one grid row, with the row counter advanced after the detail button is
  // placed: chk2 in row 0, Chk3 in row 1, Chk4 in row 2, Chk8 in row 3.
  const std::pair<QCheckBox*, QPushButton*> rows[] = {{chk2, Cmd31}, {Chk3, Cmd32}, {Chk4, Cmd33}, {Chk8, Cmd34}};
  int r = 0;
  for (const auto& [check, detail] : rows) {
    grid->addWidget(check, r, 0);
    grid->addWidget(detail, r++, 1);
  }
  Command10 = button("Command10", "チェック解除");
  Cmd3 = excelButton("Cmd3");
  return page(grid, bottomRow({Command10}, Cmd3));
}

QWidget* MainWindow::buildOtherTab() {
  auto* grid = new QGridLayout;
  Chk7 = box("Chk7", "立会依頼書(フリーフォーマット) ");
  Command6 = button("Command6", "雛形選択");
  // Label8 holds the template of Chk7 (chosen by Command6) and Label7 that of Chk10 (chosen by
  // Command7); the numbers do not follow the order of the rows.
  Label8 = new PathLabel;
  Label8->setObjectName("Label8");
  Chk9 = box("Chk9", "境界確認同意書一覧表");
  Chk10 = box("Chk10", "境界立会確認書（フリーフォーマット) ");
  Command7 = button("Command7", "雛形選択");
  Label7 = new PathLabel;
  Label7->setObjectName("Label7");
  Chk11 = box("Chk11", "権利者確認調書一覧表");
  Chk12 = box("Chk12", "権利者調査表");
  Cmd41 = detailButton("Cmd41");
  Check2 = box("Check2", "旧書式");
  // The chosen template's path sits under its letter, as wide as the tab.
  grid->addWidget(Chk7, 0, 0);
  grid->addWidget(Command6, 0, 1);
  grid->addWidget(Label8, 1, 0, 1, 2);
  grid->addWidget(Chk9, 2, 0);
  grid->addWidget(Chk10, 3, 0);
  grid->addWidget(Command7, 3, 1);
  grid->addWidget(Label7, 4, 0, 1, 2);
  grid->addWidget(Chk11, 5, 0);
  // Cmd41 spans rows 5 and 6, so one detail button serves both Chk11 and Chk12.
  grid->addWidget(Cmd41, 5, 1, 2, 1);
  grid->addWidget(Chk12, 6, 0);
  grid->addWidget(Check2, 7, 0);

  auto* dateRow = new QHBoxLayout;
  auto* dateLabel = new QLabel(QStringLiteral("立会日"));
  TICMB = new QComboBox;
  TICMB->setObjectName("TICMB");
  TICMB->setMinimumWidth(160);
  dateLabel->setBuddy(TICMB);
  dateRow->addWidget(dateLabel);
  dateRow->addWidget(TICMB);
  dateRow->addStretch(1);
  // The witness-date row spans both columns at row 8, below Check2.
  grid->addLayout(dateRow, 8, 0, 1, 2);

  Command4 = button("Command4", "宛名");
  Command8 = button("Command8", "関係図");
  Command11 = button("Command11", "チェック解除");
  Cmd4 = excelButton("Cmd4");
  // The bottom row here carries three buttons on the left: the clear button first, then "宛名" and
  // "関係図".
  return page(grid, bottomRow({Command11, Command4, Command8}, Cmd4));
}

QWidget* MainWindow::buildCadastralTab() {
  static const char* const captions[13] = {
      "地籍調査票（現地調査用）", "地籍調査票（データ出力用）", "地籍簿", "一筆調査前名寄帳",
      "異動項目別地番一覧表", "地区別地目別集計表", "筆数変動一覧表", "実施地区面積別筆数表",
      "地籍調査結果閲覧確認書", "土地閲覧調書", "地目別筆数面積変動表等調書", "異動項目別筆数調書",
      "法14条調査",
  };
  // Two columns of documents, the options beside them.
  auto* documents = new QGridLayout;
  for (int i = 0; i < 13; ++i) {
    Chktsk[i] = box(QStringLiteral("Chktsk_%1").arg(i), QString::fromUtf8(captions[i]));
    // Row is i % 7 and column is i / 7, so boxes 0 to 6 fill the first column and boxes 7 to 12
    // the second; box 12 (法14条調査) lands at row 5, column 1.
    documents->addWidget(Chktsk[i], i % 7, i / 7);
  }
  auto* grid = new QGridLayout;
  grid->addLayout(documents, 0, 0);
  auto* options = new QGroupBox;
  auto* optionColumn = new QVBoxLayout(options);
  Check3 = box("Check3", "境界");
  Check4 = box("Check4", "入力順");
  ChkFDU = box("ChkFDU", "不動産番号");
  for (QCheckBox* b : {Check3, Check4, ChkFDU}) optionColumn->addWidget(b);
  Cmd51 = detailButton("Cmd51");
  optionColumn->addWidget(Cmd51);
  // The option group fills column 1 of the outer grid and is aligned to the top, so it does not
  // stretch down beside the two columns of documents.
  grid->addWidget(options, 0, 1, Qt::AlignTop);
  Command2 = button("Command2", "全選択");
  Command3 = button("Command3", "全解除");
  Cmnd5 = excelButton("Cmnd5");
  return page(grid, bottomRow({Command2, Command3}, Cmnd5));
}

}  // namespace zamru::shell
