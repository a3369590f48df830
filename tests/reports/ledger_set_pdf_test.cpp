// The owner ledger and the second ministry set open in LibreOffice and print one page per
// page block.
#include "ledger_set_fixture.h"
#include "pdf_pages.h"
#include "reports/common/owner_ledger_key.h"
#include "reports/engine/pdf_copy.h"

namespace zamru::test {
namespace {

TEST(LedgerAndSetPdf, EveryPageBlockPrintsAsOnePage) {
  if (!canConvertToPdf()) GTEST_SKIP() << "LibreOffice or poppler-utils missing";
  SettingsItems items;
  const Site site = sampleSite(items);
  items.setNumber(165, 1);
  items.setNumber(reports::kPdfBesideItem, 1);

  auto ledger = runMinistry(MinistryDocument::OwnerLedger, site, items, "pdf-ledger");
  ASSERT_TRUE(ledger->made);
  const int lines = reports::OwnerLedgerKeys(site, true).count();
  EXPECT_TRUE(ledger->host.messages.empty()) << ledger->host.messages.front().text;
  EXPECT_EQ(pdfFilePages(std::filesystem::path(ledger->file).replace_extension(".pdf")), (lines + 40) / 41);

  auto set = runMinistry(MinistryDocument::RegisterSet, site, items, "pdf-set");
  ASSERT_TRUE(set->made);
  // Every page the set pasted ends in the page break its block carries.
  size_t pages = 0;
  for (const auto& name : set->book->sheetNames()) pages += set->book->sheet(name).rowBreaks().size();
  EXPECT_GT(pages, 4u);
  EXPECT_EQ(pdfFilePages(std::filesystem::path(set->file).replace_extension(".pdf")), static_cast<int>(pages));
}

}  // namespace
}  // namespace zamru::test
