/*
 * Checks the JSON type of a source value before reading it. A mismatch throws SourceError carrying
 * the caller's path, so callers can read fields without checks of their own.
 */
#include "json_fields.h"

#include "source_error.h"

namespace zamru::templates {

std::string textField(const nlohmann::ordered_json& v, const std::string& where) {
  if (!v.is_string()) throw SourceError(where, "文字列で指定してください");
  return v.get<std::string>();
}

double numberField(const nlohmann::ordered_json& v, const std::string& where) {
  if (!v.is_number()) throw SourceError(where, "数値で指定してください");
  return v.get<double>();
}

bool flagField(const nlohmann::ordered_json& v, const std::string& where) {
  if (!v.is_boolean()) throw SourceError(where, "true か false で指定してください");
  return v.get<bool>();
}

// Also fails on a non-object. The first unknown key, in source order, is reported with its name
// added to the path.
void onlyKeys(const nlohmann::ordered_json& object, const std::set<std::string>& allowed, const std::string& where) {
  if (!object.is_object()) throw SourceError(where, "オブジェクト { … } で指定してください");
  for (const auto& [key, v] : object.items())
    if (!allowed.count(key)) throw SourceError(where + "." + key, "不明な項目です");
}

}  // namespace zamru::templates
