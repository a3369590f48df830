// zamru-registry-builder SOURCE_DIR OUTPUT_DIR — turns the sample registry sheets
// (登記共有.tsv, 所有ＤＢ.tsv, 土地ＤＢ.tsv; line n is sheet row n) into the workbooks
// 登記共有.xlsx, 所有ＤＢ.xlsx and 土地ＤＢ.xlsx, each with one sheet of its own name.
#include <iostream>

#include "registry_workbook.h"
#include "tsv_reader.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc != 3) {
    std::cerr << "使い方: zamru-registry-builder 元フォルダ 出力フォルダ\n";
    return 2;
  }
  try {
    for (const char* name : {"登記共有", "所有ＤＢ", "土地ＤＢ"}) {
      const auto sheet = zamru::examples::readTsv(fs::path(argv[1]) / (std::string(name) + ".tsv"), name);
      zamru::examples::writeRegistryWorkbook(sheet, fs::path(argv[2]) / (std::string(name) + ".xlsx"));
    }
  } catch (const std::exception& e) {
    std::cerr << "登記データのワークブックを作成できません: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
