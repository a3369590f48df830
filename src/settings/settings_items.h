#pragma once
// The 200 option items of Zamru and the quoted-list text format of "ZR.INI" and of the
// condition files. Item 18 carries the installed version for the updater.
#include <array>
#include <filesystem>
#include <string>
#include <variant>

namespace zamru {

// Values that settings and condition files of old installations hold between "#" signs,
// as the old runtime's Write # put them: dates (a spreadsheet serial, as a date cell holds
// it), booleans, Null and error values. They are kept as such so that a file read and
// written again says the same.
struct DateItem {
  double serial = 0;
  bool operator==(const DateItem&) const = default;
};
struct BoolItem {
  bool value = false;
  bool operator==(const BoolItem&) const = default;
};
struct NullItem {
  bool operator==(const NullItem&) const = default;
};
struct ErrorItem {
  long code = 0;
  bool operator==(const ErrorItem&) const = default;
};

class SettingsItems {
 public:
  static constexpr int kCount = 200;
  // An item is empty, a number or a text, as the old variant array held it; files of old
  // installations add dates, booleans, Null and errors.
  using Item = std::variant<std::monostate, double, std::string, DateItem, BoolItem, NullItem, ErrorItem>;

  const Item& get(int index) const { return items_.at(static_cast<size_t>(index)); }
  void set(int index, Item value) { items_.at(static_cast<size_t>(index)) = std::move(value); }
  void setNumber(int index, double v) { set(index, v); }
  void setText(int index, std::string v) { set(index, std::move(v)); }

  // Readers treat an empty item (and Null) as 0 / "" and a text by its leading number. A
  // date gives its serial as number and "2024/10/01" (with " 13:30:00" when it has a time
  // of day) as text, the form a date typed in a dialog has; a boolean gives -1 / 0 and
  // "True" / "False", as the old runtime converted them.
  double number(int index) const;
  int integer(int index) const;  // number rounded to the nearest integer (CInt)
  std::string text(int index) const;
  bool isEmpty(int index) const;

  void clear() { items_.fill(Item{}); }

 private:
  std::array<Item, kCount> items_{};
};

// The version text of item 18: major "." minor revision ("2.15").
std::string versionText();

}  // namespace zamru
