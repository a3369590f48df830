/*
 * Builds the System dialog over the shared settings items and keeps the items in step with its
 * controls. The constructor builds the controls, fills them from the items, and then connects the
 * signals. The sort order is written on each radio click, while the check boxes and the precision
 * combo are written only when OK is pressed. The other two buttons start the updater or open the
 * user guide through the injected services.
 */
#include "shell/system_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <system_error>

#include "reports/engine/pdf_copy.h"
#include "settings/settings_items.h"
#include "shell/check_value.h"
#include "text/shared_messages.h"

namespace zamru::shell {

namespace {

// Item of each Chk1 index.
constexpr std::array<int, 4> kChk1Items = {102, 1, 2, 3};

}  // namespace

SystemDialog::SystemDialog(SettingsItems& items, std::filesystem::path programFolder, WindowServices services,
                           QWidget* parent)
    : QDialog(parent), items_(items), programFolder_(std::move(programFolder)), services_(std::move(services)) {
  setObjectName(QStringLiteral("IdDialog"));
  setWindowTitle(QStringLiteral("System"));
  buildControls();
  fillFromItems();
  // The order is kept at the click, so closing through the frame keeps it too.
  connect(sortGroup_, &QButtonGroup::idClicked, this, [this](int index) { items_.setNumber(0, index); });
  // OK stores and then closes. Closing through the frame skips storeOnOk, so only the sort order,
  // already stored at its click, survives.
  connect(OKButton, &QPushButton::clicked, this, [this] {
    storeOnOk();
    accept();
  });
  connect(Command8, &QPushButton::clicked, this, &SystemDialog::startUpdater);
  connect(CommandHelp, &QPushButton::clicked, this, &SystemDialog::openUserGuide);
}

void SystemDialog::buildControls() {
  auto* column = new QVBoxLayout(this);

  auto* order = new QGroupBox(QStringLiteral("調書の出力順"));
  auto* orderColumn = new QVBoxLayout(order);
  // The button ids 0 to 2 equal the value stored in item 0, which the idClicked handler writes
  // directly.
  sortGroup_ = new QButtonGroup(this);
  const char* const sortCaptions[3] = {"入力した順", "字を含めて地番順でソート", "字は含めず地番順でソート"};
  for (int i = 0; i < 3; ++i) {
    OptS[i] = new QRadioButton(QString::fromUtf8(sortCaptions[i]));
    OptS[i]->setObjectName(QStringLiteral("OptS_%1").arg(i));
    sortGroup_->addButton(OptS[i], i);
    orderColumn->addWidget(OptS[i]);
  }
  auto* note = new QLabel(QStringLiteral("※再度入力呼出、抽出実行により有効になります。"));
  note->setObjectName(QStringLiteral("Label1"));
  orderColumn->addWidget(note);
  column->addWidget(order);

  auto* common = new QGroupBox(QStringLiteral("共通詳細"));
  auto* commonColumn = new QVBoxLayout(common);
  const char* const chk1Captions[4] = {
      "土地、建物登記記録調査表は農水様式で出力する。",
      "共有者の氏名と持分を段分けする。",
      "土地調書の合計を出力する。",
      "境界立会確認書の共有者は全員出力する。",
  };
  // Chk1[i] corresponds to kChk1Items[i]: index 0 is item 102 (the first caption) and indexes 1 to
  // 3 are items 1 to 3.
  for (int i = 0; i < 4; ++i) {
    Chk1[i] = new QCheckBox(QString::fromUtf8(chk1Captions[i]));
    Chk1[i]->setObjectName(QStringLiteral("Chk1_%1").arg(i));
  }
  // Shown in the order of their items: 1, 2, 3, then 102.
  for (int i : {1, 2, 3, 0}) commonColumn->addWidget(Chk1[i]);
  Check1 = new QCheckBox(QStringLiteral("残地面積（元番地積）は、差引計算で求める。"));
  Check1->setObjectName(QStringLiteral("Check1"));
  commonColumn->addWidget(Check1);
  auto* precisionRow = new QHBoxLayout;
  auto* precisionLabel = new QLabel(QStringLiteral("地積の精度区分"));
  Cmb1 = new QComboBox;
  Cmb1->setObjectName(QStringLiteral("Cmb1"));
  precisionLabel->setBuddy(Cmb1);
  precisionRow->addWidget(precisionLabel);
  precisionRow->addWidget(Cmb1);
  precisionRow->addStretch(1);
  commonColumn->addLayout(precisionRow);
  column->addWidget(common);

  Check2 = new QCheckBox(QStringLiteral("作成したEXCELを画面の最前面に表示させる。（XP以降）"));
  Check2->setObjectName(QStringLiteral("Check2"));
  column->addWidget(Check2);
  CheckPdf = new QCheckBox(QStringLiteral("PDFも出力する"));
  CheckPdf->setObjectName(QStringLiteral("CheckPdf"));
  CheckPdf->setToolTip(QStringLiteral("作成したEXCELのブックと同じフォルダに、同じ名前のPDFをLibreOfficeで作ります。"));
  column->addWidget(CheckPdf);

  auto* buttons = new QHBoxLayout;
  Command8 = new QPushButton(QStringLiteral("新版確認"));
  Command8->setObjectName(QStringLiteral("Command8"));
  CommandHelp = new QPushButton(QStringLiteral("ヘルプ"));
  CommandHelp->setObjectName(QStringLiteral("CommandHelp"));
  CommandHelp->setToolTip(QStringLiteral("利用者向けの説明書を開きます。"));
  OKButton = new QPushButton(QStringLiteral("OK"));
  OKButton->setObjectName(QStringLiteral("OKButton"));
  // As the default button, OK is pressed by Enter, which stores and closes.
  OKButton->setDefault(true);
  buttons->addWidget(Command8);
  buttons->addWidget(CommandHelp);
  buttons->addStretch(1);
  buttons->addWidget(OKButton);
  column->addLayout(buttons);
}

void SystemDialog::fillFromItems() {
  // Items 1 to 3 are read before item 102, through the same kChk1Items mapping that storeOnOk
  // uses.
  for (int i = 1; i <= 3; ++i) setCheckValue(Chk1[i], items_.integer(kChk1Items[i]));
  setCheckValue(Chk1[0], items_.integer(kChk1Items[0]));
  setCheckValue(Check1, items_.integer(110));
  // A file that never stored item 19 leaves the box as it is (unticked).
  if (!items_.isEmpty(19)) setCheckValue(Check2, items_.integer(19));
  setCheckValue(CheckPdf, items_.integer(reports::kPdfBesideItem));
  // Item 0 is read as a double and matched exactly. Any other value, a fraction included, leaves
  // all three radio buttons unchecked until a click.
  const double order = items_.number(0);
  if (order == 0 || order == 1 || order == 2) OptS[static_cast<size_t>(order)]->setChecked(true);
  // The number before the colon is the index, so choosing "4:乙１" stores 4 in item 130.
  Cmb1->addItems({QStringLiteral("0:なし"), QStringLiteral("1:甲１"), QStringLiteral("2:甲２"), QStringLiteral("3:甲３"),
                  QStringLiteral("4:乙１"), QStringLiteral("5:乙２"), QStringLiteral("6:乙３")});
  Cmb1->setCurrentIndex(items_.integer(130));
}

void SystemDialog::storeOnOk() {
  // Every control is written on OK, untouched ones included, so an item 19 that was empty is
  // stored as 0 from then on.
  for (int i = 1; i <= 3; ++i) items_.setNumber(kChk1Items[i], checkValue(Chk1[i]));
  items_.setNumber(kChk1Items[0], checkValue(Chk1[0]));
  items_.setNumber(110, checkValue(Check1));
  items_.setNumber(19, checkValue(Check2));
  items_.setNumber(reports::kPdfBesideItem, checkValue(CheckPdf));
  items_.setNumber(130, Cmb1->currentIndex());
}

void SystemDialog::startUpdater() {
  // Nothing is said when it cannot start: the click simply ends.
  services_.launch(QString::fromStdString((programFolder_ / kUpdaterProgram).string()));
}

void SystemDialog::openUserGuide() {
  // Unlike the updater, a guide that does not open is told: the user asked to read it.
  const std::filesystem::path guide = programFolder_ / kUserGuide;
  const QString file = QString::fromStdString(guide.string());
  std::error_code ec;
  QString problem;
  // A missing or non-regular file is reported as not found, asking the user to reinstall, before
  // any viewer is tried. An error from is_regular_file also counts as not found.
  if (!std::filesystem::is_regular_file(guide, ec))
    problem = QStringLiteral("説明書「%1」が見つかりません。プログラムフォルダを入れ直して下さい。").arg(file);
  else if (!services_.viewFile(file))
    problem = QStringLiteral("説明書「%1」を開けませんでした。テキストエディタなどで直接開いて下さい。").arg(file);
  // At most one problem is shown, through the injected presenter, with this dialog as its parent.
  if (!problem.isEmpty())
    services_.presenter(this, MessageIcon::Warning, QString::fromUtf8(text::kConfirmTitle.data(), text::kConfirmTitle.size()),
                        problem, MessageButtons::Ok);
}

}  // namespace zamru::shell
