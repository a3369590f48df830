// The worksheet's side of its drawing: finding or creating the part, placing text boxes.
#include <cmath>
#include <cstdlib>

#include "excel/drawing.h"
#include "excel/workbook.h"
#include "excel/workbook_view.h"
#include "excel/worksheet.h"
#include "excel/xml_part.h"

namespace zamru::excel {

namespace {
// Returns the value of the first attribute whose qualified name ends in ":id", whatever its
// prefix, or an empty string when there is none.
std::string relationshipId(const pugi::xml_node& node) {
  for (auto a : node.attributes()) {
    const std::string_view n = a.name();
    if (n.size() > 3 && n.substr(n.size() - 3) == ":id") return a.value();
  }
  return {};
}
}  // namespace

// Looks the drawing up only once. The flag is set before the lookup, so a sheet without a drawing
// element, or whose relationship points at no existing part, is not searched again and keeps
// returning null.
Drawing* Worksheet::drawing() {
  if (!drawingLoaded_) {
    drawingLoaded_ = true;
    if (auto node = child(root(), "drawing")) {
      const auto part = book_.relationshipsOf(part_).partOfId(relationshipId(node));
      if (!part.empty() && book_.package().has(part)) drawing_ = std::make_unique<Drawing>(part, book_.package().read(part));
    }
  }
  return drawing_.get();
}

// Collects every internal relationship target of the sheet, resolved against the sheet's part, not
// only the drawings.
std::vector<std::string> Worksheet::drawingParts() const {
  std::vector<std::string> out;
  for (const auto& r : book_.relationshipsOf(part_).all())
    if (!r.external) out.push_back(resolveTarget(part_, r.target));
  return out;
}

// A new drawing needs four things to stay consistent: a fresh part name, a relationship from the
// sheet, a content type, and a drawing element carrying the relationship id under the sheet's own
// prefix.
Drawing& Worksheet::ensureDrawing() {
  if (auto* d = drawing()) return *d;
  const auto part = book_.unusedPartName("xl/drawings/drawing", ".xml");
  auto rels = book_.relationshipsOf(part_);
  const auto id = rels.add(rel::kDrawing, part);
  book_.storeRelationships(rels);
  book_.addContentType(part, "application/vnd.openxmlformats-officedocument.drawing+xml");
  // The r: prefix of the relationships namespace, declared on the root if missing.
  std::string prefix;
  // If several prefixes are bound to the namespace, the last one found is used.
  for (auto a : root().attributes()) {
    const std::string_view n = a.name();
    if (n.substr(0, 6) == "xmlns:" && std::string_view(a.value()) == rel::kNamespace) prefix = std::string(n.substr(6));
  }
  if (prefix.empty()) {
    prefix = "r";
    root().append_attribute("xmlns:r") = rel::kNamespace;
  }
  ensureChild("drawing").append_attribute((prefix + ":id").c_str()) = id.c_str();
  drawing_ = std::make_unique<Drawing>(part);
  book_.package().replace(part, drawing_->bytes());  // reserves the name
  touch();
  return *drawing_;
}

// Widths are walked column by column until the next one would pass x. With no defaultColWidth
// every column is 48 pt wide, so x = 100 passes two columns (96 pt) and gives col 2 (0-based),
// with an offset of 4 pt × 12700 EMU per point = 50800.
Worksheet::Marker Worksheet::markerAt(double x, double y, int fromRow, double fromTop) const {
  Marker m;
  // Columns: widths are in characters of the default font's digit width (7 px).
  const auto format = child(root(), "sheetFormatPr");
  // Characters times 7 gives pixels, rounded, and 0.75 turns pixels into points: a width of 10
  // gives 70 px, which is 52.5 pt.
  const double defaultWidthPt =
      format.attribute("defaultColWidth") ? std::round(format.attribute("defaultColWidth").as_double() * 7) * 0.75 : 48.0;
  const auto cols = children(child(root(), "cols"), "col");
  auto widthOf = [&](int col) {
    for (const auto& c : cols)
      if (col >= c.attribute("min").as_int() && col <= c.attribute("max").as_int())
        return c.attribute("hidden").as_bool() ? 0.0 : std::round(c.attribute("width").as_double() * 7) * 0.75;
    return defaultWidthPt;
  };
  double left = 0;
  int col = 1;
  while (col < kMaxCol && left + widthOf(col) <= x) left += widthOf(col++);
  m.col = col - 1;
  m.colOff = std::llround((x - left) * 12700);

  const double defaultHeightPt = defaultRowHeight();
  double top = fromTop;
  int row = fromRow;
  // Steps over `count` default-height rows starting at `row`. With rows 13.5 pt high from top 0
  // and y = 30, k = 2, so the marker lands on row 2 (0-based) with an offset of (30 − 27) × 12700
  // = 38100.
  auto inDefaultRows = [&](int count) {
    if (y < top + count * defaultHeightPt) {
      const int k = static_cast<int>((y - top) / defaultHeightPt);
      m.row = row + k - 1;
      m.rowOff = std::llround((y - top - k * defaultHeightPt) * 12700);
      return true;
    }
    top += count * defaultHeightPt;
    row += count;
    return false;
  };
  // Only stored rows have their own heights, so each gap before a stored row is covered as default
  // rows. fromTop must be the top of fromRow for the result to be right.
  for (size_t i = data_.lowerRow(fromRow); i < data_.rows.size(); ++i) {
    const XRow& r = data_.rows[i];
    if (inDefaultRows(r.r - row)) return m;
    const double h = rowHeight(r);
    if (y < top + h) {
      m.row = r.r - 1;
      m.rowOff = std::llround((y - top) * 12700);
      return m;
    }
    top += h;
    row = r.r + 1;
  }
  inDefaultRows(kMaxRow);
  return m;
}

double Worksheet::defaultRowHeight() const {
  return child(root(), "sheetFormatPr").attribute("defaultRowHeight").as_double(13.5);
}

// The row's attributes are read as pooled text. A hidden row counts as 0 high; otherwise the row
// uses its ht value, or the default height when it has none.
double Worksheet::rowHeight(const XRow& r) const {
  const auto& attrs = data_.pooled(r.attrs);
  if (attrs.find("hidden=\"1\"") != std::string::npos || attrs.find("hidden=\"true\"") != std::string::npos) return 0.0;
  const auto at = attrs.find(" ht=\"");
  return at == std::string::npos ? defaultRowHeight() : std::atof(attrs.c_str() + at + 5);
}

// With a default height of 13.5 and only row 3 stored at 20 pt, rowTop(5) is 2 × 13.5 + 20 = 47
// after row 3, plus one default row for row 4, giving 60.5.
double Worksheet::rowTop(int row) const {
  const double defaultHeight = defaultRowHeight();
  double top = 0;
  int counted = 1;  // rows above `counted` are summed
  for (size_t i = 0; i < data_.rows.size() && data_.rows[i].r < row; ++i) {
    top += (data_.rows[i].r - counted) * defaultHeight + rowHeight(data_.rows[i]);
    counted = data_.rows[i].r + 1;
  }
  return top + (row - counted) * defaultHeight;
}

// box.top is measured from topRow, so it becomes an absolute sheet position before the anchors are
// computed. Both corner walks then start at topRow instead of row 1.
void Worksheet::addTextBox(const TextBoxShape& box) {
  if (box.width <= 0 || box.height <= 0) throw ExcelError("シート「" + name_ + "」: テキストボックスの大きさが不正です");
  if (box.topRow < 1 || box.topRow > kMaxRow) throw ExcelError("シート「" + name_ + "」: テキストボックスの行が不正です");
  TextBoxShape placed = box;
  const double pageTop = rowTop(box.topRow);
  placed.top = pageTop + box.top;
  placed.topRow = 1;
  const auto from = markerAt(placed.left, placed.top, box.topRow, pageTop);
  const auto to = markerAt(placed.left + placed.width, placed.top + placed.height, box.topRow, pageTop);
  ensureDrawing().addTextBox(placed, {from.col, from.row, from.colOff, from.rowOff}, {to.col, to.row, to.colOff, to.rowOff});
  touch();
}

// A sheet without a drawing gives an empty list, and no drawing part is created.
std::vector<std::string> Worksheet::textBoxTexts() {
  auto* d = drawing();
  return d ? d->texts() : std::vector<std::string>{};
}

std::vector<std::string> Worksheet::textBoxPlaces() {
  auto* d = drawing();
  return d ? d->textBoxPlaces() : std::vector<std::string>{};
}

}  // namespace zamru::excel
