#pragma once
// What ZamruUTIL says to its user: the label texts of the stages and the message boxes.
namespace zamru::convert {

inline constexpr const char* kWindowTitle = "Zamruﾕｰﾃｨﾘﾃｨ";
inline constexpr const char* kConvertCaption = "Kobrel→Zamruデータ変換";
inline constexpr const char* kEndCaption = "終　　了";

inline constexpr const char* kSecondInstanceTitle = "二重起動";
inline constexpr const char* kSecondInstance = "このプログラムは既に起動されています。";

inline constexpr const char* kAnalysing = "Kobrelデータを解析中";
inline constexpr const char* kConverting = "Zamruデータに変換中";
inline constexpr const char* kDone = "データ変換完了";

inline constexpr const char* kMessageTitle = "確認";
inline constexpr const char* kNoOwner = "所有者データがありません。入力データを確認して下さい。";
inline constexpr const char* kNoLand = "出力する土地データがありません。入力データを確認して下さい。";
inline constexpr const char* kCannotRead = "読み込みできません。";

inline constexpr const char* kOpenTitle = "テキストファイルを開く";
// The registry workbooks may be .xls or .xlsx: a folder of .xlsx sources must not look empty.
inline constexpr const char* kOpenFilter = "すべてのファイル(*.*)|*.*|EXCELﾜｰｸｼｰﾄ(*.xls*)|*.xls*";

// Asked before an input workbook of an earlier conversion is replaced; the folder follows
// on the next line.
inline constexpr const char* kReplaceQuestion = "「ZamruDAT.xlsx」は既にあります。置き換えますか？";

}  // namespace zamru::convert
