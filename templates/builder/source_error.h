#pragma once
// A fault in a template source, reported with where it sits ("sheets[0].cells[3].at").
#include <stdexcept>
#include <string>

namespace zamru::templates {

class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& where, const std::string& what)
      : std::runtime_error(where.empty() ? what : where + ": " + what) {}
};

}  // namespace zamru::templates
