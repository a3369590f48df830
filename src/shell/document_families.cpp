/*
 * Wires each output job and each dialog button of the window to its report code: the constructor
 * writes lambdas into the window's generator and dialog tables, and the window calls them later
 * with the user's choices or a parent widget. Every lambda captures this object and the settings
 * items by reference, so both must outlive any call through those tables. Generators reach the
 * report engine only through context(). The cadastral pair shares cadastralFailed_, so the
 * workbook job has to run before the survey job for the flag to describe the same plan.
 */
#include "shell/document_families.h"

#include <algorithm>

#include "data/site.h"
#include "exchange/csv_dialog.h"
#include "reports/ministry/bureau_tables.h"
#include "reports/ministry/land_record.h"
#include "reports/ministry/personal_record.h"
#include "reports/ministry/aichi_tables.h"
#include "reports/cadastral/article14_survey.h"
#include "reports/cadastral/cadastral_batch.h"
#include "reports/cadastral/cadastral_dialog.h"
#include "reports/ministry/owner_ledger.h"
#include "reports/ministry/register_survey_set.h"
#include "reports/ministry/survey_lists.h"
#include "reports/ministry/survey_lists_dialog.h"
#include "reports/ministry/witness_list_ministry.h"
#include "reports/prefecture/prefecture_batch.h"
#include "reports/prefecture/prefecture_dialog.h"
#include "reports/owners/address_label_dialog.h"
#include "reports/owners/inheritance_chart_dialog.h"
#include "reports/register/common_batch.h"
#include "reports/register/land_survey_dialog.h"
#include "reports/register/witness_dialog.h"
#include "reports/witness/confirmation_letters.h"
#include "reports/witness/consent_lists.h"
#include "reports/witness/request_letters.h"
#include "reports/witness/rights_holders.h"
#include "reports/witness/rights_holders_dialog.h"
#include "settings/settings_items.h"
#include "shell/main_window.h"

namespace zamru::shell {

DocumentFamilies::DocumentFamilies(MainWindow& window, Site& site, SettingsItems& items)
    : site_(site), excel_(window.host(), site.siteFolder) {
  // generators is the window's own table, held by reference, so each assignment below installs or
  // replaces the entry for that job.
  auto& generators = window.generators();
  generators[OutputJob::CommonEdition] = [this, &items](const DocumentChoices& c) {
    // The braces build the batch's options in field order, so they must follow the order of the
    // option struct's members.
    reports::RunCommonBatch(context(), site_, items, {c.chk1, c.chk5, c.chk6, c.chk61, c.municipality});
  };
  generators[OutputJob::MinistrySurveyTables] = [this, &items](const DocumentChoices& c) {
    // Only boxes 0 and 2 of chk2k go to the survey lists; boxes 1 and 6 belong to the land record
    // below.
    reports::WriteMinistrySurveyLists(context(), site_, items, {c.chk2k[0], c.chk2k[2]});
  };
  generators[OutputJob::MinistryLandRecord] = [this, &items](const DocumentChoices& c) {
    reports::WriteMinistryLandRecord(context(), site_, items,
                                     {c.chk2k[1], c.chk2k[6], reports::LandRecordSelectionOf(c.cmb1)});
  };
  generators[OutputJob::MinistryWitnessRoll] = [this, &items](const DocumentChoices& c) {
    // The target municipality is kept as it is used, as the roll has always done.
    items.setText(101, c.municipality);
    reports::WriteWitnessListMinistry(context(), site_, items, c.municipality);
  };
  // Jobs that ignore their choices, like this one, depend only on the site and the items.
  generators[OutputJob::MinistryPersonalRecord] = [this, &items](const DocumentChoices&) {
    reports::WritePersonalRegisterRecord(context(), site_, items);
  };
  generators[OutputJob::RegionalBureauTables] = [this, &items](const DocumentChoices&) {
    reports::WriteRegionalBureauTables(context(), site_, items);
  };
  generators[OutputJob::PrefectureFormTables] = [this, &items](const DocumentChoices& c) {
    reports::WriteAichiTables(context(), site_, items, reports::PrefectureSummaryChosen(c.cmb2));
  };
  // Cmnd5's plan runs the workbook and the Article 14 survey as two jobs; the second is
  // left out when the first fails, as the batch would.
  generators[OutputJob::CadastralBatch] = [this, &items](const DocumentChoices& c) {
    // Set on every run, so a successful workbook clears a failure left by an earlier one.
    cadastralFailed_ = !reports::WriteCadastralWorkbook(context(), site_, items, c);
  };
  generators[OutputJob::Article14Survey] = [this, &items](const DocumentChoices& c) {
    // The workbook ran in this plan only if one of the first twelve chktsk boxes is ticked; with
    // none of them ticked, a failure stored by an earlier job does not hold the survey back.
    const bool afterWorkbook = std::any_of(c.chktsk.begin(), c.chktsk.begin() + 12, [](bool b) { return b; });
    if (!(afterWorkbook && cadastralFailed_)) reports::TSK_14J(context(), site_, items);
  };
  generators[OutputJob::WitnessRequestLetters] = [this, &items](const DocumentChoices& c) {
    reports::WitnessRequestLetters(context(), site_, items, c);
  };
  generators[OutputJob::ConsentList] = [this, &items](const DocumentChoices&) {
    reports::ConsentLists(context(), site_, items);
  };
  generators[OutputJob::ConfirmationLetters] = [this, &items](const DocumentChoices&) {
    reports::ConfirmationLetters(context(), site_, items);
  };
  generators[OutputJob::RightsHolderDocuments] = [this, &items](const DocumentChoices& c) {
    reports::RightsHolderDocuments(context(), site_, items, {c.chk11, c.chk12});
  };
  generators[OutputJob::MinistrySecondSet] = [this, &items](const DocumentChoices&) {
    reports::WriteMinistryRegisterSet(context(), site_, items);
  };
  generators[OutputJob::MinistryOwnerList] = [this, &items](const DocumentChoices&) {
    reports::WriteOwnerLedger(context(), site_, items);
  };
  generators[OutputJob::PrefectureEdition] = [this, &items](const DocumentChoices& c) {
    reports::PrefectureDocuments(context(), site_, items, {c.chk2, c.chk3, c.chk4, c.chk8});
  };

  auto& dialogs = window.dialogs();
  // Each dialog is modal through exec() and works on the items directly; this one needs nothing
  // else.
  dialogs[WindowDialog::Dialog1] = [&items](QWidget* parent) { reports::Dialog1(items, parent).exec(); };
  dialogs[WindowDialog::Dialog5] = [this, &items](QWidget* parent) {
    // Dialog5 also gets the site's witness dates and times, read at each opening since site_ is
    // held by reference.
    reports::Dialog5(items, site_.witnessDates, site_.witnessTimes, parent).exec();
  };
  dialogs[WindowDialog::DialogK1] = [&items](QWidget* parent) { reports::DialogK1(items, parent).exec(); };
  dialogs[WindowDialog::DialogT1] = [&items](QWidget* parent) { reports::DialogT1(items, parent).exec(); };
  dialogs[WindowDialog::Dialog7] = [&items](QWidget* parent) { reports::Dialog7(items, parent).exec(); };
  dialogs[WindowDialog::Dialog2] = [&items](QWidget* parent) { reports::Dialog2(items, parent).exec(); };
  dialogs[WindowDialog::Dialog3] = [&items](QWidget* parent) { reports::Dialog3(items, parent).exec(); };
  dialogs[WindowDialog::Dialog4] = [&items](QWidget* parent) { reports::Dialog4(items, parent).exec(); };
  dialogs[WindowDialog::Dialog6] = [&items](QWidget* parent) { reports::Dialog6(items, parent).exec(); };
  // The owner dialogs make their documents themselves; the workbooks reach the window's
  // notice all the same.
  dialogs[WindowDialog::PSNDialog] = [this, &items, &window](QWidget* parent) {
    reports::PSNDialog(site_, items, parent, window.services().presenter, window.documentOpener()).exec();
  };
  dialogs[WindowDialog::SZKDialog] = [this, &items, &window](QWidget* parent) {
    // SZKDialog additionally gets the window's file chooser, so its file choices go through the
    // same service as the window's own.
    reports::SZKDialog(site_, items, parent, window.services().chooseFile, window.services().presenter,
                       window.documentOpener())
        .exec();
  };
  // The CSV export runs its dialog itself through runDialogCsv instead of an exec() here.
  dialogs[WindowDialog::DialogCSV] = [this, &items](QWidget* parent) { exchange::runDialogCsv(parent, site_, items); };
}

reports::ExcelContext& DocumentFamilies::context() {
  // excel_ was built with the folder current at construction; resetting it here makes each job
  // write beside the site loaded at that moment.
  excel_.setSiteFolder(site_.siteFolder);
  return excel_;
}

}  // namespace zamru::shell
