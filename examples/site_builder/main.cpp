// zamru-site-builder SITE_DIR OUTPUT.xlsx — turns the sample site's tab-separated sheets
// (LAND.tsv, PERSON.tsv, 相続.tsv and, when present, 詳細設定.tsv) into an input workbook.
#include <iostream>

#include "input_workbook_writer.h"
#include "tsv_reader.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "使い方: zamru-site-builder 現場フォルダ 出力.xlsx\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  try {
    std::vector<zamru::examples::SheetRows> sheets;
    for (const char* name : {"LAND", "PERSON", "相続"})
      sheets.push_back(zamru::examples::readTsv(dir / (std::string(name) + ".tsv"), name));
    if (std::filesystem::exists(dir / "詳細設定.tsv"))
      sheets.push_back(zamru::examples::readTsv(dir / "詳細設定.tsv", "詳細設定"));
    zamru::examples::writeInputWorkbook(argv[2], sheets);
  } catch (const std::exception& e) {
    std::cerr << "入力ワークブックを作成できません: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
