#pragma once
// Writes an input workbook (sheets "LAND", "PERSON", "相続", optional "詳細設定") from
// rows of texts, typing each cell by its column (column_kinds.h).
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace zamru::examples {

struct SheetRows {
  std::string name;
  std::string origin;  // where the rows came from, for messages (a file name)
  std::vector<std::vector<std::string>> rows;  // rows[0] is the heading row
};

// A value that does not fit its column (a date that is no date), with its place.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Written to a temporary name beside `output` and renamed into place.
void writeInputWorkbook(const std::filesystem::path& output, const std::vector<SheetRows>& sheets);

// "2024/5/14" -> serial; false when the text is not such a date.
bool parseDate(const std::string& text, double& serial);
// "9:30" or "9:30:15" -> fraction of a day; false when the text is not such a time.
bool parseTime(const std::string& text, double& serial);
// "123", "-4", "45.67" -> number; false for anything else ("甲", "12.5*宅地", "1/2").
bool parseNumber(const std::string& text, double& value);

}  // namespace zamru::examples
