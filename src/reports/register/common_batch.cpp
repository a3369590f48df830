#include "reports/register/common_batch.h"

#include <algorithm>
#include <iterator>

#include "reports/engine/report_working_copy.h"
#include "reports/register/land_survey_table.h"
#include "text/shared_messages.h"

namespace zamru::reports {

namespace {

const std::string kNotYetAvailableMessage = "選択された調書は、このバージョンではまだ作成できません。";

const std::vector<std::string> kWitnessSheets = {"立会名簿", "立会名簿2", "立会名簿縦", "立会名簿特1",
                                                 "立会通知", "協議同意書", "立会チェック"};

// One document of the batch, in the order the batch writes them. The witness list and
// the building register tables join this list, after the land survey table, when they
// are written; until then a ticked box of theirs produces nothing.
struct BatchSection {
  bool (*ticked)(const CommonBatchChoices&);
  const char* progress;  // ShowProgress text
  void (*write)(reports::ExcelContext&, const Site&, const SettingsItems&, const CommonBatchChoices&);
};

const BatchSection kSections[] = {
    {[](const CommonBatchChoices& c) { return c.chk1; }, "土地調査表を出力中",
     [](reports::ExcelContext& xl, const Site& site, const SettingsItems& items, const CommonBatchChoices&) {
       WriteLandSurveyTable(xl, site, items);
     }},
};

}  // namespace

std::vector<std::string> UnusedCommonSheets(const CommonBatchChoices& choices, const SettingsItems& items) {
  const bool farm = items.integer(102) == 1;
  std::vector<std::string> unused;
  if (!choices.chk1) {
    unused = {kLandSurveySheetA, kLandSurveySheetA4, kLandSurveySheetFarm};
  } else if (!UsesLayoutB(items)) {
    unused = {kLandSurveySheetA4, kLandSurveySheetFarm};
  } else {
    unused = {kLandSurveySheetA, farm ? kLandSurveySheetA4 : kLandSurveySheetFarm};
  }
  if (!choices.chk5) unused.insert(unused.end(), kWitnessSheets.begin(), kWitnessSheets.end());
  if (!choices.chk6) {
    unused.push_back("建物登記簿");
    unused.push_back("建物登記簿農");
  } else {
    unused.push_back(farm ? "建物登記簿" : "建物登記簿農");
  }
  if (!choices.chk61) unused.push_back("建物一覧");
  return unused;
}

bool RunCommonBatch(reports::ExcelContext& excel, const Site& site, const SettingsItems& items,
                    const CommonBatchChoices& choices) {
  Host& host = excel.host();
  if (site.landCount < 1) {
    host.message(MessageIcon::Warning, std::string(text::kConfirmTitle), std::string(text::kNoDataMessage));
    return false;
  }
  excel.startBatch(items);
  if (!choices.any()) {
    host.message(MessageIcon::Warning, std::string(text::kConfirmTitle), std::string(text::kNoDocumentChosenMessage));
    return false;
  }
  // A ticked document whose generator this version does not have yet must not leave the
  // user an empty working copy.
  const bool anyWritable =
      std::any_of(std::begin(kSections), std::end(kSections), [&](const BatchSection& s) { return s.ticked(choices); });
  if (!anyWritable) {
    host.message(MessageIcon::Warning, std::string(text::kConfirmTitle), kNotYetAvailableMessage);
    return false;
  }
  try {
    excel.openWorkingCopy(reports::programTemplate("\\共通ORG.xls"), "\\ORGCOPY.xls");
    for (const BatchSection& section : kSections) {
      if (!section.ticked(choices)) continue;
      excel.showProgress(section.progress);
      section.write(excel, site, items, choices);
    }
    excel.finishDocument(UnusedCommonSheets(choices, items));
    return true;
  } catch (const std::exception& e) {
    reports::reportGeneratorFailure(excel, e);
    return false;
  }
}

}  // namespace zamru::reports
