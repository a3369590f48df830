#pragma once
// The window state the documents read, as plain values built by the front end: the main
// window from its controls, zamru-cli from its options. Generators never read widgets.
#include <array>
#include <string>

namespace zamru::reports {

struct DocumentChoices {
  // 共通: Chk1, Chk5, Chk6, Chk61.
  bool chk1 = false, chk5 = false, chk6 = false, chk61 = false;
  // 国交省: Chk2k(0..8) and the list indexes of Cmb1, Cmb2 (-1 = none selected).
  std::array<bool, 9> chk2k{};
  int cmb1 = -1, cmb2 = -1;
  // 県: chk2, Chk3, Chk4, Chk8.
  bool chk2 = false, chk3 = false, chk4 = false, chk8 = false;
  // その他: Chk7, Chk9 to Chk12, Check2 (旧書式) and the witness date shown in TICMB.
  bool chk7 = false, chk9 = false, chk10 = false, chk11 = false, chk12 = false, check2 = false;
  std::string witnessDate;
  // 地籍: Chktsk(0..12), Check3 (境界), Check4 (入力順), ChkFDU (不動産番号).
  std::array<bool, 13> chktsk{};
  bool check3 = false, check4 = false, chkFDU = false;
  // Text2, the target municipality.
  std::string municipality;
};

}  // namespace zamru::reports
