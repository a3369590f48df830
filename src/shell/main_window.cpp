/*
 * Builds the main window's controls, menu, signal wiring and tab order, and handles closing. The
 * constructor's order matters: connectControls and setTabOrderFromLoadButton use widget pointers
 * that buildControls sets, and the status panels exist before host_ receives them. Button clicks
 * run through guarded, which turns a thrown exception into an error message. Dialog buttons look
 * up the dialog table that DocumentFamilies fills. closeEvent defers to a running job, stores the
 * settings and then asks the onShutdown hook before letting the window go.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <iterator>

#include "data/site.h"
#include "shell/check_value.h"
#include "qtsupport/access_key.h"
#include "qtsupport/named_controls.h"
#include "shell/document_notice.h"
#include "shell/path_label.h"
#include "shell/recent_sites.h"
#include "text/shared_messages.h"
#include "settings/settings_items.h"

namespace zamru::shell {

using qt::box;
using qt::button;
using qt::named;
using qt::withAccessKey;

namespace {

constexpr const char* kLoadCaption = "先ずこのボタンを押して入力データをセットします。";

}  // namespace

MainWindow::MainWindow(SettingsItems& items, Site& site, std::filesystem::path programFolder, WindowServices services,
                       QWidget* parent)
    : QMainWindow(parent),
      items_(items),
      site_(site),
      programFolder_(std::move(programFolder)),
      services_(std::move(services)),
      host_(this, services_.presenter, [this](const QString& file) { return handOverDocument(file); }),
      recent_(std::make_unique<RecentSites>(services_.userSettingsFile)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromLatin1(kMainWindowTitle));
  buildControls();
  buildMenu();
  connectControls();
  setTabOrderFromLoadButton();
  // Only after buildControls, which creates the three panels.
  host_.setPanels(SBar1Panels);
  // A workbook dropped anywhere on the window loads like one chosen with BOTAN1.
  setAcceptDrops(true);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls() {
  auto* central = new QWidget;
  auto* column = new QVBoxLayout(central);

  // Loading: the big button and the path of what was loaded.
  auto* top = new QGridLayout;
  // loadSite swaps this caption for the loaded one after a successful load.
  BOTAN1 = button("BOTAN1", withAccessKey(kLoadCaption, 'O'));
  BOTAN1->setMinimumHeight(40);
  top->addWidget(BOTAN1, 0, 0);
  // The input check reads the loaded workbook again, so it waits for a load.
  InputCheck = button("InputCheck", withAccessKey("入力チェック", 'C'));
  InputCheck->setMinimumHeight(40);
  // loadSite enables it once a workbook has loaded.
  InputCheck->setEnabled(false);
  InputCheck->setToolTip(QStringLiteral("読み込んだ入力ファイルの疑わしいセルを一覧にします（入力ファイルは変更しません）"));
  top->addWidget(InputCheck, 0, 2);
  auto* frame1 = named(new QGroupBox(QStringLiteral("infileの種別")), QStringLiteral("Frame1"));
  auto* frameRow = new QHBoxLayout(frame1);
  OptB1[0] = named(new QRadioButton(QStringLiteral("通常ﾃﾞｰﾀ")), QStringLiteral("OptB1_0"));
  OptB1[1] = named(new QRadioButton(QStringLiteral("Kobrel")), QStringLiteral("OptB1_1"));
  frameRow->addWidget(OptB1[0]);
  frameRow->addWidget(OptB1[1]);
  // Normal data is the default; saveConditions reads this button when it writes a condition file.
  OptB1[0]->setChecked(true);
  top->addWidget(frame1, 0, 1, 2, 1);
  // Stays on the no-input text until a load; showSiteInForce puts back the site in force after a
  // refused load.
  Label1 = named(new PathLabel(QString::fromUtf8(kNoInputLabel)), QStringLiteral("Label1"));
  // Selectable so the loaded path can be copied.
  Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
  top->addWidget(Label1, 1, 0);
  top->setColumnStretch(0, 1);
  column->addLayout(top);

  // The extraction filter and the condition files.
  auto* filterRow = new QHBoxLayout;
  Text1 = named(new QLineEdit, QStringLiteral("Text1"));
  Text1->setToolTip(QStringLiteral("カンマで区切って文字列を羅列（最大5個まで）"));
  Text1->setPlaceholderText(Text1->toolTip());
  // Wide enough for the hint text plus a small margin, so the placeholder is not cut off.
  Text1->setMinimumWidth(Text1->fontMetrics().horizontalAdvance(Text1->toolTip()) + 16);
  BOTAN6 = button("BOTAN6", withAccessKey("抽出実行", 'S'));
  // applyFilter and loadSite replace this with the site's own filter label.
  Label3 = named(new QLabel(QString::fromUtf8(Site::kFilterOffLabel)), QStringLiteral("Label3"));
  BOTAN4 = button("BOTAN4", QStringLiteral("詳細保存"));
  BOTAN5 = button("BOTAN5", QStringLiteral("詳細呼出"));
  filterRow->addWidget(Text1, 1);
  filterRow->addWidget(BOTAN6);
  filterRow->addWidget(Label3);
  filterRow->addSpacing(12);
  filterRow->addWidget(BOTAN4);
  filterRow->addWidget(BOTAN5);
  column->addLayout(filterRow);

  // Target municipality, CSV, system dialog and the end button.
  auto* toolRow = new QHBoxLayout;
  Label9 = named(new QLabel(QStringLiteral("対象市町村")), QStringLiteral("Label9"));
  Text2 = named(new QLineEdit, QStringLiteral("Text2"));
  Label9->setBuddy(Text2);
  BOTAN7 = button("BOTAN7", withAccessKey("CSV出力", 'V'));
  Command1 = button("Command1", QString());
  Command1->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
  Command1->setToolTip(QStringLiteral("System"));
  BOTAN3 = button("BOTAN3", withAccessKey("終　了", 'X'));
  toolRow->addWidget(Label9);
  toolRow->addWidget(Text2, 1);
  toolRow->addSpacing(12);
  toolRow->addWidget(BOTAN7);
  toolRow->addWidget(Command1);
  toolRow->addWidget(BOTAN3);
  column->addLayout(toolRow);

  // The five tabs are added in the order the user sees them; SSTab1 takes the spare height.
  SSTab1 = named(new QTabWidget, QStringLiteral("SSTab1"));
  SSTab1->addTab(buildCommonTab(), QStringLiteral("共通"));
  SSTab1->addTab(buildMinistryTab(), QStringLiteral("国交省"));
  SSTab1->addTab(buildPrefectureTab(), QStringLiteral("県"));
  SSTab1->addTab(buildOtherTab(), QStringLiteral("その他"));
  SSTab1->addTab(buildCadastralTab(), QStringLiteral("地籍"));
  column->addWidget(SSTab1, 1);

  Label2 = named(new QLabel, QStringLiteral("Label2"));
  Label2->setAlignment(Qt::AlignRight);
  column->addWidget(Label2);
  setCentralWidget(central);

  statusBar()->setObjectName(QStringLiteral("SBar1"));
  statusBar()->setSizeGripEnabled(false);
  // Panels share spare width 3:2:2, so the first gets three sevenths of it.
  const int stretch[3] = {3, 2, 2};
  for (int i = 0; i < 3; ++i) {
    // Panel 1 names the written workbook after a job: a long path gives way in the middle
    // instead of widening the window.
    SBar1Panels[i] = named(i == 0 ? new PathLabel : new QLabel, QStringLiteral("SBar1_%1").arg(i + 1));
    SBar1Panels[i]->setFrameShape(QFrame::Panel);
    SBar1Panels[i]->setFrameShadow(QFrame::Sunken);
    statusBar()->addWidget(SBar1Panels[i], stretch[i]);
  }
}

void MainWindow::connectControls() {
  // Every button's work goes through guarded, so an exception becomes a message box instead of
  // escaping the slot.
  auto onClick = [this](QPushButton* b, std::function<void()> work) {
    connect(b, &QPushButton::clicked, this, [this, work = std::move(work)] { guarded(work); });
  };
  onClick(BOTAN1, [this] { loadInputData(); });
  onClick(InputCheck, [this] { checkInputData(); });
  onClick(BOTAN6, [this] { applyFilter(); });
  // Enter in the extraction box runs the filter, as the button beside it does.
  connect(Text1, &QLineEdit::returnPressed, BOTAN6, &QPushButton::click);
  onClick(BOTAN4, [this] { saveConditions(); });
  onClick(BOTAN5, [this] { loadConditions(); });
  onClick(Command1, [this] { openSystemDialog(); });
  // Closing goes through close(), so closeEvent's checks for a running job and for shutdown apply.
  connect(BOTAN3, &QPushButton::clicked, this, &MainWindow::close);

  const std::pair<QPushButton*, WindowDialog> dialogButtons[] = {
      {Cmd11, WindowDialog::Dialog1}, {Cmd12, WindowDialog::Dialog5},     {Cmd21, WindowDialog::DialogK1},
      {Cmd31, WindowDialog::Dialog2}, {Cmd32, WindowDialog::Dialog3},     {Cmd33, WindowDialog::Dialog4},
      {Cmd34, WindowDialog::Dialog6}, {Cmd41, WindowDialog::Dialog7},     {Cmd51, WindowDialog::DialogT1},
      {Command4, WindowDialog::PSNDialog}, {Command8, WindowDialog::SZKDialog}, {BOTAN7, WindowDialog::DialogCSV},
  };
  // dialog is copied into the capture by name, since a structured binding could not be captured
  // before C++20.
  for (const auto& [b, dialog] : dialogButtons) onClick(b, [this, dialog = dialog] { openDialog(dialog); });
  onClick(Command6, [this] { chooseTemplate(87, QStringLiteral("立会依頼書雛形選択"), Label8); });
  onClick(Command7, [this] { chooseTemplate(88, QStringLiteral("立会確認書雛形選択"), Label7); });

  onClick(Cmd1, [this] { runOutput(OutputButton::Cmd1); });
  onClick(Cmd2, [this] { runOutput(OutputButton::Cmd2); });
  onClick(Cmd3, [this] { runOutput(OutputButton::Cmd3); });
  onClick(Cmd4, [this] { runOutput(OutputButton::Cmd4); });
  onClick(Cmnd5, [this] { runOutput(OutputButton::Cmnd5); });

  // The box list is copied into the slot, and each click sets every listed box to tick.
  auto clears = [this](QPushButton* clear, std::vector<QCheckBox*> boxes, bool tick) {
    connect(clear, &QPushButton::clicked, this, [boxes, tick] {
      for (QCheckBox* box : boxes) box->setChecked(tick);
    });
  };
  // Each clear button only unticks its own group; boxes of other groups keep their state.
  clears(Command5, {Chk1, Chk5, Chk6, Chk61}, false);
  clears(Command9, {Chk2k.begin(), Chk2k.end()}, false);
  clears(Command10, {chk2, Chk3, Chk4, Chk8}, false);
  clears(Command11, {Chk7, Chk9, Chk10, Chk11, Chk12}, false);
  // "全選択" leaves 法14条調査 (the last box) alone; "全解除" clears it too.
  clears(Command2, {Chktsk.begin(), Chktsk.end() - 1}, true);
  clears(Command3, {Chktsk.begin(), Chktsk.end()}, false);

  // 旧書式 is kept at once, not only at shutdown.
  connect(Check2, &QCheckBox::clicked, this, [this] { items_.setNumber(119, checkValue(Check2)); });
}

void MainWindow::guarded(const std::function<void()>& work) {
  try {
    // Only std::exception is caught; anything else passes on.
    work();
  } catch (const std::exception& e) {
    host_.message(MessageIcon::Error, std::string(text::kConfirmTitle),
                  std::string("処理を完了できませんでした。\n") + e.what());
  }
}

void MainWindow::openDialog(WindowDialog dialog) {
  const auto opener = dialogs_.find(dialog);
  // A missing entry and an empty function in the table both lead to the not-yet-available message.
  if (opener != dialogs_.end() && opener->second) {
    opener->second(this);
    return;
  }
  host_.message(MessageIcon::Information, std::string(text::kConfirmTitle),
                std::string("「") + dialogCaption(dialog) + "」は、この版ではまだ使えません。");
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Once shutdown has been agreed, a further close event is accepted without storing or asking
  // again.
  if (shuttingDown_) {
    event->accept();
    return;
  }
  if (jobRunning()) {
    // The job is stopped first (its working copy stays as it was); the window closes
    // with the normal shutdown as soon as the job has ended.
    closeAfterJob_ = true;
    host_.requestCancel();
    event->ignore();
    return;
  }
  // Settings are stored before the hook runs, so they are updated even when the hook keeps the
  // window open.
  storeIntoSettings();
  // With no hook set, the window closes directly.
  if (onShutdown && !onShutdown()) {
    event->ignore();
    return;
  }
  shuttingDown_ = true;
  event->accept();
}

// Every file dialog goes through the injected service, which receives this window as parent.
QString MainWindow::chooseFile(qt::FileDialogRequest request) { return services_.chooseFile(this, request); }

void MainWindow::buildMenu() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  file->setObjectName(QStringLiteral("FileMenu"));
  QAction* open = file->addAction(QStringLiteral("入力データを開く(&O)..."));
  open->setShortcut(QKeySequence::Open);
  connect(open, &QAction::triggered, this, [this] { guarded([this] { loadInputData(); }); });
  // refreshRecentMenu fills RecentMenu, so the menu must exist before the call below.
  RecentMenu = file->addMenu(QStringLiteral("最近使った現場(&R)"));
  RecentMenu->setObjectName(QStringLiteral("RecentMenu"));
  file->addSeparator();
  QAction* quit = file->addAction(QStringLiteral("終了(&X)"));
  connect(quit, &QAction::triggered, this, &MainWindow::close);
  // Filled at once, so the recent sites of earlier runs are listed before any load.
  refreshRecentMenu();
}

void MainWindow::setTabOrderFromLoadButton() {
  // Top to bottom, left to right, as the controls are read; the tabs follow.
  QWidget* const order[] = {BOTAN1, InputCheck, OptB1[0], OptB1[1], Text1, BOTAN6, BOTAN4, BOTAN5,
                            Text2,  BOTAN7,     Command1, BOTAN3,   SSTab1};
  // The 13 controls give 12 pairs, from BOTAN1 and InputCheck to BOTAN3 and SSTab1.
  for (size_t i = 0; i + 1 < std::size(order); ++i)
    setTabOrder(order[i], order[i + 1]);
  // Focus starts on the load button, the first step of any job.
  BOTAN1->setFocus();
}

}  // namespace zamru::shell
