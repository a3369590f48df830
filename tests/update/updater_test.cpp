/*
 * Drives the updater end to end against FakeUpdateServer instances on loopback. Each test builds a
 * program folder as installed, publishes a newer version with a hash list in sha256sum's format,
 * and runs Updater with a RecordingHost that records message boxes and supplies queued answers. It
 * then checks the outcome, the messages, the paths the server was asked for, and every file in the
 * folder. Data-driven rows inject server faults through ServerFault functions and expect a failure
 * naming file and cause, with every old file intact. Other tests cover the hash-list parser, the
 * server address file, the Form1 window, the single-instance guard and asking a running zamru to
 * close.
 */
#include <zip.h>

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <tuple>

#include "fake_update_server.h"
#include "qtsupport/close_request.h"
#include "qtsupport/single_instance.h"
#include "settings/settings_file.h"
#include "support/paths.h"
#include "support/recording_host.h"
#include "update/form1.h"
#include "update/kovur_start.h"
#include "update/published_hashes.h"
#include "update/server_address.h"
#include "update/update_messages.h"
#include "update/updater.h"

using namespace zamru;
using namespace zamru::update;
using zamru::test::FakeUpdateServer;

// Registers these types with Qt's metatype system so that they can serve as QTest data columns and
// be read back with QFETCH.
Q_DECLARE_METATYPE(zamru::update::UpdateOutcome)
// What a broken or hostile server does to the published files.
using ServerFault = std::function<void(zamru::test::FakeUpdateServer&)>;
Q_DECLARE_METATYPE(ServerFault)

namespace {

// Installed sheet names, paired by index with the server names below: replacement compares
// kSheets[i] with the body of kServerSheets[i].
const QStringList kSheets{QStringLiteral("18地籍歩掛.xlsx"), QStringLiteral("見積書式T1.xlsx"),
                          QStringLiteral("見積書式Y.xlsx")};
const QStringList kServerSheets{QStringLiteral("BEX.xlsx"), QStringLiteral("T1.xlsx"), QStringLiteral("Y.xlsx")};

// Returns "<missing>" when the file cannot be opened, so a missing file never compares equal to an
// expected empty body.
QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// QVERIFY in a void helper returns only from the helper when it fails.
void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// A program for this computer: the running program's ELF header, then `text`.
QByteArray program(const QByteArray& text) {
  // The first 64 bytes of the running executable cover a 64-bit ELF header. The result thus looks
  // built for this machine, with `text` after the header. Returns empty if the executable cannot
  // be opened.
  QFile self(QStringLiteral("/proc/self/exe"));
  if (!self.open(QIODevice::ReadOnly)) return {};
  return self.read(64) + text;
}

// A zip package with "[Content_Types].xml", as every workbook is, holding `text`.
QByteArray workbook(const QByteArray& text) {
  const QString path = QString::fromStdString(zamru::test::scratchDir("kovur-workbook").string()) + "/w.xlsx";
  // Builds the zip at a fixed scratch path, truncating any earlier one, then returns its bytes.
  // The buffers are added with freep 0, so libzip does not take them over and they must live until
  // zip_close. kTypes is static, and text outlives the call.
  zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  // sizeof minus one leaves out the terminating NUL.
  static const char kTypes[] = "<Types/>";
  zip_file_add(zip, "[Content_Types].xml", zip_source_buffer(zip, kTypes, sizeof kTypes - 1, 0), 0);
  zip_file_add(zip, "xl/text.txt", zip_source_buffer(zip, text.constData(), static_cast<zip_uint64_t>(text.size()), 0),
               0);
  zip_close(zip);
  return readBytes(path);
}

// A program folder as installed: zamru (executable), the three sheets and ZR.INI.
QString makeProgramFolder(const char* name, const std::string& installedVersion) {
  // Item 18 receives the installed version. The old program is made executable, and each sheet
  // holds "old " plus its own name, so expectOldFiles can tell every file apart.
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

// "SHA256SUMS" as `sha256sum * > SHA256SUMS` writes it, for the files given.
QByteArray hashList(const QMap<QString, QByteArray>& files) {
  // One line per file: lowercase hex digest, two spaces, name, LF. QMap iterates keys in sorted
  // order, so the list order is stable.
  QByteArray list;
  for (auto it = files.begin(); it != files.end(); ++it)
    list += QCryptographicHash::hash(it.value(), QCryptographicHash::Sha256).toHex() + "  " + it.key().toUtf8() + "\n";
  return list;
}

// The server of a newer version with all four files and their hashes.
void publishNewVersion(FakeUpdateServer& server) {
  // Ver.TXT announces 2.2, numerically newer than the 2.15 most tests install. The hash list also
  // covers Ver.TXT itself.
  QMap<QString, QByteArray> files{{"Ver.TXT", "2.2\r\n"}, {"Zamru", program("new program")}};
  for (const auto& name : kServerSheets) files[name] = workbook("new " + name.toUtf8());
  for (auto it = files.begin(); it != files.end(); ++it) server.put(it.key(), it.value());
  server.put(kHashFile, hashList(files));
}

// The hash list published for `name` is that of `bytes` (what the server should have sent).
void publishHashOf(FakeUpdateServer& server, const QString& name, const QByteArray& bytes) {
  // Rebuilds the list from the server's current bodies with one entry replaced. A bad file thus
  // passes the hash check and must be caught by a later check, such as ELF or workbook.
  QMap<QString, QByteArray> files{{"Ver.TXT", server.body("Ver.TXT")}, {"Zamru", server.body("Zamru")}};
  for (const auto& sheet : kServerSheets) files[sheet] = server.body(sheet);
  files[name] = bytes;
  server.put(kHashFile, hashList(files));
}

// A title no test zamru listens on, so that a real zamru of the developer is never closed.
QString quietTitle() { return QStringLiteral("Zamru2-kovur-test-%1").arg(QCoreApplication::applicationPid()); }

QStringList sorted(QStringList list) {
  list.sort();
  return list;
}
// Includes hidden entries, so a dot-named temporary file left in the folder breaks the comparison
// with kInstalled.
QStringList entries(const QString& dir) {
  return sorted(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}
// What an installed program folder holds.
const QStringList kInstalled = sorted(QStringList({"ZR.INI", "zamru"}) + kSheets);

}  // namespace

class UpdaterTest : public QObject {
  Q_OBJECT

  QString tempRoot_;
  // Another host on this computer: a redirect there must not be followed.
  std::unique_ptr<FakeUpdateServer> otherHost_;

  // sheets selects whether the sheets are fetched along with the program. title is the name a
  // running zamru would listen on for a close request.
  UpdateOutcome run(const QString& folder, FakeUpdateServer& server, test::RecordingHost& host, bool sheets,
                    const QString& title = quietTitle()) {
    return Updater({folder, server.base(), title}, host).run(sheets);
  }

  void expectOldFiles(const QString& folder) {
    QCOMPARE(readBytes(folder + "/zamru"), QByteArray("old program"));
    for (const auto& sheet : kSheets) QCOMPARE(readBytes(folder + "/" + sheet), "old " + sheet.toUtf8());
  }

  // Looks only at the last recorded message; callers check the message count themselves where it
  // matters.
  void expectOnlyMessage(const test::RecordingHost& host, MessageIcon icon, const QString& title, const QString& text) {
    QVERIFY(!host.messages.empty());
    const auto& last = host.messages.back();
    QCOMPARE(int(last.icon), int(icon));
    QCOMPARE(QString::fromStdString(last.title), title);
    QCOMPARE(QString::fromStdString(last.text), text);
  }

  // The failure box: the users' message, then what failed and why.
  void expectFailure(const test::RecordingHost& host, const QStringList& mentions) {
    QVERIFY(!host.messages.empty());
    const auto& last = host.messages.back();
    QCOMPARE(int(last.icon), int(MessageIcon::Error));
    QCOMPARE(QString::fromStdString(last.title), kErrorTitle);
    const QString text = QString::fromStdString(last.text);
    // kFailed and a blank line come first; the mentions are then looked for anywhere in the text.
    QVERIFY2(text.startsWith(kFailed + "\n\n"), qPrintable(text));
    for (const auto& m : mentions) QVERIFY2(text.contains(m), qPrintable(m + " not in: " + text));
  }

 private slots:
  void initTestCase() {
    // A folder of its own for the system temp folder, to see that nothing is left there.
    tempRoot_ = QString::fromStdString(zamru::test::scratchDir("kovur-tmp").string());
    // QDir::tempPath follows TMPDIR here. The QCOMPARE stops the run at once if it does not, since
    // cleanup would then check the wrong folder.
    qputenv("TMPDIR", tempRoot_.toLocal8Bit());
    QCOMPARE(QDir::tempPath(), tempRoot_);
    otherHost_ = std::make_unique<FakeUpdateServer>(QHostAddress(QStringLiteral("127.0.0.2")));
  }

  void cleanup() {
    // Nothing is downloaded to the system temp folder.
    QCOMPARE(entries(tempRoot_), QStringList());
    // Clearing lets each test's check of otherHost_->requested see only its own requests.
    otherHost_->requested.clear();
  }

  // Versions are compared as numbers: 2.2 beats 2.15 though it sorts lower as text, and an older
  // server is reported like an equal one. The last row shows that the byte order mark is skipped,
  // only the first line counts, and " beta" is dropped from the shown version.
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
    // One answer is queued for the Yes/No offer. Rows that stop before the offer never use it.
    host.answers.push_back(consent ? MessageAnswer::Yes : MessageAnswer::No);

    QCOMPARE(run(folder, server, host, false), outcome);
    expectOnlyMessage(host, MessageIcon(icon), kConfirmTitle, text);
    // On update, the first message must be the YesNo offer and the last the success text.
    // Otherwise exactly one message appears and only Ver.TXT is fetched.
    if (outcome == UpdateOutcome::Updated) {
      QCOMPARE(int(host.messages.front().buttons), int(MessageButtons::YesNo));
      QCOMPARE(readBytes(folder + "/zamru"), program("new program"));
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

  // Beyond the new bytes, the program must stay executable and ZR.INI must keep its exact bytes.
  // The server must see Ver.TXT, the hash list, the program and, only when asked, the sheets, in
  // that order. The folder must hold exactly the installed names afterwards.
  void replacement() {
    QFETCH(bool, sheets);
    const QString folder = makeProgramFolder("replace", "2.15");
    const QByteArray settingsBefore = readBytes(folder + "/ZR.INI");
    FakeUpdateServer server;
    publishNewVersion(server);
    test::RecordingHost host;

    QCOMPARE(run(folder, server, host, sheets), UpdateOutcome::Updated);
    QCOMPARE(readBytes(folder + "/zamru"), program("new program"));
    QVERIFY(QFileInfo(folder + "/zamru").isExecutable());
    for (int i = 0; i < kSheets.size(); ++i)
      QCOMPARE(readBytes(folder + "/" + kSheets[i]), (sheets ? server.body(kServerSheets[i]) : "old " + kSheets[i].toUtf8()));
    QCOMPARE(readBytes(folder + "/ZR.INI"), settingsBefore);
    const QStringList fetched = QStringList{"Ver.TXT", kHashFile, "Zamru"} + (sheets ? kServerSheets : QStringList());
    QCOMPARE(server.requested, fetched);
    QCOMPARE(entries(folder), kInstalled);
  }

  void redirectWithinTheServerIsFollowed() {
    const QString folder = makeProgramFolder("redirect-same", "2.15");
    FakeUpdateServer server;
    publishNewVersion(server);
    server.put("mirror/Zamru", server.body("Zamru"));
    // A 302 to a path on the same server that holds the same bytes, so the hash still matches and
    // the update must complete.
    server.answer("Zamru", {"", -1, "302 Found", "Location: /Zamru/mirror/Zamru\r\n"});
    test::RecordingHost host;
    QCOMPARE(run(folder, server, host, false), UpdateOutcome::Updated);
    QCOMPARE(readBytes(folder + "/zamru"), program("new program"));
  }

  // Only what is proved whole and right is installed: anything else fails with the file
  // and the cause named, and every installed file stays as it was.
  void brokenDownload_data() {
    QTest::addColumn<bool>("sheets");
    QTest::addColumn<ServerFault>("fault");
    QTest::addColumn<QStringList>("mentions");
    // The first 40 bytes end inside the 64-byte header that program() copies.
    const QByteArray half = program("new program").left(40);
    QTest::newRow("version file missing")
        << false << ServerFault([](FakeUpdateServer& s) { s.remove("Ver.TXT"); })
        << QStringList{"Ver.TXT", "更新サーバーにありません（HTTP 404）"};
    QTest::newRow("hash list missing")
        << false << ServerFault([](FakeUpdateServer& s) { s.remove(kHashFile); }) << QStringList{kHashFile, "HTTP 404"};
    QTest::newRow("hash list without the program")
        << false << ServerFault([](FakeUpdateServer& s) { s.put(kHashFile, s.body(kHashFile).replace("Zamru", "Other")); })
        << QStringList{kHashFile, "「Zamru」のハッシュ値"};
    QTest::newRow("hash list an error page")
        << false << ServerFault([](FakeUpdateServer& s) { s.put(kHashFile, "<html>Error</html>"); })
        << QStringList{kHashFile, "「Zamru」のハッシュ値"};
    QTest::newRow("program missing")
        << false << ServerFault([](FakeUpdateServer& s) { s.remove("Zamru"); }) << QStringList{"「Zamru」", "HTTP 404"};
    QTest::newRow("program empty")
        << false << ServerFault([](FakeUpdateServer& s) { s.put("Zamru", ""); }) << QStringList{"「Zamru」", "空"};
    // 4000 bytes are announced but 40 are sent, so the connection closes before the announced
    // length.
    QTest::newRow("program cut short")
        << false << ServerFault([](FakeUpdateServer& s) { s.put("Zamru", s.body("Zamru").left(40), 4000); })
        << QStringList{"「Zamru」"};
    // Without a length, the early close looks like a normal end; only the hash mismatch can catch
    // it.
    QTest::newRow("program cut without a length")
        << false << ServerFault([half](FakeUpdateServer& s) { s.answer("Zamru", {half, -2}); })
        << QStringList{"「Zamru」のハッシュ値", "一致しません"};
    QTest::newRow("program compressed unasked")
        << false
        << ServerFault([](FakeUpdateServer& s) {
             // The body differs from the program, and the failure must name the gzip encoding that
             // was never asked for.
             s.answer("Zamru", {qCompress(s.body("Zamru")), -1, "200 OK", "Content-Encoding: gzip\r\n"});
           })
        << QStringList{"「Zamru」", "gzip"};
    QTest::newRow("program as an error page with status 200")
        << false << ServerFault([](FakeUpdateServer& s) { s.put("Zamru", "<html><body>503 Busy</body></html>"); })
        << QStringList{"「Zamru」のハッシュ値", "一致しません"};
    QTest::newRow("error page published as the program")
        << false
        << ServerFault([](FakeUpdateServer& s) {
             s.put("Zamru", "<html><body>503 Busy</body></html>");
             // With the hash republished, the page passes the hash check and must be refused
             // because it is not an ELF program.
             publishHashOf(s, "Zamru", "<html><body>503 Busy</body></html>");
           })
        << QStringList{"「Zamru」は", "ELF"};
    QTest::newRow("program for another machine")
        << false
        << ServerFault([](FakeUpdateServer& s) {
             // XOR with 0x7f changes the byte whatever its value. With the hash republished, only
             // the machine check can refuse the file.
             QByteArray other = s.body("Zamru");
             other[18] = char(other[18] ^ 0x7f);  // e_machine
             s.put("Zamru", other);
             publishHashOf(s, "Zamru", other);
           })
        << QStringList{"「Zamru」は", "このコンピューター用"};
    QTest::newRow("redirect to another host")
        << false
        << ServerFault([this](FakeUpdateServer& s) {
             otherHost_->put("Zamru", s.body("Zamru"));
             // An absolute Location on otherHost_. brokenDownload then requires that otherHost_
             // received no request at all.
             s.answer("Zamru", {"", -1, "302 Found", "Location: " + otherHost_->base().toEncoded() + "Zamru\r\n"});
           })
        << QStringList{"「Zamru」", "別のサーバーへの転送"};
    QTest::newRow("sheet not a workbook")
        << true
        << ServerFault([](FakeUpdateServer& s) {
             // T1.xlsx replaces the second installed sheet; its content is not a zip, and its hash
             // is republished to match.
             s.put("T1.xlsx", "見積書式");
             publishHashOf(s, "T1.xlsx", "見積書式");
           })
        << QStringList{"「T1.xlsx」は", "Excel ブック"};
    QTest::newRow("last sheet cut short")
        << true << ServerFault([](FakeUpdateServer& s) { s.put("Y.xlsx", "new", 4000); }) << QStringList{"「Y.xlsx」"};
  }

  void brokenDownload() {
    QFETCH(bool, sheets);
    QFETCH(ServerFault, fault);
    QFETCH(QStringList, mentions);
    const QString folder = makeProgramFolder("broken", "2.15");
    FakeUpdateServer server;
    publishNewVersion(server);
    fault(server);
    test::RecordingHost host;

    QCOMPARE(run(folder, server, host, sheets), UpdateOutcome::Failed);
    expectFailure(host, mentions);
    // Without the server's version nothing is offered.
    QCOMPARE(host.messages.size(), size_t(QTest::currentDataTag() == QByteArray("version file missing") ? 1 : 2));
    expectOldFiles(folder);
    QCOMPARE(entries(folder), kInstalled);
    QCOMPARE(otherHost_->requested, QStringList());
  }

  void unreadableSettingsStopBeforeAnyDownload() {
    const QString folder = makeProgramFolder("nosettings", "2.15");
    // With a file this short, the run must fail with one message naming ZR.INI, before the server
    // sees any request.
    writeBytes(folder + "/ZR.INI", "0\r\n0\r\n");  // short of the version item
    FakeUpdateServer server;
    publishNewVersion(server);
    test::RecordingHost host;
    QCOMPARE(run(folder, server, host, true), UpdateOutcome::Failed);
    QCOMPARE(host.messages.size(), size_t(1));
    expectFailure(host, {"ZR.INI"});
    QCOMPARE(server.requested, QStringList());
  }

  void plainHttpToAnotherComputerIsRefused() {
    const QString folder = makeProgramFolder("plain-http", "2.15");
    test::RecordingHost host;
    const QUrl base(QStringLiteral("http://192.0.2.1/Zamru/"));
    QCOMPARE(Updater({folder, base, quietTitle()}, host).run(false), UpdateOutcome::Failed);
    expectFailure(host, {"https://", "http://192.0.2.1/Zamru/"});
  }

  // A target that cannot be replaced (here a folder in its place) leaves every file as it
  // was, also those that were put in place before it.
  void aFileThatCannotBeReplacedReplacesNothing_data() {
    QTest::addColumn<QString>("blocked");
    QTest::newRow("the program") << QStringLiteral("zamru");
    QTest::newRow("the second sheet") << kSheets[1];
    QTest::newRow("the last sheet") << kSheets[2];
  }

  void aFileThatCannotBeReplacedReplacesNothing() {
    QFETCH(QString, blocked);
    const QString folder = makeProgramFolder("inuse", "2.15");
    QFile::remove(folder + "/" + blocked);
    // A folder with content now sits at the target's name, and the failure must name the file and
    // the folder.
    QVERIFY(QDir(folder).mkpath(blocked + "/inside"));
    FakeUpdateServer server;
    publishNewVersion(server);
    test::RecordingHost host;
    QCOMPARE(run(folder, server, host, true), UpdateOutcome::Failed);
    expectFailure(host, {blocked, "フォルダ"});
    // Every other file keeps its old bytes, including those the run would replace before the
    // blocked one.
    for (const QString& name : QStringList{"zamru"} + kSheets) {
      if (name == blocked) continue;
      QCOMPARE(readBytes(folder + "/" + name), name == "zamru" ? QByteArray("old program") : "old " + name.toUtf8());
    }
    QCOMPARE(entries(folder), kInstalled);
    QVERIFY(QFileInfo(folder + "/" + blocked).isDir());
  }

  // The list as sha256sum itself writes it, in text and in binary mode, and the example
  // server folder whose list must name its own Ver.TXT rightly.
  void publishedHashesReadWhatSha256sumWrites() {
    const QString dir = QString::fromStdString(zamru::test::scratchDir("kovur-sha256sum").string());
    writeBytes(dir + "/Zamru", program("p"));
    writeBytes(dir + "/Ver.TXT", "2.2\r\n");
    // Text mode and -b, binary mode, which marks each name with '*'. The parser must read both
    // forms to the same keys and hashes.
    for (const QStringList& args : {QStringList{"Zamru", "Ver.TXT"}, QStringList{"-b", "Zamru", "Ver.TXT"}}) {
      QProcess sha256sum;
      sha256sum.setWorkingDirectory(dir);
      sha256sum.start(QStringLiteral("sha256sum"), args);
      QVERIFY(sha256sum.waitForFinished());
      const auto hashes = parsePublishedHashes(sha256sum.readAllStandardOutput());
      QCOMPARE(hashes.keys(), (QList<QString>{"Ver.TXT", "Zamru"}));
      QCOMPARE(hashes["Zamru"], QCryptographicHash::hash(program("p"), QCryptographicHash::Sha256));
    }
    const QString example = QString::fromStdString((zamru::test::sourceDir() / "examples/update-server").string());
    // The example folder's list must carry the right hash for the Ver.TXT lying beside it.
    QCOMPARE(parsePublishedHashes(readBytes(example + "/SHA256SUMS")).value("Ver.TXT"),
             QCryptographicHash::hash(readBytes(example + "/Ver.TXT"), QCryptographicHash::Sha256));
  }

  void runningZamruIsAskedToClose() {
    const QString title = quietTitle() + "-listening";
    int closed = 0;
    // Listens under the test's own title. The callback counts requests and always reports that it
    // closed.
    qt::CloseRequestServer zamru(title, [&] { return ++closed > 0; });
    QVERIFY2(zamru.listen(), qPrintable(zamru.errorString()));
    const QString folder = makeProgramFolder("close", "2.15");
    FakeUpdateServer server;
    publishNewVersion(server);
    test::RecordingHost host;
    QCOMPARE(run(folder, server, host, false, title), UpdateOutcome::Updated);
    // QTRY_COMPARE keeps processing events until the count reaches one, since the close request
    // can arrive after run returns.
    QTRY_COMPARE(closed, 1);
  }

  void serverAddress_data() {
    QTest::addColumn<QByteArray>("file");  // "-": no file
    QTest::addColumn<QString>("base");     // empty: refused
    // Leading space and CR LF are trimmed, and a missing final slash is added. Plain http is
    // accepted only to this computer by address or localhost. A refusal returns false with an
    // error naming the file.
    QTest::newRow("no file") << QByteArray("-") << kDefaultServerAddress;
    QTest::newRow("https") << QByteArray(" https://upd.example.jp/soft/Zamru/\r\n") << "https://upd.example.jp/soft/Zamru/";
    QTest::newRow("slash added") << QByteArray("https://upd.example.jp:8443/Zamru") << "https://upd.example.jp:8443/Zamru/";
    QTest::newRow("plain http to this computer") << QByteArray("http://127.0.0.1:8080/Zamru/") << "http://127.0.0.1:8080/Zamru/";
    QTest::newRow("plain http to localhost") << QByteArray("http://localhost/Zamru/") << "http://localhost/Zamru/";
    QTest::newRow("plain http to ::1") << QByteArray("http://[::1]:8080/Zamru/") << "http://[::1]:8080/Zamru/";
    QTest::newRow("plain http to another computer") << QByteArray("http://10.0.0.5:8080/Zamru/") << QString();
    QTest::newRow("plain http to a name") << QByteArray("http://upd.example.jp/Zamru/") << QString();
    QTest::newRow("not http") << QByteArray("ftp://upd.example.jp/Zamru/") << QString();
    QTest::newRow("empty line") << QByteArray("\r\n") << QString();
  }

  void serverAddress() {
    QFETCH(QByteArray, file);
    QFETCH(QString, base);
    const QString folder = QString::fromStdString(zamru::test::scratchDir("kovur-address").string());
    // "-" leaves the file unwritten, so the default address applies.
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
    // The server address file points the form at the fake server.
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
    // Every box is recorded and answered No, so the offer is refused and expectOldFiles holds.
    form.host().setPresenter([&](QWidget*, MessageIcon, const QString&, const QString& text, MessageButtons) {
      shown << text;
      return MessageAnswer::No;
    });
    form.show();
    check1->setChecked(true);
    // With Check1 set, one click runs one check, shows one message and hides the form.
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
    QCOMPARE(std::get<0>(shown[0]), int(MessageIcon::Error));
    QCOMPARE(std::get<1>(shown[0]), QStringLiteral("エラー"));
    QVERIFY(std::get<2>(shown[0]).startsWith(QStringLiteral("エラーが発生しました。ご迷惑をおかけします。中止します。\n\n")));
    QVERIFY(std::get<2>(shown[0]).contains(kServerFileName));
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
    // The first guard starts without any message; a second guard of the same name must be refused
    // with exactly one error box.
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

  // A server that cannot be reached is named with the cause, on the line below the message.
  void unreachableServerIsNamed() {
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();  // nothing listens there any more: the connection is refused
    const QString folder = makeProgramFolder("unreachable", "2.15");
    test::RecordingHost host;
    const QUrl base(QStringLiteral("http://127.0.0.1:%1/Zamru/").arg(port));
    QCOMPARE(Updater({folder, base, quietTitle()}, host).run(false), UpdateOutcome::Failed);
    QCOMPARE(host.messages.size(), size_t(1));
    // The failure names Ver.TXT, the first file asked for, and the host:port that refused the
    // connection.
    expectFailure(host, {"「Ver.TXT」", QStringLiteral("更新サーバー「127.0.0.1:%1」に接続できません").arg(port)});
    expectOldFiles(folder);
  }

  // Before zamru has ended once there is no settings file: the installed version is the
  // one this build carries, the one zamru would write there.
  void freshInstallationComparesItsOwnVersion() {
    // Writing "0", then removing ZR.INI, leaves no settings file. The installed version then comes
    // from versionText(), and a refused check must not create the file.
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

// QTEST_MAIN creates the application object that the forms and sockets need, then runs every
// private slot in order.
QTEST_MAIN(UpdaterTest)
#include "updater_test.moc"
