/*
 * Loads an input workbook into a separate staged Site and moves it into the caller's site only
 * once every sheet has been read, codes and keys resolved and the order lists built. The path
 * overload opens the workbook under a busy pointer and hands the open view to the other overload.
 * That overload runs loadInto, turns each kind of exception into an error box, and turns an empty
 * LAND or PERSON result into a warning refusal. After the move it applies the detail settings and
 * warns about colliding codes, neither of which can undo the load.
 */
#include "data/loader.h"

#include <memory>
#include <system_error>

#include "data/busy_pointer.h"
#include "data/capacity_error.h"
#include "data/detail_settings.h"
#include "data/input_sheets.h"
#include "data/load_failure.h"
#include "data/orders.h"
#include "data/owner_links.h"
#include "excel/open_for_reading.h"

namespace zamru {

namespace {

// Warning box only; the caller's outcome is passed through unchanged.
LoadOutcome refuse(Host& host, LoadOutcome outcome, std::string_view text) {
  host.message(MessageIcon::Warning, std::string(text::kConfirmTitle), std::string(text));
  return outcome;
}

// The fixed failure text comes first and the specific cause goes on the line under it; the result
// is always Failed.
LoadOutcome fail(Host& host, const std::string& where) {
  host.message(MessageIcon::Error, std::string(text::kConfirmTitle), std::string(kLoadFailedMessage) + "\n" + where);
  return LoadOutcome::Failed;
}

// Steps of a load that can be refused; the staged site replaces the real one only when
// this returns Loaded.
LoadOutcome loadInto(Site& staged, const excel::WorkbookView& book, const std::string& fileName,
                     const SettingsItems& settings, Host& host) {
  const SheetSource source{book, fileName};
  ReadLandSheet(source, staged, host);
  // An empty LAND sheet ends the load before PERSON is read.
  if (staged.allLandCount == 0) return LoadOutcome::NoLand;
  ReadPersonSheet(source, staged, host);
  if (staged.loadedPersonCount == 0) return LoadOutcome::NoOwner;
  // Needs the PERSON rows, so it must follow ReadPersonSheet; it also turns the co-owner codes of
  // column 2 into person rows.
  ResolvePersonCodes(staged, PersonCodeList(staged));
  BuildCoOwnerGroups(staged, fileName);
  ReadHeirSheet(source, staged, host);

  host.setStatus(2, "共有者整理中...");
  // Uses coOwnerGroupKeys, so it must follow BuildCoOwnerGroups.
  LinkCoOwnerGroups(staged);
  // BuildOrders reads the working table up to landCount, so every loaded parcel is copied into it
  // first.
  staged.showAllParcels();
  BuildOrders(staged, settings, host);
  host.setStatus(2, "");
  return LoadOutcome::Loaded;
}

}  // namespace

LoadOutcome LoadInputData(Site& site, const excel::WorkbookView& book, const std::filesystem::path& workbook,
                          SettingsItems& settings, Host& host) {
  // Only the last path component, for failure texts.
  const std::string fileName = workbook.filename().string();
  auto staged = std::make_unique<Site>();
  staged->siteFolder = workbook.parent_path();
  staged->inputWorkbook = workbook;
  LoadOutcome outcome;
  {
    // The busy pointer covers the reading and is released before the refusal boxes below.
    BusyPointer busy(host);
    try {
      outcome = loadInto(*staged, book, fileName, settings, host);
    } catch (const JobCancelled&) {
      throw;  // stopped by the user: the staged tables go, the site stays as it was
    } catch (const LoadFailure& e) {
      return fail(host, e.what());
    } catch (const CapacityError& e) {
      // Capacity errors carry no file or sheet of their own, so they are attributed to LAND here.
      return fail(host, "ファイル「" + fileName + "」シート「LAND」: " + e.what());
    } catch (const excel::ExcelError& e) {
      return fail(host, e.what());  // names the file and sheet itself
    } catch (const std::exception& e) {
      return fail(host, "ファイル「" + fileName + "」: " + e.what());
    }
  }
  // On both refusals `site` has not been touched and the staged tables are dropped.
  if (outcome == LoadOutcome::NoLand) return refuse(host, outcome, kNoLandMessage);
  if (outcome == LoadOutcome::NoOwner) return refuse(host, outcome, kNoOwnerMessage);

  // From here on the new site is in force, even if the detail settings below cannot be read.
  site = std::move(*staged);
  try {
    ApplyDetailSettings(book, settings);
  } catch (const std::exception& e) {
    // The sheet is optional: an unreadable one leaves the items and the loaded data as they
    // are, but the user learns that its settings were not taken.
    host.message(MessageIcon::Warning, std::string(text::kConfirmTitle),
                 std::string("シート「") + kDetailSettingsSheet + "」を読めないため、その設定は取り込んでいません。\n" + e.what());
  }
  // Only a warning: the load still answers Loaded.
  const std::string collisions = DescribeKeyCollisions(site);
  if (!collisions.empty())
    host.message(MessageIcon::Warning, std::string(text::kConfirmTitle),
                 "次のコード・キーは先頭8文字が同じため区別されず、同じ人・同じ共有として扱われます。" + collisions);
  return LoadOutcome::Loaded;
}

// A path that is not a directory, or whose check fails, is taken as the workbook itself. In a
// folder .xlsx is preferred to .xls; when neither exists the .xlsx path is returned, so the failed
// open reports it.
std::filesystem::path InputWorkbookOf(const std::filesystem::path& site) {
  std::error_code ec;
  if (!std::filesystem::is_directory(site, ec)) return site;
  for (const char* name : {"ZamruDAT.xlsx", "ZamruDAT.xls"})
    if (std::filesystem::exists(site / name, ec)) return site / name;
  return site / "ZamruDAT.xlsx";
}

LoadOutcome LoadInputData(Site& site, const std::filesystem::path& workbook, SettingsItems& settings, Host& host) {
  host.setStatus(1, "標準入力ファイルを解析中。。。　お待ち下さい。");
  std::unique_ptr<excel::WorkbookView> book;
  try {
    BusyPointer busy(host);
    // An open failure is reported with the library's own text, without the file-name prefix.
    book = excel::openForReading(workbook);
  } catch (const std::exception& e) {
    return fail(host, e.what());
  }
  return LoadInputData(site, *book, workbook, settings, host);
}

}  // namespace zamru
