#pragma once
// Typed reads of source fields that name the place of a fault in their message.
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace zamru::templates {

std::string textField(const nlohmann::ordered_json& v, const std::string& where);
double numberField(const nlohmann::ordered_json& v, const std::string& where);
bool flagField(const nlohmann::ordered_json& v, const std::string& where);
// Rejects keys outside `allowed`, so that a misspelt key is reported instead of ignored.
void onlyKeys(const nlohmann::ordered_json& object, const std::set<std::string>& allowed, const std::string& where);

}  // namespace zamru::templates
