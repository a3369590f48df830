#pragma once
// The 200 option items of Zamru and the quoted-list text format of "ZR.INI" and of the
// condition files. Item 18 carries the installed version for the updater.
#include <array>
#include <filesystem>
#include <string>
#include <variant>

namespace zamru {

class SettingsItems {
 public:
  static constexpr int kCount = 200;
  // An item is empty, a number or a text, as the old variant array held it.
  using Item = std::variant<std::monostate, double, std::string>;

  const Item& get(int index) const { return items_.at(static_cast<size_t>(index)); }
  void set(int index, Item value) { items_.at(static_cast<size_t>(index)) = std::move(value); }
  void setNumber(int index, double v) { set(index, v); }
  void setText(int index, std::string v) { set(index, std::move(v)); }

  // Readers treat an empty item as 0 / "" and a text by its leading number.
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
