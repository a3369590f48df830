#pragma once
// The window state the documents read, as plain values built by the front end: the main
// window from its controls, zamru-cli from its options. Generators never read widgets.
#include <array>
#include <optional>
#include <string>
#include <vector>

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
  // The owner dialogs: the persons selected in the grid of PSNDialog (SS1) or SZKDialog
  // (SS10), as PersonIndex in grid order; for the labels `witnessDate` is PSNDialog's Cmb1.
  // Without a selection (the command line gives none) the labels go to the owners
  // witnessed on `witnessDate` as "実行" selects them, or to every person when no date is
  // given, and the chart is drawn for every person of its grid.
  std::optional<std::vector<int>> persons;
  // PSNDialog Check1 (organisations are addressed "御中") and Check2 ("実行" selects every
  // co-owner of a group, not only the first).
  bool labelCheck1 = false, labelCheck2 = false;
};

}  // namespace zamru::reports
