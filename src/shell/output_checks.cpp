/*
 * Turns an "EXCEL" press into an OutputPlan: planOutput refuses first when no data is loaded, then
 * hands the tab's choices to a per-button check that either returns a refusal message or lists
 * jobs in a fixed order. tickedBoxesOf goes the other way, from one job back to the object names
 * of the ticked boxes it covers, using the same groupings of boxes as the planning. The two must
 * change together, or a job would name boxes it does not produce.
 */
#include "shell/output_checks.h"

#include <algorithm>

#include "text/shared_messages.h"

namespace zamru::shell {

namespace {

// A refusal carries its message and an empty job list.
OutputPlan refuse(std::string_view text) { return OutputPlan{std::string(text), {}}; }

OutputPlan planMinistry(const DocumentChoices& c) {
  const auto& k = c.chk2k;
  // Nothing ticked is refused; otherwise jobs follow enum order, and paired boxes share one job,
  // so Chk2k 1 and 6 both ticked give a single MinistryLandRecord.
  if (std::none_of(k.begin(), k.end(), [](bool b) { return b; })) return refuse(text::kNoDocumentChosenMessage);
  OutputPlan plan;
  if (k[0] || k[2]) plan.jobs.push_back(OutputJob::MinistrySurveyTables);
  if (k[1] || k[6]) plan.jobs.push_back(OutputJob::MinistryLandRecord);
  if (k[3]) plan.jobs.push_back(OutputJob::MinistrySecondSet);
  if (k[4]) plan.jobs.push_back(OutputJob::MinistryWitnessRoll);
  if (k[5]) plan.jobs.push_back(OutputJob::MinistryOwnerList);
  if (k[7]) plan.jobs.push_back(OutputJob::MinistryPersonalRecord);
  // A Cmb2 without a valid selection (a damaged condition file) reads as "0:ダム", so that a
  // ticked box is never silently skipped.
  if (k[8]) plan.jobs.push_back(c.cmb2 == 1 || c.cmb2 == 2 ? OutputJob::PrefectureFormTables : OutputJob::RegionalBureauTables);
  return plan;
}

OutputPlan planWitness(const DocumentChoices& c) {
  // The date check comes before any job is listed, so a missing date with Chk7 ticked refuses the
  // whole press even when Chk9 or Chk10 is ticked too.
  if (c.chk7 && c.witnessDate.empty()) return refuse(kNoWitnessDateMessage);
  OutputPlan plan;
  if (c.chk7) plan.jobs.push_back(OutputJob::WitnessRequestLetters);
  if (c.chk9) plan.jobs.push_back(OutputJob::ConsentList);
  if (c.chk10) plan.jobs.push_back(OutputJob::ConfirmationLetters);
  if (c.chk11 || c.chk12) plan.jobs.push_back(OutputJob::RightsHolderDocuments);
  // With none of the four boxes ticked, this tab returns neither a refusal nor any job.
  return plan;
}

OutputPlan planCadastral(const DocumentChoices& c) {
  // Boxes 0 to 11 all go into one batch job and box 12 runs on its own: ticking Chktsk_3 and
  // Chktsk_12 gives CadastralBatch then Article14Survey.
  const bool anySheet = std::any_of(c.chktsk.begin(), c.chktsk.begin() + 12, [](bool b) { return b; });
  if (!anySheet && !c.chktsk[12]) return refuse(text::kNoDocumentChosenMessage);
  OutputPlan plan;
  if (anySheet) plan.jobs.push_back(OutputJob::CadastralBatch);
  if (c.chktsk[12]) plan.jobs.push_back(OutputJob::Article14Survey);
  return plan;
}

}  // namespace

OutputPlan planOutput(OutputButton button, bool hasData, const DocumentChoices& c) {
  // The missing-data refusal wins over every per-tab check, whatever is ticked.
  if (!hasData) return refuse(text::kNoDataMessage);
  switch (button) {
    case OutputButton::Cmd1:
      if (!(c.chk1 || c.chk5 || c.chk6 || c.chk61)) return refuse(text::kNoDocumentChosenMessage);
      return OutputPlan{std::nullopt, {OutputJob::CommonEdition}};
    case OutputButton::Cmd2: return planMinistry(c);
    case OutputButton::Cmd3:
      if (!(c.chk2 || c.chk3 || c.chk4 || c.chk8)) return refuse(text::kNoDocumentChosenMessage);
      return OutputPlan{std::nullopt, {OutputJob::PrefectureEdition}};
    case OutputButton::Cmd4: return planWitness(c);
    case OutputButton::Cmnd5: return planCadastral(c);
  }
  // Reached only for a value outside the five buttons; the empty plan has no refusal and no jobs.
  return {};
}

std::vector<std::string> tickedBoxesOf(OutputJob job, const DocumentChoices& c) {
  // Each case lists every box the job covers with its state; the loop at the end keeps only the
  // ticked ones, in the listed order.
  std::vector<std::pair<std::string, bool>> boxes;
  auto ministry = [&](std::initializer_list<int> indexes) {
    for (int i : indexes) boxes.emplace_back("Chk2k_" + std::to_string(i), c.chk2k[static_cast<size_t>(i)]);
  };
  switch (job) {
    case OutputJob::CommonEdition: boxes = {{"Chk1", c.chk1}, {"Chk5", c.chk5}, {"Chk6", c.chk6}, {"Chk61", c.chk61}}; break;
    case OutputJob::MinistrySurveyTables: ministry({0, 2}); break;
    case OutputJob::MinistryLandRecord: ministry({1, 6}); break;
    case OutputJob::MinistrySecondSet: ministry({3}); break;
    case OutputJob::MinistryWitnessRoll: ministry({4}); break;
    case OutputJob::MinistryOwnerList: ministry({5}); break;
    case OutputJob::MinistryPersonalRecord: ministry({7}); break;
    case OutputJob::RegionalBureauTables:
    case OutputJob::PrefectureFormTables: ministry({8}); break;
    case OutputJob::PrefectureEdition: boxes = {{"chk2", c.chk2}, {"Chk3", c.chk3}, {"Chk4", c.chk4}, {"Chk8", c.chk8}}; break;
    case OutputJob::WitnessRequestLetters: boxes = {{"Chk7", c.chk7}}; break;
    case OutputJob::ConsentList: boxes = {{"Chk9", c.chk9}}; break;
    case OutputJob::ConfirmationLetters: boxes = {{"Chk10", c.chk10}}; break;
    case OutputJob::RightsHolderDocuments: boxes = {{"Chk11", c.chk11}, {"Chk12", c.chk12}}; break;
    case OutputJob::CadastralBatch:
      // The batch covers boxes 0 to 11 only; box 12 belongs to Article14Survey.
      for (int i = 0; i < 12; ++i) boxes.emplace_back("Chktsk_" + std::to_string(i), c.chktsk[static_cast<size_t>(i)]);
      break;
    case OutputJob::Article14Survey: boxes = {{"Chktsk_12", c.chktsk[12]}}; break;
  }
  std::vector<std::string> ticked;
  for (const auto& [name, on] : boxes)
    if (on) ticked.push_back(name);
  return ticked;
}

}  // namespace zamru::shell
