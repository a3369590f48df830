// zamru-site-generator [--parcels N] [--persons N] [--coowner-rows N] [--groups N]
//                      [--heir-rows N] [--heir-groups N] [--seed N] OUTPUT.xlsx
// Writes a synthetic input workbook; without options, one at every capacity.
#include <cstring>
#include <iostream>
#include <map>
#include <string>

#include "synthetic_site.h"

namespace {

int usage() {
  std::cerr << "使い方: zamru-site-generator [--parcels N] [--persons N] [--coowner-rows N] [--groups N]"
               " [--heir-rows N] [--heir-groups N] [--seed N] 出力.xlsx\n";
  return 2;
}

// Accepts only a whole decimal from 0 to 1000000. Empty text, trailing characters such as "12x"
// and out-of-range values return false and leave `out` unchanged.
bool readCount(const char* text, int& out) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (!*text || *end || v < 0 || v > 1000000) return false;
  out = int(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  zamru::examples::SiteCounts counts;
  int seed = 1;
  // Each option name maps to the field it fills; the seed goes through a local int because
  // counts.seed is unsigned.
  const std::map<std::string, int*> options = {
      {"--parcels", &counts.parcels},     {"--persons", &counts.persons},   {"--coowner-rows", &counts.coOwnerRows},
      {"--groups", &counts.groups},       {"--heir-rows", &counts.heirRows}, {"--heir-groups", &counts.heirGroups},
      {"--seed", &seed}};
  const char* output = nullptr;
  // Options may come before or after the output path. Any other word starting with '-', or a
  // second plain word, is a usage error.
  for (int i = 1; i < argc; ++i) {
    const auto it = options.find(argv[i]);
    if (it != options.end()) {
      if (i + 1 >= argc || !readCount(argv[i + 1], *it->second)) {
        std::cerr << argv[i] << " には 0 以上の整数を指定してください\n";
        return 2;
      }
      ++i;
    } else if (argv[i][0] == '-' || output) {
      return usage();
    } else {
      output = argv[i];
    }
  }
  if (!output) return usage();
  counts.seed = unsigned(seed);
  // The counts are checked as a whole before generating. A rejected combination exits with 2, like
  // a usage error, while a failed write exits with 1.
  if (const std::string problem = zamru::examples::checkCounts(counts); !problem.empty()) {
    std::cerr << "作成できません: " << problem << '\n';
    return 2;
  }
  try {
    zamru::examples::writeInputWorkbook(output, zamru::examples::generateSite(counts));
  } catch (const std::exception& e) {
    std::cerr << "作成できません: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
