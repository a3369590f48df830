/*
 * Decides for each cell style whether its numbers show as dates or times. dateStyles parses
 * styles.xml and judges each custom numFmt by its code with isDateFormatCode, keyed by id. It then
 * walks cellXfs in order, so entry i of the result belongs to style i. An id with no custom entry
 * falls back to isBuiltinDateFormat, so a custom format that reuses a built-in id is judged by its
 * own code.
 */
#include "excel/number_format.h"

#include <cctype>
#include <map>

#include "excel/xml_part.h"

namespace zamru::excel {

bool isBuiltinDateFormat(int id) {
  return (id >= 14 && id <= 22) || (id >= 45 && id <= 47) || (id >= 27 && id <= 36) || (id >= 50 && id <= 58);
}

bool isDateFormatCode(std::string_view code) {
  for (size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    // "General" is passed over as one word so that its g, e and r are not taken for date letters;
    // i moves six places here and the loop's ++i makes seven.
    if ((c == 'G' || c == 'g') && code.size() - i >= 7) {
      std::string word(code.substr(i, 7));
      for (auto& ch : word) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      if (word == "general") {
        i += 6;
        continue;
      }
    }
    switch (c) {
      case ';': return false;  // first section only
      case '"': {
        const auto end = code.find('"', i + 1);
        // An opening quote that is never closed ends the scan with no date found.
        if (end == std::string_view::npos) return false;
        i = end;
        break;
      }
      case '\\':
      case '_':
      case '*': ++i; break;  // escaped character, padding, fill
      case '[': {
        // [$-411], [DBNum1], [Red], [<100]; elapsed-time [h], [mm], [ss] are times
        const auto end = code.find(']', i + 1);
        if (end == std::string_view::npos) return false;
        const auto inner = code.substr(i + 1, end - i - 1);
        // Only brackets made entirely of h, m and s letters count as times: "[h]:mm" is a date
        // format at once, while "[Red]0" skips the whole tag, so the d of Red is never seen.
        if (!inner.empty() && inner.find_first_not_of("hHmMsS") == std::string_view::npos) return true;
        i = end;
        break;
      }
      case 'E':
        // "0.00E+00" passes through as scientific notation; an E followed by anything else is a
        // date letter.
        if (i + 1 < code.size() && (code[i + 1] == '+' || code[i + 1] == '-')) break;  // exponent
        return true;
      case 'y': case 'Y': case 'm': case 'M': case 'd': case 'D':
      case 'h': case 'H': case 's': case 'S': case 'g': case 'G': case 'e':
        return true;
      default: break;
    }
  }
  return false;
}

std::vector<bool> dateStyles(const std::string& stylesXml, const std::string& part) {
  pugi::xml_document doc;
  parseXml(doc, stylesXml, part);
  const auto root = doc.document_element();
  std::map<int, bool> custom;
  for (auto f : children(child(root, "numFmts"), "numFmt"))
    custom[f.attribute("numFmtId").as_int()] = isDateFormatCode(f.attribute("formatCode").value());
  std::vector<bool> out;
  for (auto xf : children(child(root, "cellXfs"), "xf")) {
    const int id = xf.attribute("numFmtId").as_int();
    const auto it = custom.find(id);
    // Unknown ids, including 0 when numFmtId is absent, go to the built-in table.
    out.push_back(it != custom.end() ? it->second : isBuiltinDateFormat(id));
  }
  return out;
}

}  // namespace zamru::excel
