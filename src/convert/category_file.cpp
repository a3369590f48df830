/*
 * Loads the category list from the program folder; on a file error it shows an error box through
 * host and returns nullopt for the caller to stop on.
 */
#include "convert/category_file.h"

#include "convert/convert_messages.h"
#include "text/text_file.h"

namespace zamru::convert {

std::optional<CategoryList> LoadCategoryFile(const std::filesystem::path& programFolder, Host& host) {
  const auto file = programFolder / std::filesystem::path(kCategoryFileName);
  try {
    return CategoryList::load(file);
  } catch (const text::FileError& e) {
    host.message(MessageIcon::Error, kMessageTitle,
                 std::string("地目の一覧「") + kCategoryFileName + "」を読み込めないため終了します。\n" + e.what());
    return std::nullopt;
  }
}

}  // namespace zamru::convert
