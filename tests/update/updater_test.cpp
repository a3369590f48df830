#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <tuple>

#include "fake_update_server.h"
#include "qtsupport/close_request.h"
#include "qtsupport/single_instance.h"
#include "settings/settings_file.h"
#include "support/paths.h"
#include "support/recording_host.h"
#include "update/form1.h"
#include "update/kovur_start.h"
#include "update/server_address.h"
#include "update/update_messages.h"
#include "update/updater.h"

using namespace zamru;
using namespace zamru::update;
using zamru::test::FakeUpdateServer;

Q_DECLARE_METATYPE(zamru::update::UpdateOutcome)

namespace {

const QStringList kSheets{QStringLiteral("18地籍歩掛.xlsx"), QStringLiteral("見積書式T1.xlsx"),
                          QStringLiteral("見積書式Y.xlsx")};
const QStringList kServerSheets{QStringLiteral("BEX.xlsx"), QStringLiteral("T1.xlsx"), QStringLiteral("Y.xlsx")};

QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// A program folder as installed: zamru (executable), the three sheets and ZR.INI.
QString makeProgramFolder(const char* name, const std::string& installedVersion) {
  const QString dir = QString::fromStdString(zamru::test::scratchDir(std::string("kovur-") + name).string());
  SettingsItems items;
  items.setText(18, installedVersion);
  items.setText(101, "青木町");
  writeSettingsFile((dir + "/ZR.INI").toStdString(), items, nullptr);
  writeBytes(dir + "/zamru", "old program");
  QFile::setPermissions(dir + "/zamru", QFile::permissions(dir + "/zamru") | QFile::ExeOwner | QFile::ExeGroup);
  for (const auto& sheet : kSheets) writeBytes(dir + "/" + sheet, "old " + sheet.toUtf8());
  return dir;
}

// The server of a newer version with all four files.
void publishNewVersion(FakeUpdateServer& server) {
  server.put("Ver.TXT", "2.2\r\n");
  server.put("Zamru", "new program");
  for (const auto& name : kServerSheets) server.put(name, "new " + name.toUtf8());
}

// A title no test zamru listens on, so that a real zamru of the developer is never closed.
QString quietTitle() { return QStringLiteral("Zamru2-kovur-test-%1").arg(QCoreApplication::applicationPid()); }

QStringList sorted(QStringList list) {
  list.sort();
  return list;
}
QStringList entries(const QString& dir) {
  return sorted(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}
// What an installed program folder holds.
const QStringList kInstalled = sorted(QStringList({"ZR.INI", "zamru"}) + kSheets);

}  // namespace

class UpdaterTest : public QObject {
  Q_OBJECT

  QString tempRoot_;

  UpdateOutcome run(const QString& folder, FakeUpdateServer& server, test::RecordingHost& host, bool sheets,
                    const QString& title = quietTitle()) {
    return Updater({folder, server.base(), title}, host).run(sheets);
  }

  void expectOldFiles(const QString& folder) {
    QCOMPARE(readBytes(folder + "/zamru"), QByteArray("old program"));
    for (const auto& sheet : kSheets) QCOMPARE(readBytes(folder + "/" + sheet), "old " + sheet.toUtf8());
  }

  void expectOnlyMessage(const test::RecordingHost& host, MessageIcon icon, const QString& title, const QString& text) {
    QVERIFY(!host.messages.empty());
    const auto& last = host.messages.back();
    QCOMPARE(int(last.icon), int(icon));
    QCOMPARE(QString::fromStdString(last.title), title);
    QCOMPARE(QString::fromStdString(last.text), text);
  }

 private slots:
  void initTestCase() {
    // Downloads go below the system temp folder; give this run its own to see it cleaned.
    tempRoot_ = QString::fromStdString(zamru::test::scratchDir("kovur-tmp").string());
    qputenv("TMPDIR", tempRoot_.toLocal8Bit());
    QCOMPARE(QDir::tempPath(), tempRoot_);
  }

  void cleanup() {
    // No download folder or temporary file outlives a run, whatever its outcome.
    QCOMPARE(entries(tempRoot_), QStringList());
  }

  void versionDecision_data() {
    QTest::addColumn<QByteArray>("installed");
    QTest::addColumn<QByteArray>("versionFile");  // empty: not on the server
    QTest::addColumn<bool>("consent");
    QTest::addColumn<UpdateOutcome>("outcome");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");
    const QString newer = QStringLiteral(
        "新しいバージョンがあります。(2.15→2.2)\nバージョンアップしますか？\n起動中のソフトウエアーは自動終了します。");
    QTest::newRow("numerically newer") << QByteArray("2.15") << QByteArray("2.2\r\n") << true
                                       << UpdateOutcome::Updated << int(MessageIcon::Warning) << kSucceeded;
    QTest::newRow("refused") << QByteArray("2.15") << QByteArray("2.2\r\n") << false << UpdateOutcome::Refused
                             << int(MessageIcon::Question) << newer;
    QTest::newRow("equal") << QByteArray("2.15") << QByteArray("2.15\r\n") << true << UpdateOutcome::NoNewVersion
                           << int(MessageIcon::Warning)
                           << QStringLiteral("現在、新しいバージョンはありません！(2.15=2.15)\n終了します。");
    QTest::newRow("server older") << QByteArray("2.2") << QByteArray("2.15") << true << UpdateOutcome::NoNewVersion
                                  << int(MessageIcon::Warning)
                                  << QStringLiteral("現在、新しいバージョンはありません！(2.2=2.15)\n終了します。");
    QTest::newRow("marked first line only") << QByteArray("2.15") << QByteArray("\xEF\xBB\xBF" "2.16 beta\r\n9.9\r\n")
                                            << false << UpdateOutcome::Refused << int(MessageIcon::Question)
                                            << QStringLiteral("新しいバージョンがあります。(2.15→2.16)\nバージョンアップしますか？\n起動中のソフトウエアーは自動終了します。");
  }

  void versionDecision() {
    QFETCH(QByteArray, installed);
    QFETCH(QByteArray, versionFile);
    QFETCH(bool, consent);
    QFETCH(UpdateOutcome, outcome);
    QFETCH(int, icon);
    QFETCH(QString, text);
    const QString folder = makeProgramFolder("decision", installed.toStdString());
    FakeUpdateServer server;
    publishNewVersion(server);
    if (versionFile.isEmpty())
      server.remove("Ver.TXT");
    else
      server.put("Ver.TXT", versionFile);
    test::RecordingHost host;
    host.answers.push_back(consent ? MessageAnswer::Yes : MessageAnswer::No);

    QCOMPARE(run(folder, server, host, false), outcome);
    expectOnlyMessage(host, MessageIcon(icon), kConfirmTitle, text);
    if (outcome == UpdateOutcome::Updated) {
      QCOMPARE(int(host.messages.front().buttons), int(MessageButtons::YesNo));
      QCOMPARE(readBytes(folder + "/zamru"), QByteArray("new program"));
    } else {
      QCOMPARE(host.messages.size(), size_t(1));
      expectOldFiles(folder);
      QCOMPARE(server.requested, QStringList{"Ver.TXT"});
    }
  }

  void replacement_data() {
    QTest::addColumn<bool>("sheets");
    QTest::newRow("program only") << false;
    QTest::newRow("program and sheets") << true;
  }

  void replacement() {
    QFETCH(bool, sheets);
    const QString folder = makeProgramFolder("replace", "2.15");
    const QByteArray settingsBefore = readBytes(folder + "/ZR.INI");
    FakeUpdateServer server;
    publishNewVersion(server);
    test::RecordingHost host;

    QCOMPARE(run(folder, server, host, sheets), UpdateOutcome::Updated);
    QCOMPARE(readBytes(folder + "/zamru"), QByteArray("new program"));
    QVERIFY(QFileInfo(folder + "/zamru").isExecutable());
    for (int i = 0; i < kSheets.size(); ++i)
      QCOMPARE(readBytes(folder + "/" + kSheets[i]),
               (sheets ? "new " + kServerSheets[i].toUtf8() : "old " + kSheets[i].toUtf8()));
    QCOMPARE(readBytes(folder + "/ZR.INI"), settingsBefore);
    const QStringList fetched = QStringList{"Ver.TXT", "Zamru"} + (sheets ? kServerSheets : QStringList());
    QCOMPARE(server.requested, fetched);
    QCOMPARE(entries(folder), kInstalled);
  }

  void brokenDownload_data() {
    QTest::addColumn<bool>("sheets");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qint64>("announced");  // -1 honest, -2 not on the server
    QTest::newRow("version file missing") << false << "Ver.TXT" << QByteArray() << qint64(-2);
    QTest::newRow("program missing") << false << "Zamru" << QByteArray() << qint64(-2);
    QTest::newRow("program empty") << false << "Zamru" << QByteArray() << qint64(-1);
    QTest::newRow("program cut short") << false << "Zamru" << QByteArray("new pro") << qint64(11);
    QTest::newRow("last sheet cut short") << true << "Y.xlsx" << QByteArray("new") << qint64(4000);
  }

  void brokenDownload() {
    QFETCH(bool, sheets);
    QFETCH(QString, file);
    QFETCH(QByteArray, body);
    QFETCH(qint64, announced);
    const QString folder = makeProgramFolder("broken", "2.15");
    FakeUpdateServer server;
    publishNewVersion(server);
    if (announced == -2)
      server.remove(file);
    else
      server.put(file, body, announced);
    test::RecordingHost host;

    QCOMPARE(run(folder, server, host, sheets), UpdateOutcome::Failed);
    expectOnlyMessage(host, MessageIcon::Error, kErrorTitle, kFailed);
    // Without the server's version nothing is offered.
    QCOMPARE(host.messages.size(), size_t(file == "Ver.TXT" ? 1 : 2));
    expectOldFiles(folder);
    QCOMPARE(entries(folder), kInstalled);
  }

  void unreadableSettingsStopBeforeAnyDownload() {
    const QString folder = makeProgramFolder("nosettings", "2.15");
    writeBytes(folder + "/ZR.INI", "0\r\n0\r\n");  // short of the version item
    FakeUpdateServer server;
    publishNewVersion(server);
    test::RecordingHost host;
    QCOMPARE(run(folder, server, host, true), UpdateOutcome::Failed);
    QCOMPARE(host.messages.size(), size_t(1));
    expectOnlyMessage(host, MessageIcon::Error, kErrorTitle, kFailed);
    QCOMPARE(server.requested, QStringList());
  }

  void programThatCannotBeReplacedReplacesNothing() {
    // A target that cannot be renamed over (here a folder in its place) stops the run
    // before any file is replaced, and the temporary copy is gone.
    const QString folder = makeProgramFolder("inuse", "2.15");
    QFile::remove(folder + "/zamru");
    QVERIFY(QDir(folder).mkpath("zamru/bin"));
    FakeUpdateServer server;
    publishNewVersion(server);
    test::RecordingHost host;
    QCOMPARE(run(folder, server, host, true), UpdateOutcome::Failed);
    expectOnlyMessage(host, MessageIcon::Error, kErrorTitle, kFailed);
    for (const auto& sheet : kSheets) QCOMPARE(readBytes(folder + "/" + sheet), "old " + sheet.toUtf8());
    QCOMPARE(entries(folder), kInstalled);
  }

  void runningZamruIsAskedToClose() {
    const QString title = quietTitle() + "-listening";
    int closed = 0;
    qt::CloseRequestServer zamru(title, [&] { return ++closed > 0; });
    QVERIFY2(zamru.listen(), qPrintable(zamru.errorString()));
    const QString folder = makeProgramFolder("close", "2.15");
    FakeUpdateServer server;
    publishNewVersion(server);
    test::RecordingHost host;
    QCOMPARE(run(folder, server, host, false, title), UpdateOutcome::Updated);
    QTRY_COMPARE(closed, 1);
  }

  void serverAddress_data() {
    QTest::addColumn<QByteArray>("file");  // "-": no file
    QTest::addColumn<QString>("base");     // empty: refused
    QTest::newRow("no file") << QByteArray("-") << kDefaultServerAddress;
    QTest::newRow("https") << QByteArray(" https://upd.example.jp/soft/Zamru/\r\n") << "https://upd.example.jp/soft/Zamru/";
    QTest::newRow("slash added") << QByteArray("http://10.0.0.5:8080/Zamru") << "http://10.0.0.5:8080/Zamru/";
    QTest::newRow("not http") << QByteArray("ftp://upd.example.jp/Zamru/") << QString();
    QTest::newRow("empty line") << QByteArray("\r\n") << QString();
  }

  void serverAddress() {
    QFETCH(QByteArray, file);
    QFETCH(QString, base);
    const QString folder = QString::fromStdString(zamru::test::scratchDir("kovur-address").string());
    if (file != "-") writeBytes(folder + "/" + kServerFileName, file);
    QUrl url;
    QString error;
    QCOMPARE(readServerAddress(folder, url, &error), !base.isEmpty());
    if (base.isEmpty())
      QVERIFY2(error.contains(kServerFileName), qPrintable(error));
    else
      QCOMPARE(url.toString(), base);
  }

  void formRunsOneCheckAndCloses() {
    const QString folder = makeProgramFolder("form", "2.15");
    FakeUpdateServer server;
    publishNewVersion(server);
    writeBytes(folder + "/" + kServerFileName, server.base().toString().toUtf8());
    Form1 form(folder);
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), kFormCaption);
    auto* command1 = form.findChild<QPushButton*>("Command1");
    auto* check1 = form.findChild<QCheckBox*>("Check1");
    auto* command3 = form.findChild<QPushButton*>("Command3");
    QVERIFY(command1 && check1 && command3);
    QCOMPARE(command1->text(), kCheckButton);
    QCOMPARE(check1->text(), kSheetsCheck);
    QCOMPARE(command3->text(), kCancelButton);

    QStringList shown;
    form.host().setPresenter([&](QWidget*, MessageIcon, const QString&, const QString& text, MessageButtons) {
      shown << text;
      return MessageAnswer::No;
    });
    form.show();
    check1->setChecked(true);
    command1->click();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].startsWith("新しいバージョンがあります。(2.15→2.2)"));
    QVERIFY(!form.isVisible());
    expectOldFiles(folder);
  }

  void formReportsAnUnusableServerAddressAsAFailure() {
    const QString folder = makeProgramFolder("form-address", "2.15");
    writeBytes(folder + "/" + kServerFileName, "ftp://upd.example.jp/Zamru/");
    Form1 form(folder);
    std::vector<std::tuple<int, QString, QString>> shown;
    form.host().setPresenter([&](QWidget*, MessageIcon icon, const QString& title, const QString& text, MessageButtons) {
      shown.emplace_back(int(icon), title, text);
      return MessageAnswer::Ok;
    });
    form.show();
    form.findChild<QPushButton*>("Command1")->click();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0], std::make_tuple(int(MessageIcon::Error), QStringLiteral("エラー"),
                                       QStringLiteral("エラーが発生しました。ご迷惑をおかけします。中止します。")));
    QVERIFY(!form.isVisible());
  }

  void secondInstanceIsRefused() {
    const QString name = QStringLiteral("kovur-test-%1").arg(QCoreApplication::applicationPid());
    qt::SingleInstanceGuard first(name), second(name);
    std::vector<std::tuple<int, QString, QString>> shown;
    const qt::MessagePresenter record = [&](QWidget*, MessageIcon icon, const QString& title, const QString& text,
                                            MessageButtons) {
      shown.emplace_back(int(icon), title, text);
      return MessageAnswer::Ok;
    };
    const auto running = startKovur(QStringLiteral("/nonexistent"), first, record);
    QVERIFY(running);
    QVERIFY(shown.empty());
    QVERIFY(!startKovur(QStringLiteral("/nonexistent"), second, record));
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0], std::make_tuple(int(MessageIcon::Error), QStringLiteral("二重起動"),
                                       QStringLiteral("このプログラムは既に起動されています。")));
  }

  void cancelClosesAtOnce() {
    Form1 form(QStringLiteral("/nonexistent"));
    form.show();
    form.findChild<QPushButton*>("Command3")->click();
    QVERIFY(!form.isVisible());
  }

  // Before zamru has ended once there is no settings file: the installed version is the
  // one this build carries, the one zamru would write there.
  void freshInstallationComparesItsOwnVersion() {
    const QString folder = makeProgramFolder("fresh", "0");
    QVERIFY(QFile::remove(folder + "/ZR.INI"));
    FakeUpdateServer server;
    publishNewVersion(server);
    server.put("Ver.TXT", "99.9\r\n");
    test::RecordingHost host;
    host.answers.push_back(MessageAnswer::No);
    QCOMPARE(run(folder, server, host, false), UpdateOutcome::Refused);
    expectOnlyMessage(host, MessageIcon::Question, kConfirmTitle,
                      newVersionQuestion(QString::fromStdString(versionText()), QStringLiteral("99.9")));
    QVERIFY(!QFile::exists(folder + "/ZR.INI"));
  }
};

QTEST_MAIN(UpdaterTest)
#include "updater_test.moc"
