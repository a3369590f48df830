#include "shell/document_families.h"

#include "data/site.h"
#include "exchange/csv_dialog.h"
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

  auto& dialogs = window.dialogs();
  dialogs[WindowDialog::Dialog1] = [&items](QWidget* parent) { reports::Dialog1(items, parent).exec(); };
  dialogs[WindowDialog::PSNDialog] = [this, &items](QWidget* parent) { reports::PSNDialog(site_, items, parent).exec(); };
  dialogs[WindowDialog::SZKDialog] = [this, &items](QWidget* parent) { reports::SZKDialog(site_, items, parent).exec(); };
  dialogs[WindowDialog::DialogCSV] = [this, &items](QWidget* parent) { exchange::runDialogCsv(parent, site_, items); };
}

reports::ExcelContext& DocumentFamilies::context() {
  excel_.setSiteFolder(site_.siteFolder);
  return excel_;
}

}  // namespace zamru::shell
