#include "settings/settings_file.h"

#include <unicode/ucnv.h>

#include <memory>
#include <system_error>

#include "settings/atomic_file.h"
#include "settings/quoted_list.h"

namespace zamru {

namespace fs = std::filesystem;

namespace {

constexpr int kVersionItem = 18;

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// Stops at the first byte or character without a counterpart instead of guessing.
Converter openStrict(const char* name) {
  UErrorCode status = U_ZERO_ERROR;
  Converter conv(ucnv_open(name, &status));
  if (U_FAILURE(status)) return nullptr;
  ucnv_setToUCallBack(conv.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  ucnv_setFromUCallBack(conv.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  return U_FAILURE(status) ? nullptr : std::move(conv);
}

bool convert(bool toCp932, std::string_view in, std::string& out) {
  const Converter cp932 = openStrict("ibm-943_P15A-2003"), utf8 = openStrict("UTF-8");
  if (!cp932 || !utf8) return false;
  // One CP932 byte (half-width katakana) takes at most three UTF-8 bytes.
  out.assign(in.size() * 3 + 16, '\0');
  char* outPtr = out.data();
  const char* inPtr = in.data();
  UErrorCode status = U_ZERO_ERROR;
  ucnv_convertEx(toCp932 ? cp932.get() : utf8.get(), toCp932 ? utf8.get() : cp932.get(), &outPtr,
                 out.data() + out.size(), &inPtr, in.data() + in.size(), nullptr, nullptr, nullptr, nullptr,
                 true, true, &status);
  if (U_FAILURE(status)) return false;
  out.resize(static_cast<size_t>(outPtr - out.data()));
  return true;
}

bool decodeCp932(std::string_view bytes, std::string& utf8) { return convert(false, bytes, utf8); }
bool encodeCp932(std::string_view utf8, std::string& bytes) { return convert(true, utf8, bytes); }

bool fail(SettingsItems& items, std::string* error, std::string text) {
  items.clear();
  if (error) *error = std::move(text);
  return false;
}

}  // namespace

fs::path settingsFilePath(const fs::path& programFolder) {
  const fs::path exact = programFolder / kSettingsFileName;
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  for (const auto& entry : fs::directory_iterator(programFolder, ec)) {
    std::string name = entry.path().filename().string();
    for (char& c : name)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (name == kSettingsFileName) return entry.path();
  }
  return exact;
}

bool readSettingsText(const fs::path& file, std::string& text, std::string* error) {
  std::string bytes, reason;
  if (!readWholeFile(file, bytes, &reason)) {
    if (error) *error = "設定ファイル" + reason;
    return false;
  }
  if (!decodeCp932(bytes, text)) {
    if (error) *error = "設定ファイル「" + file.string() + "」はShift-JISの文字として読めません。";
    return false;
  }
  return true;
}

bool readSettingsFile(const fs::path& file, SettingsItems& items, std::string* error) {
  const std::string where = "設定ファイル「" + file.string() + "」";
  std::string text, reason;
  if (!readSettingsText(file, text, error)) return fail(items, nullptr, {});
  items.clear();
  QuotedListReader reader(text);
  for (int index = 0; !reader.atEnd(); ++index) {
    if (index == SettingsItems::kCount)
      return fail(items, error,
                  where + "の項目が" + std::to_string(SettingsItems::kCount) + "個を超えています（" +
                      std::to_string(reader.line()) + "行目）。");
    SettingsItems::Item item;
    if (!reader.next(item, &reason)) return fail(items, error, where + "の" + reason);
    items.set(index, std::move(item));
  }
  return true;
}

bool writeSettingsFile(const fs::path& file, const SettingsItems& items, std::string* error) {
  std::string text;
  for (int index = 0; index < SettingsItems::kCount; ++index) text += formatQuotedItem(items.get(index)) + "\r\n";
  std::string bytes;
  if (!encodeCp932(text, bytes)) {
    // Name the item whose text has no CP932 form, so the user can change that option.
    for (int index = 0; index < SettingsItems::kCount; ++index) {
      std::string unused;
      if (!encodeCp932(formatQuotedItem(items.get(index)), unused)) {
        if (error)
          *error = "設定ファイル「" + file.string() + "」に保存できません。項目" + std::to_string(index) + "「" +
                   items.text(index) + "」にShift-JISで表せない文字があります。";
        return false;
      }
    }
    if (error) *error = "設定ファイル「" + file.string() + "」に保存できません（文字コードの変換に失敗しました）。";
    return false;
  }
  return writeFileAtomically(file, bytes, error);
}

bool saveSettingsWithBackup(const fs::path& programFolder, SettingsItems& items, std::string* error) {
  items.setText(kVersionItem, versionText());
  const fs::path file = settingsFilePath(programFolder);
  return writeSettingsFile(file, items, error) &&
         copyFileAtomically(file, programFolder / kSettingsBackupName, error);
}

}  // namespace zamru
