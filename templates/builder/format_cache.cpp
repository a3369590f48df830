/*
 * Turns a Style into a libxlsxwriter format, creating one format for each distinct Style::key()
 * and handing back the same pointer for any later Style with that key. Names for borders and
 * alignments are mapped through fixed tables. map::at throws std::out_of_range on a name outside
 * the table, and std::stoul throws on a colour that is not hex. The formats belong to the
 * workbook; the cache keeps only pointers to them.
 */
#include "format_cache.h"

#include <map>

namespace zamru::templates {
namespace {

// Skips the first character of the colour and reads the rest as hex, so "#FF0000" becomes
// 0xFF0000.
lxw_color_t rgb(const std::string& hex) { return lxw_color_t(std::stoul(hex.substr(1), nullptr, 16)); }

uint8_t border(const std::string& name) {
  static const std::map<std::string, uint8_t> styles = {
      {"none", LXW_BORDER_NONE},     {"thin", LXW_BORDER_THIN},     {"medium", LXW_BORDER_MEDIUM},
      {"thick", LXW_BORDER_THICK},   {"dashed", LXW_BORDER_DASHED}, {"dotted", LXW_BORDER_DOTTED},
      {"double", LXW_BORDER_DOUBLE}, {"hair", LXW_BORDER_HAIR},     {"medium_dashed", LXW_BORDER_MEDIUM_DASHED}};
  return styles.at(name);
}

uint8_t align(const std::string& name) {
  static const std::map<std::string, uint8_t> aligns = {
      {"left", LXW_ALIGN_LEFT},       {"center", LXW_ALIGN_CENTER},   {"right", LXW_ALIGN_RIGHT},
      {"fill", LXW_ALIGN_FILL},       {"justify", LXW_ALIGN_JUSTIFY}, {"center_across", LXW_ALIGN_CENTER_ACROSS},
      {"distributed", LXW_ALIGN_DISTRIBUTED}};
  return aligns.at(name);
}

uint8_t valign(const std::string& name) {
  static const std::map<std::string, uint8_t> valigns = {
      {"top", LXW_ALIGN_VERTICAL_TOP},         {"center", LXW_ALIGN_VERTICAL_CENTER},
      {"bottom", LXW_ALIGN_VERTICAL_BOTTOM},   {"justify", LXW_ALIGN_VERTICAL_JUSTIFY},
      {"distributed", LXW_ALIGN_VERTICAL_DISTRIBUTED}};
  return valigns.at(name);
}

}  // namespace

lxw_format* FormatCache::get(const Style& s) {
  const std::string key = s.key();
  // Styles that share a key share a format. The key must therefore reflect every field read below,
  // or two different looks would collapse into one format.
  if (auto it = formats_.find(key); it != formats_.end()) return it->second;

  lxw_format* f = workbook_add_format(workbook_);
  if (s.font) format_set_font_name(f, s.font->c_str());
  if (s.size) format_set_font_size(f, *s.size);
  if (s.bold.value_or(false)) format_set_bold(f);
  if (s.italic.value_or(false)) format_set_italic(f);
  if (s.underline.value_or(false)) format_set_underline(f, LXW_UNDERLINE_SINGLE);
  if (s.wrap.value_or(false)) format_set_text_wrap(f);
  if (s.shrink.value_or(false)) format_set_shrink(f);
  if (s.color) format_set_font_color(f, rgb(*s.color));
  if (s.align) format_set_align(f, align(*s.align));
  // libxlsxwriter takes the vertical alignment constants through the same format_set_align call as
  // the horizontal ones.
  if (s.valign) format_set_align(f, valign(*s.valign));
  if (s.indent) format_set_indent(f, uint8_t(*s.indent));
  // libxlsxwriter takes stacked (vertical) text as 270 and writes it as Excel's 255.
  if (s.rotation) format_set_rotation(f, int16_t(*s.rotation == 255 ? 270 : *s.rotation));
  // A fill is set as a solid pattern, whose background colour is the colour the cell shows.
  if (s.fill) {
    format_set_pattern(f, LXW_PATTERN_SOLID);
    format_set_bg_color(f, rgb(*s.fill));
  }
  if (s.numberFormat) format_set_num_format(f, s.numberFormat->c_str());
  if (s.top) format_set_top(f, border(*s.top));
  if (s.bottom) format_set_bottom(f, border(*s.bottom));
  if (s.left) format_set_left(f, border(*s.left));
  if (s.right) format_set_right(f, border(*s.right));
  // The format is stored only after every property has been set on it.
  formats_.emplace(key, f);
  return f;
}

}  // namespace zamru::templates
