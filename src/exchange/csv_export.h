#pragma once
// The parcel list as a comma-separated file for other survey software: one line per
// parcel of the working land table under a fixed 15-column header, in CP932 with CR LF.
#include <filesystem>
#include <string>

#include "exchange/exchange_options.h"

namespace zamru {
struct Site;
class Host;
}  // namespace zamru

namespace zamru::exchange {

inline constexpr const char* kCsvHeader =
    "画地名,地目,住所,所有者,旧地目,旧所有者,不動産番号,大字,小字,台帳面積,縮尺区分,精度区分,筆状態,筆界未定地番,共有者1";

// One line without its line end: 14 fields, then one field per further co-owner when
// co-owners are exported. A field holding a comma, a double quote or a line break is
// quoted so that the line keeps its columns.
std::string CsvLine(const Site& site, int landRow, const CsvOptions& options);

// Writes the whole file or nothing: on success the status reads "CSVファイル出力完了";
// on failure the reason is shown, the status reads "異常終了" and an existing file stays
// as it was.
bool ExportCsv(const Site& site, const CsvOptions& options, const std::filesystem::path& file, Host& host);

}  // namespace zamru::exchange
