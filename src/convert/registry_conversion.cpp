/*
 * Reads the co-owner register, the owner sheet and the land sheet in that order, then writes the
 * output workbook only if there are owners and parcels. The register comes first because
 * ConvertLandRows attaches its co-owners and marks the blocks it takes. ConvertRegistry wraps the
 * work: a caught exception leaves the outcome at Failed and keeps its text. Each outcome is then
 * reported through the host, as a status for success and as a warning or error message otherwise.
 */
#include "convert/registry_conversion.h"

#include "convert/co_owner_register.h"
#include "convert/convert_failure.h"
#include "convert/convert_messages.h"
#include "convert/land_rows.h"
#include "convert/owner_rows.h"
#include "convert/registry_sources.h"
#include "convert/zamru_data_writer.h"
#include "excel/workbook_view.h"

namespace zamru::convert {
namespace {

// Its destructor also runs while an exception unwinds, so the busy state is cleared on every exit.
struct BusyPointer {
  explicit BusyPointer(Host& host) : host_(host) { host_.setBusy(true); }
  ~BusyPointer() { host_.setBusy(false); }
  Host& host_;
};

ConvertOutcome convert(const std::filesystem::path& folder, const std::filesystem::path& templateFile,
                       const CategoryList& categories, Host& host) {
  BusyPointer busy(host);
  host.setStatus(1, kAnalysing);
  CoOwnerRegister coOwners;
  {
    const SourceSheet source(folder, "登記共有");
    coOwners = ReadCoOwnerRegister(source.sheet(), source.origin());
  }
  std::vector<OwnerRow> owners;
  {
    const SourceSheet source(folder, "所有ＤＢ");
    owners = ReadOwners(source.sheet(), source.origin());
  }
  // Checked before the land workbook is opened, so no owners stops the work early.
  if (owners.empty()) return ConvertOutcome::NoOwner;
  LandRows land;
  {
    const SourceSheet source(folder, "土地ＤＢ");
    land = ConvertLandRows(source.sheet(), source.origin(), coOwners, categories);
  }
  if (land.parcelCount == 0) return ConvertOutcome::NoLand;
  // Runs after every row exists, co-owner rows included, so those rows get their prefixes too.
  AddPlacePrefixes(land.rows);
  host.setStatus(1, kConverting);
  WriteZamruData(templateFile, folder / kOutputName, land.rows, owners);
  return ConvertOutcome::Converted;
}

}  // namespace

ConvertOutcome ConvertRegistry(const std::filesystem::path& folder, const std::filesystem::path& templateFile,
                               const CategoryList& categories, Host& host) {
  // Only an exception caught below leaves this at Failed.
  ConvertOutcome outcome = ConvertOutcome::Failed;
  std::string detail;
  try {
    outcome = convert(folder, templateFile, categories, host);
  } catch (const ConvertFailure& e) {
    detail = e.what();
  } catch (const excel::ExcelError& e) {
    detail = e.what();
  } catch (const std::exception& e) {  // a library giving up on a damaged file
    detail = e.what();
  }
  switch (outcome) {
    case ConvertOutcome::Converted: host.setStatus(1, kDone); break;
    case ConvertOutcome::NoOwner: host.message(MessageIcon::Warning, kMessageTitle, kNoOwner); break;
    case ConvertOutcome::NoLand: host.message(MessageIcon::Warning, kMessageTitle, kNoLand); break;
    case ConvertOutcome::Failed:
      host.message(MessageIcon::Error, kMessageTitle, std::string(kCannotRead) + "\n" + detail);
      break;
  }
  return outcome;
}

}  // namespace zamru::convert
