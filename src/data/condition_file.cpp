/*
 * Saves and loads a job's option items as a settings-format file, and carries the companion file
 * between the program folder and the condition file's folder. Saving writes the input kind and the
 * nine check values into the items, writes the file, then copies the companion beside it. Loading
 * parses every item into a local list and assigns them only after the whole file has parsed, then
 * copies the companion back into the program folder. Each step stops at the first failure and
 * leaves its reason in `error`.
 */
#include "data/condition_file.h"

#include <vector>

#include "settings/atomic_file.h"
#include "settings/quoted_list.h"
#include "settings/settings_file.h"

namespace zamru {

namespace {
// Item numbers that saving overwrites: 18 for the input kind, and 20 through 28 for the nine check
// values.
constexpr int kInputKindItem = 18;
constexpr int kFirstCheckItem = 20;

// The companion keeps the same name in both folders; the copy's result and error text are passed
// through unchanged.
bool copyCompanion(const std::filesystem::path& fromFolder, const std::filesystem::path& toFolder, std::string* error) {
  return copyFileAtomically(fromFolder / kCompanionFileName, toFolder / kCompanionFileName, error);
}
}  // namespace

bool SaveConditionFile(const std::filesystem::path& file, SettingsItems& settings, bool optB1Normal,
                       const std::array<int, 9>& chk1to9, const std::filesystem::path& programFolder,
                       std::string* error) {
  // The items are changed before the write, so they stay changed in `settings` even when the write
  // then fails.
  settings.setNumber(kInputKindItem, optB1Normal ? 0 : 1);
  for (int i = 0; i < 9; ++i) settings.setNumber(kFirstCheckItem + i, chk1to9[static_cast<size_t>(i)]);
  if (!writeSettingsFile(file, settings, error)) return false;
  // The copy runs only after a successful write, so a failed write never copies the companion.
  return copyCompanion(programFolder, file.parent_path(), error);
}

bool LoadConditionFile(const std::filesystem::path& file, SettingsItems& settings,
                       const std::filesystem::path& programFolder, std::string* error) {
  std::string text, reason;
  if (!readSettingsText(file, text, error)) return false;
  std::vector<SettingsItems::Item> items;
  QuotedListReader reader(text);
  while (!reader.atEnd()) {
    // The check comes before each read, so a file of exactly kCount items passes and one item more
    // fails, reporting the reader's current line.
    if (items.size() == static_cast<size_t>(SettingsItems::kCount)) {
      if (error)
        *error = "条件ファイル「" + file.string() + "」の項目が" + std::to_string(SettingsItems::kCount) +
                 "個を超えています（" + std::to_string(reader.line()) + "行目）。";
      return false;
    }
    SettingsItems::Item item;
    if (!reader.next(item, &reason)) {
      if (error) *error = "条件ファイル「" + file.string() + "」の" + reason;
      return false;
    }
    items.push_back(std::move(item));
  }
  // Items are assigned from index 0 upward; items beyond the file's count keep their values.
  for (size_t i = 0; i < items.size(); ++i) settings.set(static_cast<int>(i), std::move(items[i]));
  // The copy runs the opposite way to saving. A failed copy still leaves the new items loaded.
  return copyCompanion(file.parent_path(), programFolder, error);
}

}  // namespace zamru
