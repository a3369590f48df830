#pragma once
// Text boxes for forms (vertical captions, notes beside a frame). libxlsxwriter cannot
// write them, so they are added to the finished package as drawing parts.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zamru::templates {

struct TextBox {
  uint32_t row = 0, col = 0;           // anchor cell, 0-based
  double offsetX = 0, offsetY = 0;     // points from the anchor cell's top left corner
  double width = 0, height = 0;        // points
  std::string text;                    // line feeds start new paragraphs
  bool vertical = false;               // East Asian vertical writing
  std::string font = "ＭＳ 明朝";
  double fontSize = 11;
  bool outline = true;
};

// The drawing part for the boxes of one sheet.
std::string drawingXml(const std::vector<TextBox>& boxes);

// Adds the boxes of each sheet (index = sheet order, as libxlsxwriter numbers the parts)
// to the package at `xlsx`. Throws std::runtime_error when the package cannot be changed.
void addTextBoxes(const std::filesystem::path& xlsx, const std::vector<std::vector<TextBox>>& boxesBySheet);

}  // namespace zamru::templates
