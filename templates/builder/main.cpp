// zamru-template-builder SOURCE.json OUTPUT.xlsx — run by the build for each shipped template.
#include <iostream>

#include "template_builder.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "使い方: zamru-template-builder 雛形.json 出力.xlsx\n";
    return 2;
  }
  try {
    zamru::templates::buildTemplate(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "雛形を作成できません: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
