#include "shell/document_families.h"

#include <algorithm>

#include "data/site.h"
#include "exchange/csv_dialog.h"
#include "reports/cadastral/article14_survey.h"
#include "reports/cadastral/cadastral_batch.h"
#include "reports/cadastral/cadastral_dialog.h"
#include "reports/ministry/survey_lists.h"
#include "reports/ministry/survey_lists_dialog.h"
#include "reports/ministry/witness_list_ministry.h"
#include "reports/owners/address_label_dialog.h"
#include "reports/owners/inheritance_chart_dialog.h"
#include "reports/register/common_batch.h"
#include "reports/register/land_survey_dialog.h"
#include "settings/settings_items.h"
#include "shell/main_window.h"

namespace zamru::shell {

DocumentFamilies::DocumentFamilies(MainWindow& window, Site& site, SettingsItems& items)
    : site_(site), excel_(window.host(), site.siteFolder) {
  auto& generators = window.generators();
  generators[OutputJob::CommonEdition] = [this, &items](const DocumentChoices& c) {
    reports::RunCommonBatch(context(), site_, items, {c.chk1, c.chk5, c.chk6, c.chk61});
  };
  generators[OutputJob::MinistrySurveyTables] = [this, &items](const DocumentChoices& c) {
    reports::WriteMinistrySurveyLists(context(), site_, items, {c.chk2k[0], c.chk2k[2]});
  };
  generators[OutputJob::MinistryWitnessRoll] = [this, &items](const DocumentChoices& c) {
    // The target municipality is kept as it is used, as the roll has always done.
    items.setText(101, c.municipality);
    reports::WriteWitnessListMinistry(context(), site_, items, c.municipality);
  };
  // Cmnd5's plan runs the workbook and the Article 14 survey as two jobs; the second is
  // left out when the first fails, as the batch would.
  generators[OutputJob::CadastralBatch] = [this, &items](const DocumentChoices& c) {
    cadastralFailed_ = !reports::WriteCadastralWorkbook(context(), site_, items, c);
  };
  generators[OutputJob::Article14Survey] = [this, &items](const DocumentChoices& c) {
    const bool afterWorkbook = std::any_of(c.chktsk.begin(), c.chktsk.begin() + 12, [](bool b) { return b; });
    if (!(afterWorkbook && cadastralFailed_)) reports::TSK_14J(context(), site_, items);
  };

  auto& dialogs = window.dialogs();
  dialogs[WindowDialog::Dialog1] = [&items](QWidget* parent) { reports::Dialog1(items, parent).exec(); };
  dialogs[WindowDialog::DialogK1] = [&items](QWidget* parent) { reports::DialogK1(items, parent).exec(); };
  dialogs[WindowDialog::DialogT1] = [&items](QWidget* parent) { reports::DialogT1(items, parent).exec(); };
  dialogs[WindowDialog::PSNDialog] = [this, &items](QWidget* parent) { reports::PSNDialog(site_, items, parent).exec(); };
  dialogs[WindowDialog::SZKDialog] = [this, &items](QWidget* parent) { reports::SZKDialog(site_, items, parent).exec(); };
  dialogs[WindowDialog::DialogCSV] = [this, &items](QWidget* parent) { exchange::runDialogCsv(parent, site_, items); };
}

reports::ExcelContext& DocumentFamilies::context() {
  excel_.setSiteFolder(site_.siteFolder);
  return excel_;
}

}  // namespace zamru::shell
