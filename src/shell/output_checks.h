#pragma once
// What an "EXCEL" button does with the boxes ticked on its tab: the message that refuses
// the request, or the generators to run in order. Kept apart from the widgets so that the
// order rules can be read (and tested) in one place.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/document_choices.h"
#include "reports/witness/request_letters.h"

namespace zamru::shell {

using reports::DocumentChoices;

enum class OutputButton { Cmd1, Cmd2, Cmd3, Cmd4, Cmnd5 };

// One generator run; the common, prefecture and cadastral batches each produce all their
// ticked documents in one run.
enum class OutputJob {
  CommonEdition,
  MinistrySurveyTables,    // Chk2k(0) or (2)
  MinistryLandRecord,      // Chk2k(1) or (6)
  MinistrySecondSet,       // Chk2k(3)
  MinistryWitnessRoll,     // Chk2k(4)
  MinistryOwnerList,       // Chk2k(5)
  MinistryPersonalRecord,  // Chk2k(7)
  RegionalBureauTables,    // Chk2k(8) with Cmb2 at 0
  PrefectureFormTables,    // Chk2k(8) with Cmb2 at 1 or 2
  PrefectureEdition,
  WitnessRequestLetters,   // Chk7
  ConsentList,             // Chk9
  ConfirmationLetters,     // Chk10
  RightsHolderDocuments,   // Chk11 or Chk12
  CadastralBatch,          // any of Chktsk(0..11)
  Article14Survey,         // Chktsk(12)
};

using reports::kNoWitnessDateMessage;

struct OutputPlan {
  std::optional<std::string> refusal;  // shown with title text::kConfirmTitle and the warning icon
  std::vector<OutputJob> jobs;         // run in this order when there is no refusal
};

OutputPlan planOutput(OutputButton button, bool hasData, const DocumentChoices& choices);

// The ticked check boxes (their objectNames, "Chk2k_5") whose documents the job produces,
// so that a job the window cannot run names what it leaves out.
std::vector<std::string> tickedBoxesOf(OutputJob job, const DocumentChoices& choices);

// The generator behind each job. A job without an entry is skipped, so each document
// family joins by adding its line where the window is set up.
using Generator = std::function<void(const DocumentChoices&)>;
using GeneratorTable = std::map<OutputJob, Generator>;

}  // namespace zamru::shell
