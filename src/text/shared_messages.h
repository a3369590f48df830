#pragma once
// Messages that several operations show, each in a box titled kConfirmTitle.
#include <string_view>

namespace zamru::text {

inline constexpr std::string_view kConfirmTitle = "確認";
// Warning: an output button, the filter or the CSV dialog used before data are loaded.
inline constexpr std::string_view kNoDataMessage = "データがありません。入力呼出しを行なって下さい。";
// Warning: an output button pressed with none of its documents ticked.
inline constexpr std::string_view kNoDocumentChosenMessage = "どれか１つ以上の調書を選択して下さい。";
// Warning: the loader found no persons.
inline constexpr std::string_view kNoOwnerDataMessage = "所有者データがありません。入力データを確認して下さい。";
// Warning: the loader found no parcels.
inline constexpr std::string_view kNoParcelDataMessage = "出力する土地データがありません。入力データを確認して下さい。";

}  // namespace zamru::text
