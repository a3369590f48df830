#pragma once
// The updater's own texts, character for character as the users know them.
#include <QString>

namespace zamru::update {

inline const QString kFormCaption = QStringLiteral("バージョン確認");
inline const QString kCheckButton = QStringLiteral("新バージョン確認");
inline const QString kSheetsCheck = QStringLiteral("歩掛マスタ・雛形書式ファイルを上書きする。");
inline const QString kCancelButton = QStringLiteral("キャンセル");

inline const QString kSecondInstanceTitle = QStringLiteral("二重起動");
inline const QString kSecondInstance = QStringLiteral("このプログラムは既に起動されています。");

inline const QString kConfirmTitle = QStringLiteral("確認");
inline const QString kErrorTitle = QStringLiteral("エラー");
inline const QString kFailed = QStringLiteral("エラーが発生しました。ご迷惑をおかけします。中止します。");
// The failure message with what failed and why (the file and the cause), below it.
inline QString failedMessage(const QString& detail) { return kFailed + QStringLiteral("\n\n") + detail; }

// installed -> server; "\n" stands where the old message had a carriage return.
inline QString newVersionQuestion(const QString& installed, const QString& server) {
  return QStringLiteral("新しいバージョンがあります。(") + installed + QStringLiteral("→") + server +
         QStringLiteral(")\nバージョンアップしますか？\n起動中のソフトウエアーは自動終了します。");
}
// The "=" stands also when the installed version is the greater one.
inline QString noNewVersion(const QString& installed, const QString& server) {
  return QStringLiteral("現在、新しいバージョンはありません！(") + installed + QStringLiteral("=") + server +
         QStringLiteral(")\n終了します。");
}
inline const QString kSucceeded = QStringLiteral(
    "バージョンアップは成功しました。\n"
    "ウイルス対策ソフトによっては、Kovur直後の起動でブロックする場合があります。　許可して起動してください。");

}  // namespace zamru::update
