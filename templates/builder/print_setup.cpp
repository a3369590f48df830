/*
 * Applies a sheet's "print" object to a libxlsxwriter worksheet: paper, orientation, margins,
 * fitting, scale, centring, gridlines, print area, repeated rows and columns, page breaks, header
 * and footer. Each key is checked and converted: centimetres become inches, and A1 text becomes
 * 0-based ranges. Any fault is thrown as SourceError naming the key's path. Margins are read
 * before the header and footer loop, because the header and footer margins travel in those calls'
 * options rather than in worksheet_set_margins.
 */
#include <map>
#include <vector>

#include "cell_address.h"
#include "json_fields.h"
#include "sheet_writer.h"
#include "source_error.h"

namespace zamru::templates {
namespace {

// Margins are written in centimetres, as the page setup of a Japanese spreadsheet shows them.
double inches(const nlohmann::ordered_json& v, const std::string& where) {
  // For example, 2.54 cm gives 1 inch and 1.9 cm gives about 0.75 inch.
  const double cm = numberField(v, where);
  if (cm < 0 || cm > 20) throw SourceError(where, "余白は 0 から 20 cm で指定してください");
  return cm / 2.54;
}

// Turns the std::invalid_argument from the address parsers into a SourceError that carries the
// source path.
template <typename Parse>
CellRange address(const nlohmann::ordered_json& v, Parse parse, const std::string& where) {
  try {
    return parse(textField(v, where));
  } catch (const std::invalid_argument& e) {
    throw SourceError(where, e.what());
  }
}

void setPaper(lxw_worksheet* ws, const nlohmann::ordered_json& v, const std::string& where) {
  // Excel's paper codes; B4 and B5 are the JIS sizes Japanese offices use.
  static const std::map<std::string, uint8_t> papers = {{"A3", 8}, {"A4", 9}, {"A5", 11}, {"B4", 12}, {"B5", 13}};
  // An unknown paper name is rejected, and the message lists the allowed names.
  const std::string name = textField(v, where);
  const auto it = papers.find(name);
  if (it == papers.end()) throw SourceError(where, "用紙 \"" + name + "\" は使えません（A3, A4, A5, B4, B5）");
  worksheet_set_paper(ws, it->second);
}

void setMargins(lxw_worksheet* ws, const nlohmann::ordered_json& m, const std::string& where, double& header,
                double& footer) {
  // The header and footer margins are returned through the references instead of being set here.
  // The fallbacks are already in inches and are not converted.
  onlyKeys(m, {"left", "right", "top", "bottom", "header", "footer"}, where);
  // Excel's defaults for whatever the source leaves out.
  const auto get = [&](const char* key, double fallback) {
    return m.contains(key) ? inches(m[key], where + "." + key) : fallback;
  };
  worksheet_set_margins(ws, get("left", 0.7), get("right", 0.7), get("top", 0.75), get("bottom", 0.75));
  header = get("header", 0.3);
  footer = get("footer", 0.3);
}

void setBreaks(lxw_worksheet* ws, const nlohmann::ordered_json& v, const std::string& where) {
  if (!v.is_array()) throw SourceError(where, "改ページする行（その行の下で改ページ）の並びで指定してください");
  std::vector<lxw_row_t> rows;
  for (size_t i = 0; i < v.size(); ++i) {
    const std::string at = where + "[" + std::to_string(i) + "]";
    // Accepts only whole numbers from 1 to 1048575. For example, 3.5 fails because the cast to
    // lxw_row_t gives 3, which differs from 3.5.
    const double row = numberField(v[i], at);
    if (row < 1 || row > 1048575 || row != double(lxw_row_t(row)))
      throw SourceError(at, "行番号（1 以上の整数）で指定してください");
    // The breaks must rise strictly, so a repeated row is rejected as well.
    if (!rows.empty() && row <= rows.back()) throw SourceError(at, "改ページは上から順に並べてください");
    // libxlsxwriter takes the first row of the next page, 0-based: the same number.
    rows.push_back(lxw_row_t(row));
  }
  // libxlsxwriter reads the break list up to a 0 entry. When the source list is empty, only this 0
  // is present, and the size test skips the call.
  rows.push_back(0);
  if (rows.size() > 1 && worksheet_set_h_pagebreaks(ws, rows.data()) != LXW_NO_ERROR)
    throw SourceError(where, "改ページが多すぎます（1023 まで）");
}

}  // namespace

void applyPrintSetup(lxw_worksheet* ws, const nlohmann::ordered_json& print, const std::string& where) {
  onlyKeys(print,
           {"paper", "orientation", "margins", "fit", "scale", "center_horizontally", "center_vertically", "area",
            "title_rows", "title_columns", "breaks", "header", "footer", "gridlines"},
           where);
  if (print.contains("paper")) setPaper(ws, print["paper"], where + ".paper");
  if (print.contains("orientation")) {
    const std::string o = textField(print["orientation"], where + ".orientation");
    if (o == "landscape") worksheet_set_landscape(ws);
    else if (o == "portrait") worksheet_set_portrait(ws);
    else throw SourceError(where + ".orientation", "portrait か landscape で指定してください");
  }
  // These defaults reach the header and footer loop when "margins" is absent.
  double headerMargin = 0.3, footerMargin = 0.3;
  if (print.contains("margins")) setMargins(ws, print["margins"], where + ".margins", headerMargin, footerMargin);
  if (print.contains("fit")) {
    const auto& fit = print["fit"];
    onlyKeys(fit, {"width", "height"}, where + ".fit");
    // A missing dimension becomes 0, which libxlsxwriter takes as "as many pages as needed". So
    // {"width": 1} fits the sheet to one page across. Fractions are cut off by the cast.
    const auto pages = [&](const char* key) {
      return fit.contains(key) ? uint16_t(numberField(fit[key], where + ".fit." + key)) : uint16_t(0);
    };
    worksheet_fit_to_pages(ws, pages("width"), pages("height"));
  }
  if (print.contains("scale")) {
    const double scale = numberField(print["scale"], where + ".scale");
    // Accepts 10 to 400 percent; the cast drops any fraction.
    if (scale < 10 || scale > 400) throw SourceError(where + ".scale", "倍率は 10 から 400 (%) で指定してください");
    worksheet_set_print_scale(ws, uint16_t(scale));
  }
  // A flag set to false leaves the default unchanged, but it must still be a boolean.
  if (print.contains("center_horizontally") && flagField(print["center_horizontally"], where + ".center_horizontally"))
    worksheet_center_horizontally(ws);
  if (print.contains("center_vertically") && flagField(print["center_vertically"], where + ".center_vertically"))
    worksheet_center_vertically(ws);
  if (print.contains("gridlines") && flagField(print["gridlines"], where + ".gridlines"))
    worksheet_gridlines(ws, LXW_SHOW_PRINT_GRIDLINES);
  if (print.contains("area")) {
    const CellRange r = address(print["area"], parseRange, where + ".area");
    worksheet_print_area(ws, r.firstRow, lxw_col_t(r.firstCol), r.lastRow, lxw_col_t(r.lastCol));
  }
  if (print.contains("title_rows")) {
    // "1:3" repeats 0-based rows 0 to 2 at the top of each page.
    const CellRange r = address(print["title_rows"], parseRows, where + ".title_rows");
    worksheet_repeat_rows(ws, r.firstRow, r.lastRow);
  }
  if (print.contains("title_columns")) {
    const CellRange r = address(print["title_columns"], parseColumns, where + ".title_columns");
    worksheet_repeat_columns(ws, lxw_col_t(r.firstCol), lxw_col_t(r.lastCol));
  }
  if (print.contains("breaks")) setBreaks(ws, print["breaks"], where + ".breaks");

  // Both the header and the footer are always set, with empty text when the source has none, so
  // that their margins are applied either way. A failure carries libxlsxwriter's own error text.
  for (const char* part : {"header", "footer"}) {
    const bool isHeader = std::string(part) == "header";
    lxw_header_footer_options options = {};
    options.margin = isHeader ? headerMargin : footerMargin;
    const std::string text = print.contains(part) ? textField(print[part], where + "." + part) : std::string();
    const lxw_error err = isHeader ? worksheet_set_header_opt(ws, text.c_str(), &options)
                                   : worksheet_set_footer_opt(ws, text.c_str(), &options);
    if (err != LXW_NO_ERROR) throw SourceError(where + "." + part, std::string("設定できません: ") + lxw_strerror(err));
  }
}

}  // namespace zamru::templates
