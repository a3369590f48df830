/*
 * Turns the JSON form of a cell style into a Style whose properties are all optional, layers
 * styles, and gives each a text key. parseStyle resolves a name against the named styles, reads an
 * object key by key through parseObject, or layers the entries of an array in order. Any unknown
 * key or value throws SourceError with the JSON path of the fault.
 */
#include "style.h"

#include <set>
#include <sstream>

#include "json_fields.h"
#include "source_error.h"

namespace zamru::templates {
namespace {

const std::set<std::string> kBorders = {"none", "thin", "medium", "thick", "dashed", "dotted",
                                        "double", "hair", "medium_dashed"};
const std::set<std::string> kAligns = {"left", "center", "right", "fill", "justify", "center_across",
                                       "distributed"};
const std::set<std::string> kValigns = {"top", "center", "bottom", "justify", "distributed"};

// Replaces mine only when theirs holds a value, so a later style never erases what an earlier one
// set.
template <typename T>
void over(std::optional<T>& mine, const std::optional<T>& theirs) {
  if (theirs) mine = theirs;
}

template <typename T>
void put(std::ostringstream& out, const char* name, const std::optional<T>& v) {
  // An unset property writes nothing; a set one writes its short name, "=", its value and ";",
  // such as "size=10.5;".
  if (v) out << name << '=' << *v << ';';
}

std::string oneOf(const nlohmann::ordered_json& v, const std::set<std::string>& allowed, const std::string& where) {
  const std::string s = textField(v, where);
  if (!allowed.count(s)) {
    std::string list;
    // Built from the set in its sorted order, so the message lists every allowed name.
    for (const auto& a : allowed) list += (list.empty() ? "" : ", ") + a;
    throw SourceError(where, "\"" + s + "\" は使えません（" + list + "）");
  }
  return s;
}

std::string colour(const nlohmann::ordered_json& v, const std::string& where) {
  const std::string s = textField(v, where);
  // Exactly "#" and six hex digits of either case; "#abc" or "red" are refused, and the case given
  // is kept.
  const bool ok = s.size() == 7 && s[0] == '#' &&
                  s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!ok) throw SourceError(where, "色は \"#RRGGBB\" で指定してください");
  return s;
}

void parseObject(const nlohmann::ordered_json& j, Style& s, const std::string& where) {
  // ordered_json keeps source order, so keys act in the order written: {"border": "thin", "top":
  // "double"} gives a double top with thin sides, but with the keys swapped all four sides are
  // thin.
  for (const auto& [key, v] : j.items()) {
    const std::string at = where + "." + key;
    if (key == "font") s.font = textField(v, at);
    else if (key == "size") s.size = numberField(v, at);
    else if (key == "bold") s.bold = flagField(v, at);
    else if (key == "italic") s.italic = flagField(v, at);
    else if (key == "underline") s.underline = flagField(v, at);
    else if (key == "wrap") s.wrap = flagField(v, at);
    else if (key == "shrink") s.shrink = flagField(v, at);
    else if (key == "color") s.color = colour(v, at);
    else if (key == "fill") s.fill = colour(v, at);
    else if (key == "align") s.align = oneOf(v, kAligns, at);
    else if (key == "valign") s.valign = oneOf(v, kValigns, at);
    else if (key == "indent") s.indent = int(numberField(v, at));
    else if (key == "rotation") {
      // 255 is Excel's stacked (vertical) text, what tategaki labels use.
      const int r = int(numberField(v, at));
      // int truncates the number first, so 45.7 is checked and kept as 45.
      if (r != 255 && (r < -90 || r > 90)) throw SourceError(at, "-90 から 90 か 255（縦書き）で指定してください");
      s.rotation = r;
    } else if (key == "format") s.numberFormat = textField(v, at);
    else if (key == "border") s.top = s.bottom = s.left = s.right = oneOf(v, kBorders, at);
    else if (key == "top") s.top = oneOf(v, kBorders, at);
    else if (key == "bottom") s.bottom = oneOf(v, kBorders, at);
    else if (key == "left") s.left = oneOf(v, kBorders, at);
    else if (key == "right") s.right = oneOf(v, kBorders, at);
    else throw SourceError(at, "不明な書式の項目です");
  }
}

}  // namespace

void Style::layer(const Style& o) {
  // Layering the default, then each range, then the cell's own style leaves the cell's own value
  // wherever it sets one.
  over(font, o.font);
  over(size, o.size);
  over(bold, o.bold);
  over(italic, o.italic);
  over(underline, o.underline);
  over(wrap, o.wrap);
  over(shrink, o.shrink);
  over(color, o.color);
  over(align, o.align);
  over(valign, o.valign);
  over(indent, o.indent);
  over(rotation, o.rotation);
  over(fill, o.fill);
  over(numberFormat, o.numberFormat);
  over(top, o.top);
  over(bottom, o.bottom);
  over(left, o.left);
  over(right, o.right);
}

std::string Style::key() const {
  std::ostringstream out;
  // Seventeen significant digits print any double so that it reads back equal, so sizes differing
  // in a late digit still get different keys.
  out.precision(17);
  put(out, "font", font);
  put(out, "size", size);
  put(out, "b", bold);
  put(out, "i", italic);
  put(out, "u", underline);
  put(out, "wrap", wrap);
  put(out, "shrink", shrink);
  put(out, "color", color);
  put(out, "align", align);
  put(out, "valign", valign);
  put(out, "indent", indent);
  put(out, "rot", rotation);
  put(out, "fill", fill);
  put(out, "nf", numberFormat);
  put(out, "t", top);
  put(out, "bo", bottom);
  put(out, "l", left);
  put(out, "r", right);
  return out.str();
}

Style parseStyle(const nlohmann::ordered_json& j, const NamedStyles& named, const std::string& where) {
  Style s;
  if (j.is_string()) {
    // named holds only styles read so far, in source order, so a named style can refer back but
    // never forward or to itself.
    const auto it = named.find(j.get<std::string>());
    if (it == named.end()) throw SourceError(where, "書式 \"" + j.get<std::string>() + "\" は styles にありません");
    s = it->second;
  } else if (j.is_object()) {
    parseObject(j, s, where);
  } else if (j.is_array()) {
    // Later entries win: ["title", {"size": 14}] takes everything from "title", then size 14. An
    // entry may itself be an array, and its path gets a further index.
    for (size_t i = 0; i < j.size(); ++i) s.layer(parseStyle(j[i], named, where + "[" + std::to_string(i) + "]"));
  } else {
    throw SourceError(where, "書式は名前・オブジェクト・その並びで指定してください");
  }
  return s;
}

bool isBorderStyle(const std::string& name) { return kBorders.count(name) > 0; }

}  // namespace zamru::templates
