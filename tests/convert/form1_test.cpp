// ZamruUTIL's window under QTest: captions and names, the file dialog it asks for, a
// conversion started from the button, a failure reported in a box, and the end button.
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <fstream>
#include <iterator>

#include "convert/convert_messages.h"
#include "convert/form1.h"
#include "convert/registry_conversion.h"
#include "convert/util_start.h"
#include "qtsupport/file_filter.h"
#include "qtsupport/single_instance.h"
#include "registry_folder.h"
#include "support/file_bytes.h"
#include "support/paths.h"

using namespace zamru;
using namespace zamru::convert;

namespace {

// One message box as the presenter saw it; buttons default to Ok for recorders that ignore them.
struct Shown {
  MessageIcon icon;
  QString title, text;
  MessageButtons buttons = MessageButtons::Ok;
};

}  // namespace

class Form1Test : public QObject {
  Q_OBJECT

  QString programFolder() const { return QString::fromStdString(test::programDir().string()); }

  // A window whose file dialog answers `answer` and whose boxes are recorded.
  std::unique_ptr<Form1> makeForm(QString answer, std::vector<qt::FileDialogRequest>& asked, std::vector<Shown>& shown,
                                  MessageAnswer reply = MessageAnswer::Ok) {
    // The window gets the program folder, the category list from its 地目.txt, and a dialog function
    // that records each request and returns `answer`; an empty answer acts as a cancel.
    auto form = std::make_unique<Form1>(
        programFolder(), CategoryList::load(test::programDir() / "地目.txt"),
        [answer, &asked](QWidget*, const qt::FileDialogRequest& r) {
          asked.push_back(r);
          return answer;
        });
    // Stands in for the real boxes: it returns Ok for an Ok-only box and `reply` for any other;
    // `shown` is captured by reference, and each test declares it before the form so that it
    // outlives the window.
    form->host().setPresenter([&shown, reply](QWidget*, MessageIcon icon, const QString& title, const QString& text,
                                              MessageButtons buttons) {
      shown.push_back({icon, title, text, buttons});
      return buttons == MessageButtons::Ok ? MessageAnswer::Ok : reply;
    });
    return form;
  }

 private slots:
  // The buttons and the label are found by their object names, so those names are part of what is
  // tested.
  void controlsKeepTheirNamesAndCaptions() {
    std::vector<qt::FileDialogRequest> asked;
    std::vector<Shown> shown;
    auto form = makeForm({}, asked, shown);
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->windowTitle(), QString::fromUtf8(kWindowTitle));
    QCOMPARE(form->findChild<QPushButton*>("BOTAN1")->text(), QStringLiteral("Kobrel→Zamruデータ変換"));
    QCOMPARE(form->findChild<QPushButton*>("BOTAN3")->text(), QStringLiteral("終　　了"));
    QVERIFY(form->findChild<QLabel*>("LBL1"));
  }

  void cancelledDialogDoesNothing() {
    std::vector<qt::FileDialogRequest> asked;
    std::vector<Shown> shown;
    auto form = makeForm({}, asked, shown);
    QTest::mouseClick(form->findChild<QPushButton*>("BOTAN1"), Qt::LeftButton);
    QCOMPARE(asked.size(), size_t(1));
    // The filter lists "|"-separated name and pattern pairs, and index 2 picks the Excel entry.
    QCOMPARE(asked[0].title, QStringLiteral("テキストファイルを開く"));
    QCOMPARE(asked[0].filter, QStringLiteral("すべてのファイル(*.*)|*.*|EXCELﾜｰｸｼｰﾄ(*.xls*)|*.xls*"));
    QCOMPARE(asked[0].filterIndex, 2);
    QVERIFY(shown.empty());
    QVERIFY(form->findChild<QLabel*>("LBL1")->text().isEmpty());
  }

  void convertsTheFolderOfTheChosenFile() {
    const auto dir = test::sampleRegistryFolder("window-convert", false);
    std::vector<qt::FileDialogRequest> asked;
    std::vector<Shown> shown;
    auto form = makeForm(QString::fromStdString((dir / "土地ＤＢ.xlsx").string()), asked, shown);
    QTest::mouseClick(form->findChild<QPushButton*>("BOTAN1"), Qt::LeftButton);
    // A successful conversion shows no box, only the label text.
    QVERIFY(shown.empty());
    QCOMPARE(form->findChild<QLabel*>("LBL1")->text(), QStringLiteral("データ変換完了"));
    QVERIFY(std::filesystem::exists(dir / kOutputName));
  }

  // The dialog's Excel filter shows the .xls and the .xlsx sources alike.
  void excelFilterShowsBothKinds() {
    const auto dir = test::sampleRegistryFolder("window-filter", false);
    std::ofstream(dir / "登記共有.xls") << "old kind";
    std::ofstream(dir / "メモ.txt") << "not a workbook";
    const qt::QtFileFilter filter = qt::translateFileFilter(QString::fromUtf8(kOpenFilter), 2);
    const QString selected = filter.selected;
    // Takes the text inside the last parentheses of the selected entry ("*.xls*" here) and splits
    // it into patterns, to match the folder the way the dialog would.
    const QStringList patterns = selected.mid(selected.lastIndexOf('(') + 1).chopped(1).split(' ');
    QStringList shown = QDir(QString::fromStdString(dir.string())).entryList(patterns, QDir::Files);
    shown.sort();
    QStringList wanted{"土地ＤＢ.xlsx", "所有ＤＢ.xlsx", "登記共有.xls", "登記共有.xlsx"};
    wanted.sort();
    QCOMPARE(shown, wanted);
  }

  // An input workbook from an earlier conversion is replaced only when the user says yes.
  void existingResultIsReplacedOnlyOnYes_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
  }

  void existingResultIsReplacedOnlyOnYes() {
    QFETCH(bool, yes);
    const auto dir = test::sampleRegistryFolder(yes ? "window-replace-yes" : "window-replace-no", false);
    // A result already in the folder, so the conversion must ask before writing over it.
    std::ofstream(dir / kOutputName) << "corrected by hand";
    std::vector<qt::FileDialogRequest> asked;
    std::vector<Shown> shown;
    auto form = makeForm(QString::fromStdString((dir / "土地ＤＢ.xlsx").string()), asked, shown,
                         yes ? MessageAnswer::Yes : MessageAnswer::No);
    QTest::mouseClick(form->findChild<QPushButton*>("BOTAN1"), Qt::LeftButton);
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].icon, MessageIcon::Question);
    QCOMPARE(shown[0].title, QStringLiteral("確認"));
    QCOMPARE(shown[0].buttons, MessageButtons::YesNo);
    // The question names the output file and puts the folder on a second line.
    QCOMPARE(shown[0].text, QStringLiteral("「ZamruDAT.xlsx」は既にあります。置き換えますか？\n") +
                                QString::fromStdString(dir.string()));
    if (yes) {
      QCOMPARE(form->findChild<QLabel*>("LBL1")->text(), QStringLiteral("データ変換完了"));
      // A newly written .xlsx is a ZIP archive, so it begins with "PK".
      QVERIFY(zamru::test::fileBytes(dir / kOutputName).starts_with("PK"));
    } else {
      QVERIFY(form->findChild<QLabel*>("LBL1")->text().isEmpty());
      QCOMPARE(zamru::test::fileBytes(dir / kOutputName), std::string("corrected by hand"));
      // On No, the folder holds only the three sources and the untouched result: nothing else was
      // written.
      QCOMPARE(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 4);
    }
  }

  void failureIsShownInAnErrorBox() {
    const auto dir = test::scratchDir("window-empty-folder");
    std::vector<qt::FileDialogRequest> asked;
    std::vector<Shown> shown;
    // The chosen 土地ＤＢ.xls does not exist in the empty folder, so reading fails.
    auto form = makeForm(QString::fromStdString((dir / "土地ＤＢ.xls").string()), asked, shown);
    QTest::mouseClick(form->findChild<QPushButton*>("BOTAN1"), Qt::LeftButton);
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].icon, MessageIcon::Error);
    QCOMPARE(shown[0].title, QStringLiteral("確認"));
    QVERIFY(shown[0].text.startsWith(QStringLiteral("読み込みできません。\n")));
    // After the error the convert button is enabled again.
    QVERIFY(form->findChild<QPushButton*>("BOTAN1")->isEnabled());
    QVERIFY(!std::filesystem::exists(dir / kOutputName));
  }

  void secondInstanceIsRefusedBeforeTheCategoryList() {
    // The process id makes the name unique to this test run.
    const QString name = QStringLiteral("zamru-util-test-%1").arg(QCoreApplication::applicationPid());
    qt::SingleInstanceGuard first(name), second(name);
    std::vector<Shown> shown;
    const qt::MessagePresenter record = [&shown](QWidget*, MessageIcon icon, const QString& title,
                                                 const QString& text, MessageButtons) {
      shown.push_back({icon, title, text});
      return MessageAnswer::Ok;
    };
    // The first start finds the category list in the program folder and shows nothing.
    const auto running = startUtil(programFolder(), first, record);
    QVERIFY(running);
    QVERIFY(shown.empty());
    // A folder without "地目.txt": the second start must not get as far as reading it.
    const QString empty = QString::fromStdString(test::scratchDir("util-second-instance").string());
    QVERIFY(!startUtil(empty, second, record));
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].icon, MessageIcon::Error);
    QCOMPARE(shown[0].title, QStringLiteral("二重起動"));
    QCOMPARE(shown[0].text, QStringLiteral("このプログラムは既に起動されています。"));
  }

  void endButtonClosesTheWindow() {
    std::vector<qt::FileDialogRequest> asked;
    std::vector<Shown> shown;
    auto form = makeForm({}, asked, shown);
    // The window is shown and exposed first, so that the visibility check after the click means
    // something.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::mouseClick(form->findChild<QPushButton*>("BOTAN3"), Qt::LeftButton);
    QVERIFY(!form->isVisible());
  }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
