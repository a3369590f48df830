#pragma once
// The drawing part of a worksheet (shapes, pictures, text boxes): anchors move with the
// rows they sit on, are cloned with a pasted block, and text boxes are added here.
#include <pugixml.hpp>

#include <functional>
#include <string>
#include <vector>

namespace zamru::excel {

struct TextBoxShape;

class Drawing {
 public:
  Drawing(std::string part, const std::string& xml);
  // A new, empty drawing part.
  explicit Drawing(std::string part);

  const std::string& part() const { return part_; }
  bool changed() const { return changed_; }
  std::string bytes() const;

  // Anchors whose top row lies in rows first..last (1-based), as XML with rows made
  // relative to `first`.
  std::vector<std::string> anchorsInRows(int first, int last) const;
  // Places copies of such anchors with their top at `row`, with fresh shape ids; the
  // shapes' own offsets move down by `shiftEmu` (the distance between the block's first
  // row and `row`), so that readers that place a shape by its offset agree with those
  // that place it by its anchor.
  void pasteAnchors(const std::vector<std::string>& anchors, int row, long long shiftEmu);
  // Rows first..last are gone: anchors inside them go, anchors below move up, in their
  // markers and in their shapes' offsets. `rowTopEmu` gives the top of a row (0-based)
  // as the sheet was before the deletion.
  void deleteRows(int first, int last, const std::function<long long(int)>& rowTopEmu);
  struct Marker {
    int col = 0, row = 0;
    long long colOff = 0, rowOff = 0;
  };
  // A text box between two cell positions, so that it moves with its rows like a
  // shape placed in Excel.
  void addTextBox(const TextBoxShape& box, const Marker& from, const Marker& to);
  std::vector<std::string> texts() const;
  // Where each text box lies, for dumps: its anchor cell with the offset from the cell's
  // corner and its size in points, and the writing direction ("C3+7.5+5.0 50x200 縦").
  std::vector<std::string> textBoxPlaces() const;

 private:
  unsigned nextShapeId();
  std::string part_;
  unsigned maxId_ = 1;
  pugi::xml_document doc_;
  bool changed_ = false;
};

}  // namespace zamru::excel
