#pragma once
// The choices of the "ファイル処理" dialog as plain values. The dialog keeps them in the
// settings items below, so the command line reaches them with --set ITEM=VALUE.
#include <array>
#include <string>

namespace zamru {
class SettingsItems;
}

namespace zamru::exchange {

namespace item {
constexpr int kGap = 104;              // "地番との空き(㎜)"
constexpr int kAlignment = 105;        // "配置方法": "左詰", "中央", "右詰"
constexpr int kCoOwners = 106;         // "共有者を出力する。"
constexpr int kRemoveWideSpace = 107;  // "氏名の全角スペースを除去する。"
constexpr int kShares = 112;           // "共有者の持分を出力する。"
constexpr int kAreaSuffix = 113;       // "公簿面積に　　　　　　を付加する。"
constexpr int kFirstTier = 114;        // "１段目：" .. "４段目：" are 114 .. 117
constexpr int kStripOazaWords = 129;   // "大字・字文字は省く"
}  // namespace item

struct OwnerOptions {
  bool coOwners = false;         // Check1
  bool removeWideSpace = false;  // Check2
  bool shares = false;           // Check3
};

struct CsvOptions {
  OwnerOptions owner;
  bool stripOazaWords = false;  // Check4
};

struct SfcOptions {
  OwnerOptions owner;
  double gap = 0;
  std::string alignment;
  std::string areaSuffix;
  std::array<std::string, 4> tiers;  // the item chosen for each tier, "なし" for none
};

// The choices offered for every tier; tiers 2 to 4 also offer kNoTier.
inline constexpr std::array<const char*, 11> kTierChoices = {
    "所有者", "地目", "地目+現況地目", "地目+公簿面積", "公簿面積", "登記簿住所",
    "不動産番号", "マスク1", "マスク2", "マスク1+2", "隣接地CD"};
inline constexpr const char* kNoTier = "なし";
inline constexpr std::array<const char*, 3> kAlignments = {"左詰", "中央", "右詰"};

CsvOptions CsvOptionsFrom(const SettingsItems& settings);
SfcOptions SfcOptionsFrom(const SettingsItems& settings);

}  // namespace zamru::exchange
