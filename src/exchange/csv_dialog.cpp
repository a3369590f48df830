/*
 * Builds the modal "ファイル処理" dialog and runs its two file operations. Every control starts from its
 * settings item: four check boxes, two text boxes, an alignment combo and four tier combos, plus
 * three buttons and a two-panel status bar whose labels go to the QtHost. Each check box writes
 * its item back on every toggle. Text and combo values reach the settings only through
 * storeSettings, which each button runs before it acts. File dialogs and messages go through the
 * chooser and presenter passed in, so the CSV button can hand a chosen path to ExportCsv and the
 * SFC button can hand one to ConvertSfc.
 */
#include "exchange/csv_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

#include "data/site.h"
#include "exchange/csv_export.h"
#include "exchange/exchange_options.h"
#include "exchange/sfc_convert.h"
#include "qtsupport/qt_host.h"
#include "settings/settings_items.h"
#include "text/shared_messages.h"

namespace zamru::exchange {

namespace {

// QString::fromStdString reads the bytes as UTF-8, so settings texts must be stored in UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }

// The box is parented to the dialog, so Qt deletes it with the dialog; the object name matches the
// member name it is stored in.
QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption, bool on) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setObjectName(name);
  box->setChecked(on);
  return box;
}

}  // namespace

DialogCsv::DialogCsv(QWidget* parent, const Site& site, SettingsItems& settings, qt::FileChooser chooser,
                     qt::MessagePresenter presenter)
    : QDialog(parent),
      site_(site),
      settings_(settings),
      chooser_(std::move(chooser)),
      host_(this, std::move(presenter)) {
  setObjectName("DialogCSV");
  setWindowTitle(QStringLiteral("ファイル処理"));
  // An item counts as checked only when it holds exactly 1; any other value, such as 2 or -1,
  // leaves the box clear.
  const auto on = [&](int item) { return settings_.integer(item) == 1; };
  Check1 = checkBox(this, "Check1", "共有者を出力する。", on(item::kCoOwners));
  Check2 = checkBox(this, "Check2", "氏名の全角スペースを除去する。", on(item::kRemoveWideSpace));
  Check3 = checkBox(this, "Check3", "共有者の持分を出力する。", on(item::kShares));
  Check4 = checkBox(this, "Check4", "大字・字文字は省く", on(item::kStripOazaWords));
  // No signals are connected yet, so the setChecked calls above do not write the settings back;
  // this line sets Check3's initial state, and the connection made later keeps it in step.
  Check3->setEnabled(Check1->isChecked());

  Text1 = new QLineEdit(q(settings_.text(item::kGap)), this);
  Text1->setObjectName("Text1");
  Text2 = new QLineEdit(q(settings_.text(item::kAreaSuffix)), this);
  Text2->setObjectName("Text2");
  Combo1 = new QComboBox(this);
  Combo1->setObjectName("Combo1");
  for (const char* a : kAlignments) Combo1->addItem(QString::fromUtf8(a));
  // findText gives -1 for a stored text that is not in kAlignments, and index -1 leaves the combo
  // with no selection, so storeSettings then writes an empty alignment.
  Combo1->setCurrentIndex(Combo1->findText(q(settings_.text(item::kAlignment))));

  auto* tiers = new QGroupBox(QStringLiteral("属性詳細"), this);
  auto* tierGrid = new QGridLayout(tiers);
  const char* tierLabels[] = {"１段目：", "２段目：", "３段目：", "４段目："};
  for (int t = 0; t < 4; ++t) {
    auto* combo = Combo0[t] = new QComboBox(tiers);
    combo->setObjectName(QStringLiteral("Combo0_%1").arg(t));
    for (const char* choice : kTierChoices) combo->addItem(QString::fromUtf8(choice));
    // Only tiers 2 to 4 offer kNoTier, so the first tier always needs a real item.
    if (t > 0) combo->addItem(QString::fromUtf8(kNoTier));
    // Reads items kFirstTier+0 to +3 (114 to 117). An unknown text leaves the combo empty;
    // storeSettings then saves an empty tier, and ConvertSfc refuses to run while any tier is
    // empty.
    combo->setCurrentIndex(combo->findText(q(settings_.text(item::kFirstTier + t))));
    tierGrid->addWidget(new QLabel(QString::fromUtf8(tierLabels[t]), tiers), t, 0);
    tierGrid->addWidget(combo, t, 1);
  }

  Command1 = new QPushButton(QStringLiteral("CSV出力"), this);
  Command1->setObjectName("Command1");
  Command2 = new QPushButton(QStringLiteral("SFC　地番→属性"), this);
  Command2->setObjectName("Command2");
  OKButton = new QPushButton(QStringLiteral("終　了"), this);
  OKButton->setObjectName("OKButton");
  // Enter in a text box closes the dialog like "終　了" instead of starting a file operation.
  Command1->setAutoDefault(false);
  Command2->setAutoDefault(false);
  // OKButton is the only button left as a possible default, so Enter presses it.
  OKButton->setDefault(true);

  auto* statusBar = new QStatusBar(this);
  statusBar->setObjectName("StatusBar1");
  statusBar->setSizeGripEnabled(false);
  // Panel 1 the state text, panel 2 the record number; framed like the main window's.
  const int stretch[] = {3, 1};
  for (int i = 0; i < 2; ++i) {
    auto* panel = statusPanels[i] = new QLabel(statusBar);
    panel->setObjectName(QStringLiteral("StatusBar1_%1").arg(i + 1));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    // With stretches 3 and 1, the state text gets about three quarters of the bar's width.
    statusBar->addWidget(panel, stretch[i]);
  }
  // The host gets the two labels in panel order; the third entry is null.
  host_.setPanels({statusPanels[0], statusPanels[1], nullptr});

  auto* placement = new QGridLayout;
  placement->addWidget(new QLabel(QStringLiteral("地番との空き(㎜)"), this), 0, 0);
  placement->addWidget(Text1, 0, 1);
  placement->addWidget(new QLabel(QStringLiteral("配置方法"), this), 1, 0);
  placement->addWidget(Combo1, 1, 1);
  auto* suffix = new QHBoxLayout;
  suffix->addWidget(new QLabel(QStringLiteral("公簿面積に"), this));
  suffix->addWidget(Text2);
  suffix->addWidget(new QLabel(QStringLiteral("を付加する。"), this));
  auto* buttons = new QHBoxLayout;
  for (auto* b : {Command1, Command2, OKButton}) buttons->addWidget(b);

  auto* layout = new QVBoxLayout(this);
  for (auto* c : {Check1, Check2, Check3, Check4}) layout->addWidget(c);
  layout->addLayout(placement);
  layout->addLayout(suffix);
  layout->addWidget(tiers);
  layout->addLayout(buttons);
  layout->addWidget(statusBar);

  // Every change of a box counts, not only a click, so Check3 can never be left enabled
  // while co-owners are off, whoever changed Check1.
  const std::pair<QCheckBox*, int> stored[] = {{Check1, item::kCoOwners},
                                               {Check2, item::kRemoveWideSpace},
                                               {Check3, item::kShares},
                                               {Check4, item::kStripOazaWords}};
  // The init-capture copies the item number into each lambda, so the lambda keeps its own copy
  // after the loop variable is gone.
  for (const auto& [box, index] : stored)
    connect(box, &QCheckBox::toggled, this, [this, index = index](bool checked) { settings_.setNumber(index, checked ? 1 : 0); });
  // Unchecking Check1 only disables Check3 and leaves it checked, so kShares keeps its value for
  // the next time co-owners are turned on.
  connect(Check1, &QCheckBox::toggled, Check3, &QCheckBox::setEnabled);
  connect(Command1, &QPushButton::clicked, this, &DialogCsv::exportCsv);
  connect(Command2, &QPushButton::clicked, this, &DialogCsv::convertSfc);
  // The settings are stored before accept(), because the text boxes and combos have no change
  // handlers of their own.
  connect(OKButton, &QPushButton::clicked, this, [this] {
    storeSettings();
    accept();
  });
}

// The check boxes are already written on toggle and are written again here. The text boxes and
// combos are saved only by this method.
void DialogCsv::storeSettings() {
  settings_.setNumber(item::kCoOwners, Check1->isChecked() ? 1 : 0);
  settings_.setNumber(item::kRemoveWideSpace, Check2->isChecked() ? 1 : 0);
  settings_.setNumber(item::kShares, Check3->isChecked() ? 1 : 0);
  settings_.setNumber(item::kStripOazaWords, Check4->isChecked() ? 1 : 0);
  settings_.setText(item::kGap, Text1->text().toStdString());
  settings_.setText(item::kAreaSuffix, Text2->text().toStdString());
  settings_.setText(item::kAlignment, Combo1->currentText().toStdString());
  for (int t = 0; t < 4; ++t) settings_.setText(item::kFirstTier + t, Combo0[t]->currentText().toStdString());
}

// The data check comes before storeSettings, so without data nothing is stored and no file dialog
// opens.
void DialogCsv::exportCsv() {
  if (!site_.hasData()) {
    host_.message(MessageIcon::Warning, std::string(text::kConfirmTitle), std::string(text::kNoDataMessage));
    return;
  }
  // This runs before CsvOptionsFrom reads the settings, so edits not yet stored are still used by
  // this export.
  storeSettings();
  qt::FileDialogRequest request;
  request.kind = qt::FileDialogRequest::Kind::Save;
  request.title = QStringLiteral("CSVファイルを出力");
  request.filter = QStringLiteral("CSVﾌｧｲﾙ(*.CSV)|*.CSV");
  // The save dialog opens with "Export.csv" in the site's folder.
  request.directory = QString::fromStdString((site_.siteFolder / "Export.csv").string());
  const QString file = chooser_(this, request);
  // A cancelled dialog gives an empty path; the status panel shows "異常終了" and no message box
  // appears.
  if (file.isEmpty()) {
    host_.setStatus(1, "異常終了");
    return;
  }
  // The result is ignored because ExportCsv reports success and failure itself through host_.
  ExportCsv(site_, CsvOptionsFrom(settings_), file.toStdString(), host_);
}

void DialogCsv::convertSfc() {
  storeSettings();
  const SfcOptions options = SfcOptionsFrom(settings_);
  // The preconditions come before the file dialog; an empty path cannot pass them.
  const bool tiersSet = std::none_of(options.tiers.begin(), options.tiers.end(), [](const auto& t) { return t.empty(); });
  if (!site_.hasData() || !tiersSet) {
    // ConvertSfc checks the same two conditions first and returns after its own warning, so its
    // messages are kept in one place and the empty path is never opened.
    ConvertSfc(site_, options, {}, host_);
    return;
  }
  qt::FileDialogRequest request;
  request.title = QStringLiteral("SFCファイルを呼出");
  request.filter = QStringLiteral("SFCﾌｧｲﾙ(*.SFC)|*.SFC");
  const QString file = chooser_(this, request);
  // Cancelling here ends the same way as in exportCsv.
  if (file.isEmpty()) {
    host_.setStatus(1, "異常終了");
    return;
  }
  ConvertSfc(site_, options, file.toStdString(), host_);
}

void runDialogCsv(QWidget* parent, const Site& site, SettingsItems& settings) {
  DialogCsv dialog(parent, site, settings);
  dialog.exec();
}

}  // namespace zamru::exchange
