#pragma once
// One libxlsxwriter format per distinct look: cells that look alike share a style
// record in styles.xml instead of each adding its own.
#include <string>
#include <unordered_map>

#include <xlsxwriter.h>

#include "style.h"

namespace zamru::templates {

class FormatCache {
 public:
  explicit FormatCache(lxw_workbook* workbook) : workbook_(workbook) {}
  lxw_format* get(const Style& style);
  size_t size() const { return formats_.size(); }

 private:
  lxw_workbook* workbook_;
  std::unordered_map<std::string, lxw_format*> formats_;
};

}  // namespace zamru::templates
