#pragma once
// The drawing part of a worksheet (shapes, pictures, text boxes): anchors move with the
// rows they sit on, are cloned with a pasted block, and text boxes are added here.
#include <pugixml.hpp>

#include <string>
#include <vector>

namespace zamru::excel {

struct TextBoxSpec;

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
  // Places copies of such anchors with their top at `row`, with fresh shape ids.
  void pasteAnchors(const std::vector<std::string>& anchors, int row);
  // Rows first..last are gone: anchors inside them go, anchors below move up.
  void deleteRows(int first, int last);
  struct Marker {
    int col = 0, row = 0;
    long long colOff = 0, rowOff = 0;
  };
  // A text box between two cell positions, so that it moves with its rows like a
  // shape placed in Excel.
  void addTextBox(const TextBoxSpec& box, const Marker& from, const Marker& to);
  std::vector<std::string> texts() const;

 private:
  unsigned nextShapeId();
  std::string part_;
  unsigned maxId_ = 1;
  pugi::xml_document doc_;
  bool changed_ = false;
};

}  // namespace zamru::excel
