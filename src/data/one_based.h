#pragma once
// A list indexed from 1, as every table and order list of the site is: entry i of a
// list is list[i] for i = 1 .. count(). Indexing outside that range throws, so an
// off-by-one in a document shows up in its tests instead of printing a stray row.
#include <stdexcept>
#include <string>
#include <vector>

namespace zamru {

template <class T>
class OneBased {
 public:
  OneBased() = default;
  OneBased(std::initializer_list<T> items) : items_(items) {}

  T& operator[](int i) { return items_.at(index(i)); }
  const T& operator[](int i) const { return items_.at(index(i)); }

  int count() const { return static_cast<int>(items_.size()); }
  int size() const { return count(); }
  bool empty() const { return items_.empty(); }
  void clear() { items_.clear(); }
  void reserve(int n) { items_.reserve(static_cast<size_t>(n)); }
  void push_back(T v) { items_.push_back(std::move(v)); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  bool operator==(const OneBased&) const = default;

 private:
  static size_t index(int i) {
    if (i < 1) throw std::out_of_range("1-based index " + std::to_string(i));
    return static_cast<size_t>(i - 1);
  }
  std::vector<T> items_;
};

// The fixed-layout key texts of the order lists and of the lookup lists.
using KeyList = OneBased<std::string>;

}  // namespace zamru
