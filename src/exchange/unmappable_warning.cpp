/*
 * Shows one warning listing the characters of a file that had no CP932 form.
 */
#include "exchange/unmappable_warning.h"

#include <algorithm>

#include "host/host.h"
#include "text/shared_messages.h"

namespace zamru::exchange {

void WarnUnmappable(Host& host, const std::filesystem::path& file, const std::vector<std::string>& characters) {
  if (characters.empty()) return;
  std::vector<std::string> distinct;
  // Duplicates are dropped while first-seen order is kept, so "a", "b", "a" is listed as a、b.
  for (const auto& c : characters)
    if (std::find(distinct.begin(), distinct.end(), c) == distinct.end()) distinct.push_back(c);
  std::string list;
  for (const auto& c : distinct) list += (list.empty() ? "" : "、") + c;
  host.message(MessageIcon::Warning, std::string(text::kConfirmTitle),
               file.filename().string() + " に Shift-JIS で表せない文字があり、「?」で出力しました。\n" + list);
}

}  // namespace zamru::exchange
