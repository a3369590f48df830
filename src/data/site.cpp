#include "data/site.h"

#include "text/vbstring.h"

namespace zamru {

int Site::rowOfEntry(const std::string& entry, int position) {
  return static_cast<int>(leadingNumber(text::mid(entry, position)));
}

}  // namespace zamru
