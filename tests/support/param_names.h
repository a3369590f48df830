#pragma once
// Names for value-parameterised cases whose parameters gtest cannot print: gtest would
// name them after the parameter's raw bytes, pointers included, so a name would change
// between the run that lists the cases and the run that executes one.
#include <gtest/gtest.h>

#include <string>

namespace zamru::test {
struct ByIndex {
  template <class T>
  std::string operator()(const testing::TestParamInfo<T>& info) const {
    return "case" + std::to_string(info.index);
  }
};
}  // namespace zamru::test
