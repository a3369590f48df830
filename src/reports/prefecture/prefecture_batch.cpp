/*
 * Runs the prefecture batch: it checks data and choices, opens one working copy of the template
 * and writes each ticked document in turn onto its sheet. It then deletes the sheets this run left
 * unused. The settings that pick one of two sheets for a document also decide which of the two is
 * deleted.
 */
#include "reports/prefecture/prefecture_batch.h"
#include "reports/common/start_checks.h"

#include "reports/engine/report_working_copy.h"
#include "reports/prefecture/confirmation_letter.h"
#include "reports/prefecture/land_list.h"
#include "reports/prefecture/land_record.h"
#include "reports/prefecture/old_land_list.h"
#include "reports/prefecture/register_transcript.h"
#include "text/area_check.h"
#include "text/shared_messages.h"

namespace zamru::reports {

std::vector<std::string> UnusedPrefectureSheets(const PrefectureChoices& choices, const SettingsItems& items) {
  std::vector<std::string> unused;
  // For each document with two sheets, both go when its box is unticked; otherwise only the one
  // the setting rules out goes. For example, chk2 ticked with item 56 at 1 keeps the old list and
  // drops the new one.
  const bool oldList = items.integer(56) == 1;
  if (!choices.chk2 || oldList) unused.push_back(kLandListSheet);
  if (!choices.chk2 || !oldList) unused.push_back(kOldLandListSheet);
  const bool olderTranscript = TranscriptSheetName(items) == kTranscriptSheetOld;
  if (!choices.chk3 || olderTranscript) unused.push_back(kTranscriptSheet);
  if (!choices.chk3 || !olderTranscript) unused.push_back(kTranscriptSheetOld);
  const bool a3 = LandRecordSheetName(items) == kLandRecordSheetA3;
  if (!choices.chk4 || a3) unused.push_back(kLandRecordSheetA4);
  if (!choices.chk4 || !a3) unused.push_back(kLandRecordSheetA3);
  if (!choices.chk8) unused.push_back(kConfirmationSheet);
  return unused;
}

bool PrefectureDocuments(ExcelContext& excel, const Site& site, const SettingsItems& items,
                         const PrefectureChoices& choices) {
  Host& host = excel.host();
  if (!HasDataOrWarn(excel.host(), site)) return false;
  excel.startBatch(items);
  // startBatch has already run when this refuses for lack of a ticked box.
  if (!AnyChosenOrWarn(host, choices.any())) return false;
  try {
    excel.openWorkingCopy(programTemplate("\\県ORG.xls"), "\\ORGCOPY.xls");
    text::AreaTolerance tolerance;
    // Item 130 picks the tolerance, and only the new land list takes it.
    text::selectTolerance(items.integer(130), tolerance);
    if (choices.chk2 && items.integer(56) != 1) {
      excel.showProgress("土地一覧表を出力中");
      WriteLandList(excel, site, items, tolerance);
    } else if (choices.chk2) {
      excel.showProgress("土地一覧表を出力中(旧)");
      WriteOldLandList(excel, site, items);
    }
    if (choices.chk3) {
      excel.showProgress("土地転写簿を出力中");
      WriteRegisterTranscript(excel, site, items);
    }
    if (choices.chk4) {
      excel.showProgress("土地調書を出力中");
      WriteLandRecord(excel, site, items);
    }
    if (choices.chk8) WriteConfirmationLetters(excel, site, items);
    excel.finishDocument(UnusedPrefectureSheets(choices, items));
    return true;
  } catch (const std::exception& e) {
    // An exception from any writer ends the run before finishDocument and returns false.
    reportGeneratorFailure(excel, e);
    return false;
  }
}

}  // namespace zamru::reports
