#pragma once
// "地目.txt" in the program folder, read once at start-up by the window and by
// `--convert`.
#include <filesystem>
#include <optional>

#include "convert/category_list.h"
#include "host/host.h"

namespace zamru::convert {

inline constexpr const char* kCategoryFileName = "地目.txt";

// Without the list every category would silently convert to an empty name, so a missing
// or unreadable file is reported (error box naming the file) and the program ends.
std::optional<CategoryList> LoadCategoryFile(const std::filesystem::path& programFolder, Host& host);

}  // namespace zamru::convert
