/*
 * Rewrites A1 references inside formula text with a character scanner rather than a full parser.
 * String literals and external-workbook parts are copied untouched, and sheet prefixes are read
 * off. Each reference is handed to a caller-supplied RefMapper, which answers Keep, Moved, Deleted
 * or SheetGone. deleteRowsFate and offsetRowsFate are ready mapper rules for row deletion and row
 * offsetting. renameSheetInFormula uses sheetPrefix to rewrite one sheet's name, and
 * sqrefAfterDelete applies the deletion rule to space-separated ranges. parseRef and renderRef
 * parse and rebuild a RefArea together with its $ flags.
 */
#include "excel/formula_refs.h"

#include <cctype>

#include "excel/cell_ref.h"

namespace zamru::excel {

namespace {
// Bytes from 0x80 upward count as name characters, so UTF-8 sheet names are read whole.
bool isNameChar(unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '$' || c == '\\' || c >= 0x80; }
bool isAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)); }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)); }

// One A1 reference part: column and/or row, with $ flags. Returns characters used.
struct Part {
  int col = 0, row = 0;
  bool absCol = false, absRow = false;
};
// Reads at most four letters, so "ABCD1" fails instead of matching "ABC". The returned length
// includes any $; 0 means there is no column.
size_t parseColumn(std::string_view s, size_t i, Part& p) {
  size_t j = i;
  if (j < s.size() && s[j] == '$') { p.absCol = true; ++j; }
  const size_t start = j;
  while (j < s.size() && isAlpha(s[j]) && j - start < 4) ++j;
  if (j == start || j - start > 3) return 0;
  p.col = columnNumber(s.substr(start, j - start));
  return p.col ? j - i : 0;
}
// The loop stops once the value passes kMaxRow, so it cannot overflow, and row 0 is rejected.
size_t parseRow(std::string_view s, size_t i, Part& p) {
  size_t j = i;
  if (j < s.size() && s[j] == '$') { p.absRow = true; ++j; }
  const size_t start = j;
  long v = 0;
  while (j < s.size() && isDigit(s[j]) && v <= kMaxRow) v = v * 10 + (s[j++] - '0');
  if (j == start || v < 1 || v > kMaxRow) return 0;
  p.row = static_cast<int>(v);
  return j - i;
}
// A cell needs both parts; "$B$7" consumes 4 characters.
size_t parseCell(std::string_view s, size_t i, Part& p) {
  const size_t c = parseColumn(s, i, p);
  if (!c) return 0;
  const size_t r = parseRow(s, i + c, p);
  return r ? c + r : 0;
}

// A reference at i: cell, area, whole rows or whole columns. 0 when none.
size_t parseRef(std::string_view s, size_t i, RefArea& a) {
  Part p1, p2;
  size_t n = parseCell(s, i, p1);
  if (n) {
    // "A1:C3" becomes an Area with its corners in written order, unsorted. If the text after the
    // colon is not a cell, "A1" is taken alone and the colon is left for the caller.
    if (i + n < s.size() && s[i + n] == ':') {
      const size_t m = parseCell(s, i + n + 1, p2);
      if (m) {
        a = {RefArea::Kind::Area, p1.row, p2.row, p1.col, p2.col, p1.absRow, p2.absRow, p1.absCol, p2.absCol};
        return n + 1 + m;
      }
    }
    a = {RefArea::Kind::Cell, p1.row, p1.row, p1.col, p1.col, p1.absRow, p1.absRow, p1.absCol, p1.absCol};
    return n;
  }
  // Then whole rows "4:71" and whole columns "A:C". A lone number or lone letters without a colon
  // is never a reference, so constants such as 5 pass through.
  p1 = {};
  n = parseRow(s, i, p1);
  if (n && i + n < s.size() && s[i + n] == ':') {
    const size_t m = parseRow(s, i + n + 1, p2);
    if (m) {
      a = {RefArea::Kind::Rows, p1.row, p2.row, 0, 0, p1.absRow, p2.absRow, false, false};
      return n + 1 + m;
    }
  }
  p1 = {};
  n = parseColumn(s, i, p1);
  if (n && i + n < s.size() && s[i + n] == ':') {
    const size_t m = parseColumn(s, i + n + 1, p2);
    if (m) {
      a = {RefArea::Kind::Cols, 0, 0, p1.col, p2.col, false, false, p1.absCol, p2.absCol};
      return n + 1 + m;
    }
  }
  return 0;
}

// The $ flags are written back as parsed, so "$B7" moved down two rows renders as "$B9".
std::string renderRef(const RefArea& a) {
  auto cell = [](int col, int row, bool ac, bool ar) {
    return (ac ? "$" : "") + columnLetters(col) + (ar ? "$" : "") + std::to_string(row);
  };
  switch (a.kind) {
    case RefArea::Kind::Cell: return cell(a.col1, a.row1, a.absCol1, a.absRow1);
    case RefArea::Kind::Area: return cell(a.col1, a.row1, a.absCol1, a.absRow1) + ":" + cell(a.col2, a.row2, a.absCol2, a.absRow2);
    case RefArea::Kind::Rows:
      return (a.absRow1 ? "$" : "") + std::to_string(a.row1) + ":" + (a.absRow2 ? "$" : "") + std::to_string(a.row2);
    case RefArea::Kind::Cols:
      return (a.absCol1 ? "$" : "") + columnLetters(a.col1) + ":" + (a.absCol2 ? "$" : "") + columnLetters(a.col2);
  }
  return {};
}

// The reference at i is complete only when no name character follows (A1B, LOG10( ).
bool endsCleanly(std::string_view s, size_t end) {
  return end >= s.size() || !(isNameChar(static_cast<unsigned char>(s[end])) || s[end] == '(' || s[end] == '[');
}
}  // namespace

std::string mapFormulaRefs(std::string_view f, const std::string& home, const RefMapper& mapper, bool* deleted) {
  std::string out;
  out.reserve(f.size() + 8);
  // deleted starts false and is only ever set to true below.
  if (deleted) *deleted = false;
  size_t i = 0;
  // Maps the reference at j (after a sheet prefix `prefixText` naming `sheet`).
  auto tryRef = [&](size_t j, const std::string& sheet, std::string_view prefixText) -> bool {
    RefArea a;
    const size_t n = parseRef(f, j, a);
    if (!n || !endsCleanly(f, j + n)) return false;
    // With no sheet, as when home is empty, the reference is kept without asking the mapper.
    const RefFate fate = sheet.empty() ? RefFate::Keep : mapper(sheet, a);
    // SheetGone replaces the sheet prefix with "#REF!" and keeps the reference text, so Sheet2!A1
    // becomes #REF!A1.
    if (fate == RefFate::SheetGone) {
      out += "#REF!";
      out += f.substr(j, n);
      if (deleted) *deleted = true;
      i = j + n;
      return true;
    }
    out += prefixText;
    if (fate == RefFate::Keep) out += f.substr(j, n);
    else if (fate == RefFate::Moved) out += renderRef(a);
    else {
      out += "#REF!";
      if (deleted) *deleted = true;
    }
    i = j + n;
    return true;
  };
  while (i < f.size()) {
    const char c = f[i];
    // String literals are copied verbatim; a doubled quote inside one does not end it.
    if (c == '"') {
      const size_t start = i++;
      while (i < f.size()) {
        if (f[i] == '"' && (i + 1 >= f.size() || f[i + 1] != '"')) { ++i; break; }
        if (f[i] == '"') ++i;
        ++i;
      }
      out += f.substr(start, i - start);
      continue;
    }
    // Quoted sheet names are unescaped ('' becomes ') for the mapper, while prefixText keeps the
    // original spelling. A name starting with '[' belongs to another workbook and is passed with
    // no sheet name, so it is kept.
    if (c == '\'') {
      const size_t start = i++;
      std::string sheet;
      while (i < f.size()) {
        if (f[i] == '\'') {
          if (i + 1 < f.size() && f[i + 1] == '\'') { sheet += '\''; i += 2; continue; }
          ++i;
          break;
        }
        sheet += f[i++];
      }
      if (i < f.size() && f[i] == '!') {
        const bool external = !sheet.empty() && sheet[0] == '[';
        const std::string_view prefixText = f.substr(start, i + 1 - start);
        if (tryRef(i + 1, external ? std::string() : sheet, prefixText)) continue;
        out += prefixText;
        ++i;
        continue;
      }
      out += f.substr(start, i - start);
      continue;
    }
    if (c == '[') {  // external workbook index or structured reference: left as it is
      const size_t start = i;
      int depth = 0;
      while (i < f.size()) {
        if (f[i] == '[') ++depth;
        if (f[i] == ']' && --depth == 0) { ++i; break; }
        ++i;
      }
      // [1]Sheet!A1: the reference after it belongs to another workbook.
      size_t j = i;
      while (j < f.size() && isNameChar(static_cast<unsigned char>(f[j]))) ++j;
      out += f.substr(start, i - start);
      // After "[1]Sheet!" the reference is copied as parsed and never mapped.
      if (j < f.size() && f[j] == '!' && j > i) {
        out += f.substr(i, j + 1 - i);
        i = j + 1;
        RefArea a;
        const size_t n = parseRef(f, i, a);
        out += f.substr(i, n);
        i += n;
      }
      continue;
    }
    // A run of name characters followed by '!' is a sheet prefix. Otherwise the run is tried as a
    // reference on home. In "A1B" the trailing B fails endsCleanly, so the whole run is copied and
    // its letters are never misread.
    if (isNameChar(static_cast<unsigned char>(c))) {
      size_t j = i;
      while (j < f.size() && isNameChar(static_cast<unsigned char>(f[j]))) ++j;
      if (j < f.size() && f[j] == '!') {
        const std::string sheet(f.substr(i, j - i));
        const std::string_view prefixText = f.substr(i, j + 1 - i);
        if (tryRef(j + 1, sheet, prefixText)) continue;
        out += prefixText;
        i = j + 1;
        continue;
      }
      if (tryRef(i, home, "")) continue;
      out += f.substr(i, j - i);
      i = j;
      continue;
    }
    // Operators, spaces and other characters are copied one at a time.
    out += c;
    ++i;
  }
  return out;
}

// Example with rows 5..7 deleted (n=3): A3 is kept, A10 becomes A7, and A6 is deleted. A3:A10
// becomes A3:A7, A6:A10 becomes A5:A7, and A3:A6 becomes A3:A4. Whole-column references never
// change.
RefFate deleteRowsFate(RefArea& a, int first, int last) {
  if (a.kind == RefArea::Kind::Cols) return RefFate::Keep;
  const int n = last - first + 1;
  int& r1 = a.row1;
  // For a Cell, r2 aliases row1, so both bounds are the same int.
  int& r2 = a.kind == RefArea::Kind::Cell ? a.row1 : a.row2;
  if (r2 < first) return RefFate::Keep;
  if (r1 > last) {
    r1 -= n;
    // The address comparison stops a Cell's single row from being moved twice.
    if (&r2 != &r1) r2 -= n;
    return RefFate::Moved;
  }
  if (r1 >= first && r2 <= last) return RefFate::Deleted;
  if (r1 < first) r2 = r2 > last ? r2 - n : first - 1;
  else {
    r1 = first;
    r2 -= n;
  }
  return RefFate::Moved;
}

// Only rows without $ shift; if every row is absolute, the reference is kept. A result outside
// 1..kMaxRow is reported as Deleted, as with A5 moved by -5.
RefFate offsetRowsFate(RefArea& a, int delta) {
  if (a.kind == RefArea::Kind::Cols || delta == 0) return RefFate::Keep;
  bool moved = false;
  if (!a.absRow1) { a.row1 += delta; moved = true; }
  if (a.kind == RefArea::Kind::Cell) a.row2 = a.row1;
  else if (!a.absRow2) { a.row2 += delta; moved = true; }
  if (!moved) return RefFate::Keep;
  if (a.row1 < 1 || a.row2 < 1 || a.row1 > kMaxRow || a.row2 > kMaxRow) return RefFate::Deleted;
  return RefFate::Moved;
}

// Separators inside parentheses or quotes stay in the current piece; a quote ends only at the same
// character. There is always at least one piece, so empty input gives one empty string.
std::vector<std::string> splitTopLevel(std::string_view text, char sep) {
  std::vector<std::string> out;
  std::string cur;
  int depth = 0;
  char quote = 0;
  for (char c : text) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      --depth;
    } else if (c == sep && depth == 0) {
      out.push_back(cur);
      cur.clear();
      continue;
    }
    cur += c;
  }
  out.push_back(cur);
  return out;
}

// "Data" gives "Data!", "My Sheet" gives "'My Sheet'!", and "1st" or "A1" are quoted as well.
// Quotes inside a name are doubled.
std::string sheetPrefix(const std::string& sheet) {
  bool plain = !sheet.empty() && !isDigit(sheet[0]);
  for (unsigned char c : sheet)
    if (!(std::isalnum(c) || c == '_' || c == '.' || c >= 0x80)) plain = false;
  // A name that reads as a cell reference (A1, R1C1) must be quoted as well.
  RefArea a;
  if (plain && parseRef(sheet, 0, a) == sheet.size()) plain = false;
  if (plain) return sheet + "!";
  std::string q = "'";
  for (char c : sheet) q += c == '\'' ? std::string("''") : std::string(1, c);
  return q + "'!";
}

// Each sheet token is compared unquoted against from. A match followed by '!' is rewritten through
// sheetPrefix(to), which adds or drops quotes as the new name needs. String literals and
// everything else are copied unchanged.
std::string renameSheetInFormula(std::string_view f, const std::string& from, const std::string& to) {
  std::string out;
  size_t i = 0;
  while (i < f.size()) {
    const char c = f[i];
    if (c == '"') {
      const size_t start = i++;
      while (i < f.size() && !(f[i] == '"' && (i + 1 >= f.size() || f[i + 1] != '"'))) i += f[i] == '"' ? 2 : 1;
      out += f.substr(start, ++i - start);
      continue;
    }
    if (c == '\'' || isNameChar(static_cast<unsigned char>(c))) {
      const size_t start = i;
      std::string sheet;
      if (c == '\'') {
        ++i;
        while (i < f.size()) {
          if (f[i] == '\'' && i + 1 < f.size() && f[i + 1] == '\'') { sheet += '\''; i += 2; continue; }
          if (f[i] == '\'') { ++i; break; }
          sheet += f[i++];
        }
      } else {
        while (i < f.size() && isNameChar(static_cast<unsigned char>(f[i]))) sheet += f[i++];
      }
      if (i < f.size() && f[i] == '!' && sheet == from) {
        out += sheetPrefix(to);
        ++i;
      } else {
        out += f.substr(start, i - start);
      }
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

// Example with rows 5..7 deleted: "A3:A10 B6" becomes "A3:A7", because B6 is dropped. Pieces that
// do not parse whole are kept as written, and kept pieces keep their original text.
std::string sqrefAfterDelete(std::string_view sqref, int first, int last) {
  std::string out;
  for (const auto& part : splitTopLevel(sqref, ' ')) {
    if (part.empty()) continue;
    RefArea a;
    if (parseRef(part, 0, a) != part.size()) {
      out += (out.empty() ? "" : " ") + part;
      continue;
    }
    const RefFate fate = deleteRowsFate(a, first, last);
    if (fate == RefFate::Deleted) continue;
    // An area shrunk to one cell is written as a cell, so "B4:B6" becomes "B4".
    if (a.kind == RefArea::Kind::Area && a.row1 == a.row2 && a.col1 == a.col2) a.kind = RefArea::Kind::Cell;
    out += (out.empty() ? "" : " ") + (fate == RefFate::Keep ? part : renderRef(a));
  }
  return out;
}

}  // namespace zamru::excel
