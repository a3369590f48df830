/*
 * Checks an input workbook without changing it. A Checker first reads the PERSON and heir sheets
 * to collect owner codes and heir keys. It then checks the LAND, PERSON and heir rows, the LAND
 * and PERSON checks consulting those sets. Findings are collected as they are met and sorted at
 * the end. A missing sheet becomes an error finding of its own, and the checks that need it are
 * skipped. Codes are compared by their first 8 characters through code8, the prefix the program
 * tells codes apart by.
 */
#include "data/input_check.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "data/input_sheets.h"
#include "data/key_list.h"
#include "data/neighbours.h"
#include "data/orders.h"
#include "settings/settings_items.h"
#include "text/area_check.h"
#include "text/date_reading.h"
#include "text/serial_date.h"
#include "text/vbstring.h"

namespace zamru {

namespace {

constexpr int kCodeWidth = 8;
// Text cells longer than this are reported as errors.
constexpr int kCellLimit = 32767;  // characters a spreadsheet cell holds

// LAND sheet columns read here.
enum LandColumn {
  // Values are 1-based sheet column numbers; kLastLandColumn bounds the length check of a LAND
  // row.
  kLotLead = 7, kLot = 8, kBranch = 9, kArea = 12, kSurveyMapArea = 13, kPart1 = 15, kReceiptDate = 25, kCauseDate = 27,
  kCode = 29, kNeighbours = 30, kShare = 33, kCoOwnerKey = 34, kWitnessDate = 35, kWitnessTime = 36,
  kOwnerCode = 37, kMorePersons = 38, kLastLandColumn = 63
};

// Owner codes, parcel codes and co-owner keys are all compared in this width-8 form, so codes that
// agree in it collide.
std::string code8(const std::string& s) { return text::field(s, kCodeWidth); }

// Blank means empty, or only ASCII spaces, ideographic spaces and tabs.
bool isBlank(const std::string& s) { return s.find_first_not_of(" \u3000\t") == std::string::npos; }

// A text that is a number and nothing else ("123.45", " 12 "); numbers are numbers.
bool isNumberText(const Cell& c) {
  // Trace: " 12.5 " skips the leading space, reads digits and one point, stops at the space and
  // finds only spaces after it, so it is true. "1.2.3" fails at the second point, "." alone has no
  // digit, and "12 3" fails on the 3 after the space.
  if (c.isNumber()) return true;
  const std::string s = c.asText();
  size_t i = s.find_first_not_of(' ');
  if (i == std::string::npos) return false;
  bool digit = false, point = false;
  for (; i < s.size() && s[i] != ' '; ++i) {
    if (s[i] >= '0' && s[i] <= '9') digit = true;
    else if (s[i] == '.' && !point) point = true;
    else return false;
  }
  return digit && s.find_first_not_of(' ', i) == std::string::npos;
}

class Checker {
 public:
  Checker(const excel::WorkbookView& book, const SettingsItems& items) : book_(book), items_(items) {}

  // Persons and heir keys are read before any check, because checkLand consults personCodes_ and
  // checkPersons consults heirKeys_. Without a PERSON sheet, every non-blank owner code in LAND is
  // reported as missing.
  std::vector<InputFinding> run() {
    land_ = sheet(kLandSheet);
    persons_ = sheet(kPersonSheet);
    heirs_ = sheet(kHeirSheet);
    if (persons_) readPersons();
    if (heirs_) readHeirKeys();
    if (land_) checkLand();
    if (persons_) checkPersons();
    if (heirs_) checkHeirs();
    // Error (1) sorts before Warning (2). The sort is stable, so findings equal in level, sheet,
    // row and column keep the order they were added in.
    std::stable_sort(out_.begin(), out_.end(), [](const InputFinding& a, const InputFinding& b) {
      if (a.level != b.level) return a.level < b.level;
      if (a.sheet != b.sheet) return sheetRank(a.sheet) < sheetRank(b.sheet);
      if (a.row != b.row) return a.row < b.row;
      return a.column < b.column;
    });
    return std::move(out_);
  }

 private:
  // Any sheet name other than LAND and PERSON ranks with the heir sheet.
  static int sheetRank(const std::string& s) { return s == kLandSheet ? 0 : s == kPersonSheet ? 1 : 2; }

  const excel::SheetView* sheet(const char* name) {
    const excel::SheetView* s = book_.sheet(name);
    // A missing sheet is reported at row 0, column 0, so it sorts before any row of the same level
    // and sheet.
    if (!s) add(FindingLevel::Error, name, 0, 0, "", "シート「" + std::string(name) + "」がありません。");
    return s;
  }

  void add(FindingLevel level, const std::string& sheet, int row, int col, const std::string& value, std::string what) {
    out_.push_back({level, sheet, row, col, value, std::move(what)});
  }

  template <class Each>
  static void forEachRow(const excel::SheetView& s, Each each) {
    // Data rows start at row 2 and end at the first empty column A, so rows after a gap are not
    // checked.
    for (int row = 2; !s.cell(row, 1).isEmpty(); ++row) each(row);
  }

  void readPersons() {
    std::map<std::string, std::vector<int>> byCode;
    forEachRow(*persons_, [&](int row) {
      const std::string code = persons_->cell(row, 9).asText();
      // Blank codes only get this warning; they are neither collected nor checked for collisions.
      if (isBlank(code)) {
        add(FindingLevel::Warning, kPersonSheet, row, 9, code, "所有者コードが空です。この人はどの土地からも参照できません。");
        return;
      }
      byCode[code8(code)].push_back(row);
      personCodes_.insert(code8(code));
    });
    // collisions reports only codes shared by two or more rows.
    for (const auto& [code, rows] : byCode) collisions(kPersonSheet, 9, rows, "所有者コード");
  }

  void readHeirKeys() {
    forEachRow(*heirs_, [&](int row) { heirKeys_.insert(heirs_->cell(row, 1).asText()); });
  }

  // Rows whose codes agree in their first 8 characters cannot be told apart by the program.
  void collisions(const char* sheetName, int col, const std::vector<int>& rows, const std::string& what) {
    if (rows.size() < 2) return;
    std::string others;
    // Rows 3 and 7 give "3、7"; each row of the group gets an error that lists every row of the
    // group, its own included.
    for (int r : rows) others += (others.empty() ? "" : "、") + std::to_string(r);
    for (int r : rows)
      add(FindingLevel::Error, sheetName, r, col, (sheetName == std::string(kPersonSheet) ? persons_ : land_)->cell(r, col).asText(),
          what + "の先頭8文字が他の行と同じです（" + others + "行目）。区別できません。");
  }

  void checkLength(const char* sheetName, const excel::SheetView& s, int row, int lastCol) {
    for (int c = 1; c <= lastCol; ++c) {
      const Cell cell = s.cell(row, c);
      // The value shows only the first 20 characters and an ellipsis.
      if (cell.isText() && text::len(cell.text) > kCellLimit)
        add(FindingLevel::Error, sheetName, row, c, text::left(cell.text, 20) + "…",
            "セルの文字数が" + std::to_string(kCellLimit) + "字を超えています。帳票のセルに入りません。");
    }
  }

  void checkPersonCode(int row, int col, const std::string& code, const char* whose) {
    // A blank code is not reported here; only a non-blank code missing from PERSON is.
    if (isBlank(code) || personCodes_.count(code8(code))) return;
    add(FindingLevel::Error, kLandSheet, row, col, code, std::string(whose) + "のコードがPERSONシートにありません。帳票に所有者が出ません。");
  }

  // A date the documents print in the Japanese calendar: a date, and one of 1868 to 2100.
  void checkDate(const char* sheetName, int row, int col, const Cell& c, const char* what) {
    // An empty cell is skipped. The three failures give separate warnings: not a date, a time
    // without a date, and a year outside 1868 to 2100 inclusive.
    if (c.isEmpty()) return;
    const auto serial = text::dateValue(c);
    if (!serial) {
      add(FindingLevel::Warning, sheetName, row, col, c.asText(), std::string(what) + "が日付として読めません。");
      return;
    }
    const auto parts = text::splitSerial(*serial);
    if (!parts) {
      add(FindingLevel::Warning, sheetName, row, col, c.asText(), std::string(what) + "が日付として読めません。");
      return;
    }
    if (!parts->hasDate) {
      add(FindingLevel::Warning, sheetName, row, col, c.asText(), std::string(what) + "が日付として読めません（時刻だけです）。");
      return;
    }
    if (parts->year < 1868 || parts->year > 2100)
      add(FindingLevel::Warning, sheetName, row, col, c.asText(), std::string(what) + "が1868年から2100年の範囲にありません。");
  }

  void checkTime(int row, const Cell& c) {
    if (c.isEmpty()) return;
    const auto serial = text::dateValue(c);
    // The serial must lie in [0, 1): 0.5 (12:00) passes, while 1.25 carries a day and fails.
    if (!serial || *serial >= 1 || *serial < 0)
      add(FindingLevel::Warning, kLandSheet, row, kWitnessTime, c.asText(), "立会時間が時刻として読めません。");
  }

  void checkLand() {
    // First pass: parcel codes, co-ownership keys.
    std::map<std::string, std::vector<int>> byCode;
    std::set<std::string> coOwnerKeys;
    // First pass. Rows with both a share and a key give co-owner keys, and rows with a lot give
    // parcel codes. Parcel rows with a blank code are not indexed.
    forEachRow(*land_, [&](int row) {
      if (!land_->cell(row, kShare).isEmpty() && !land_->cell(row, kCoOwnerKey).isEmpty())
        coOwnerKeys.insert(code8(land_->cell(row, kCoOwnerKey).asText()));
      if (land_->cell(row, kLot).isEmpty()) return;
      const std::string code = land_->cell(row, kCode).asText();
      if (!isBlank(code)) byCode[code8(code)].push_back(row);
    });
    for (const auto& [code, rows] : byCode) collisions(kLandSheet, kCode, rows, "隣接地CD");

    text::AreaTolerance tolerance;
    // When no tolerance is selected for item 130, the survey-map comparison in checkAreas is
    // skipped.
    const bool tolerate = text::selectTolerance(items_.integer(130), tolerance);
    forEachRow(*land_, [&](int row) {
      checkLength(kLandSheet, *land_, row, kLastLandColumn);
      // A row can be both a co-owner row and a parcel row; then its owner code is checked once, as
      // a co-owner's.
      const bool coOwnerRow = !land_->cell(row, kShare).isEmpty() && !land_->cell(row, kCoOwnerKey).isEmpty();
      const bool parcelRow = !land_->cell(row, kLot).isEmpty();
      if (coOwnerRow) checkPersonCode(row, kOwnerCode, land_->cell(row, kOwnerCode).asText(), "共有者");
      // Rows without a lot stop after the length check and the co-owner code check.
      if (!parcelRow) return;
      if (!coOwnerRow) checkPersonCode(row, kOwnerCode, land_->cell(row, kOwnerCode).asText(), "所有者");
      const CommaParts more = SplitCommaList(land_->cell(row, kMorePersons).asText());
      // Only the first three codes are checked: "A,B,C,D" checks A, B and C.
      for (int i = 1; i <= std::min(more.count, 3); ++i) checkPersonCode(row, kMorePersons, more[i], "関係者");
      const std::string key = land_->cell(row, kCoOwnerKey).asText();
      if (!isBlank(key) && !coOwnerKeys.count(code8(key)))
        add(FindingLevel::Error, kLandSheet, row, kCoOwnerKey, key, "共有キーに当たる共有者の行がありません。単独所有として出力されます。");
      checkNeighbours(row, byCode);
      checkDate(kLandSheet, row, kReceiptDate, land_->cell(row, kReceiptDate), "受付年月日");
      checkDate(kLandSheet, row, kWitnessDate, land_->cell(row, kWitnessDate), "立会日");
      checkTime(row, land_->cell(row, kWitnessTime));
      checkAreas(row, tolerate ? &tolerance : nullptr);
      // The reported cell is the column that FindLotKeyProblem names.
      if (const auto problem = FindLotKeyProblem(land_->cell(row, kLotLead), land_->cell(row, kLot), land_->cell(row, kBranch)))
        add(FindingLevel::Error, kLandSheet, row, problem->column, land_->cell(row, problem->column).asText(),
            problem->reason + "読み込みもできません。");
    });
  }

  void checkNeighbours(int row, const std::map<std::string, std::vector<int>>& byCode) {
    const std::string list = land_->cell(row, kNeighbours).asText();
    if (list.empty()) return;
    const std::string own = code8(land_->cell(row, kCode).asText());
    const NeighbourLists lists = ParseNeighbourList(list);
    for (const auto* codes : {&lists.before, &lists.after})
      for (const std::string& code : *codes) {
        // A code equal to the row's own code is also in byCode, so it passes the first test and
        // reaches the self-reference warning.
        if (!byCode.count(code8(code)))
          add(FindingLevel::Error, kLandSheet, row, kNeighbours, code, "隣接地CD「" + code + "」の土地がありません。隣接地が帳票に出ません。");
        else if (code8(code) == own)
          add(FindingLevel::Warning, kLandSheet, row, kNeighbours, code, "自分自身を隣接地に挙げています。");
      }
  }

  // A non-number area is an error, while a non-number survey-map area is only a warning. Parts
  // come from the three columns starting at kPart1, each read up to its first '*'.
  void checkAreas(int row, const text::AreaTolerance* tolerance) {
    const Cell area = land_->cell(row, kArea);
    if (!area.isEmpty() && !isNumberText(area))
      add(FindingLevel::Error, kLandSheet, row, kArea, area.asText(), "地積が数値ではありません。");
    const Cell map = land_->cell(row, kSurveyMapArea);
    if (!map.isEmpty() && !isNumberText(map))
      add(FindingLevel::Warning, kLandSheet, row, kSurveyMapArea, map.asText(), "地積測量図面積が数値ではありません。");
    double parts = 0;
    for (int c = kPart1; c < kPart1 + 3; ++c) {
      const Cell part = land_->cell(row, c);
      if (part.isEmpty()) continue;
      const std::string t = part.asText();
      // Example: "120.5*2" is read as 120.5.
      const Cell number = Cell::fromText(t.substr(0, t.find('*')));
      if (!isNumberText(number)) {
        add(FindingLevel::Error, kLandSheet, row, c, t, "分筆の面積が数値ではありません。");
        continue;
      }
      parts += number.numericValue();
    }
    const double base = area.numericValue();
    // Parts of 60 and 50 sum to 110, and 110 exceeds an area of 100, so this is an error. No check
    // is made unless both the sum and the area are positive; 1e-9 absorbs rounding.
    if (parts > 0 && base > 0 && parts > base + 1e-9)
      add(FindingLevel::Error, kLandSheet, row, kPart1, land_->cell(row, kPart1).asText(),
          "分筆の面積の合計（" + numberText(parts) + "㎡）が地積（" + numberText(base) + "㎡）を超えています。");
    // The "要" mark from areaCheckMark means the two areas differ by more than the selected
    // tolerance.
    if (tolerance && !map.isEmpty() &&
        text::areaCheckMark(area.numericValue(), map.numericValue(), *tolerance) == "要")
      add(FindingLevel::Warning, kLandSheet, row, kSurveyMapArea, map.asText(),
          "地積測量図面積が地積（" + area.asText() + "㎡）と精度区分の公差を超えて違います（要）。");
  }

  void checkPersons() {
    forEachRow(*persons_, [&](int row) {
      checkLength(kPersonSheet, *persons_, row, Site::kPersonColumns);
      checkDate(kPersonSheet, row, 3, persons_->cell(row, 3), "生年月日");
      checkDate(kPersonSheet, row, 4, persons_->cell(row, 4), "死亡日");
      // Only persons with a death date need heirs.
      if (persons_->cell(row, 4).isEmpty()) return;
      const Cell key = persons_->cell(row, Site::kColInheritanceKey);
      // Keys are compared by their whole text here, not in code8 form.
      if (key.isEmpty() || !heirKeys_.count(key.asText()))
        add(FindingLevel::Warning, kPersonSheet, row, Site::kColInheritanceKey, key.asText(),
            "死亡した所有者に相続人（相続シート）がありません。");
    });
  }

  // Heir rows form runs of consecutive equal keys in column A. Each run with no "推定相続人" in column
  // 9 is warned at its first row. Keys A, A, B, A form three runs, and the second A run is judged
  // on its own.
  void checkHeirs() {
    std::string runKey;
    int runStart = 0;
    bool presumed = false;
    const auto closeRun = [&] {
      if (runStart > 0 && !presumed)
        add(FindingLevel::Warning, kHeirSheet, runStart, 9, runKey, "この被相続人の相続人に「推定相続人」がありません。");
    };
    forEachRow(*heirs_, [&](int row) {
      checkLength(kHeirSheet, *heirs_, row, Site::kHeirColumns);
      const std::string key = heirs_->cell(row, 1).asText();
      // runStart is 0 only before the first row, so the first row always opens a run.
      if (runStart == 0 || key != runKey) {
        closeRun();
        runKey = key;
        runStart = row;
        presumed = false;
      }
      if (heirs_->cell(row, 9).asText() == "推定相続人") presumed = true;
      checkDate(kHeirSheet, row, 3, heirs_->cell(row, 3), "相続人の生年月日");
      checkDate(kHeirSheet, row, 4, heirs_->cell(row, 4), "相続人の死亡日");
    });
    // Closes the last run; an empty sheet leaves runStart at 0, and nothing is reported.
    closeRun();
  }

  const excel::WorkbookView& book_;
  const SettingsItems& items_;
  const excel::SheetView* land_ = nullptr;
  const excel::SheetView* persons_ = nullptr;
  const excel::SheetView* heirs_ = nullptr;
  // personCodes_ holds code8 forms, while heirKeys_ holds whole key texts.
  std::set<std::string> personCodes_;
  std::set<std::string> heirKeys_;
  std::vector<InputFinding> out_;
};

}  // namespace

// Every level other than Error reads as "警告".
const char* LevelText(FindingLevel level) { return level == FindingLevel::Error ? "エラー" : "警告"; }

std::vector<InputFinding> CheckInputWorkbook(const excel::WorkbookView& book, const SettingsItems& items) {
  return Checker(book, items).run();
}

}  // namespace zamru
