#pragma once
// The look of one cell. Every property is optional so that styles can be layered:
// the workbook default, then each range that covers the cell, then the cell's own.
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace zamru::templates {

struct Style {
  std::optional<std::string> font;
  std::optional<double> size;
  std::optional<bool> bold, italic, underline, wrap, shrink;
  std::optional<std::string> color;  // "#RRGGBB"
  std::optional<std::string> align, valign;
  std::optional<int> indent, rotation;
  std::optional<std::string> fill;  // "#RRGGBB"
  std::optional<std::string> numberFormat;
  std::optional<std::string> top, bottom, left, right;  // border styles

  // Properties set in over replace those here.
  void layer(const Style& over);
  // A text that is equal exactly for equal styles; the format cache keys on it.
  std::string key() const;
};

using NamedStyles = std::map<std::string, Style>;

// A style written as an object, as the name of a named style, or as a list of both
// (later entries win). Throws SourceError naming `where` for unknown keys or values.
Style parseStyle(const nlohmann::ordered_json& j, const NamedStyles& named, const std::string& where);

// Border style names accepted in sources; used to validate and to map to libxlsxwriter.
bool isBorderStyle(const std::string& name);

}  // namespace zamru::templates
