/*
 * Turns each Land row into one CSV line and writes the whole file at once. CsvLine reads the owner
 * through ReadOwnerParts, picks the owner text by the co-owner options, lays out 14 fixed fields
 * and appends one field per further co-owner. ExportCsv joins the header and every line with CR
 * LF, encodes the result to CP932, writes it atomically and reports progress and failure through
 * the Host.
 */
#include "exchange/csv_export.h"

#include "data/site.h"
#include "exchange/blank_trim.h"
#include "exchange/line_feed_dots.h"
#include "exchange/owner_names.h"
#include "host/host.h"
#include "settings/atomic_file.h"
#include "exchange/unmappable_warning.h"
#include "text/cp932.h"
#include "text/place_forms.h"
#include "text/shared_messages.h"

namespace zamru::exchange {

namespace {

// RFC 4180 quoting, only where a field would otherwise break its line or its columns.
std::string csvField(std::string value) {
  // Only these four characters force quoting. For example, a,b becomes "a,b" and 5"x becomes
  // "5""x".
  if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
  std::string quoted = "\"";
  for (char c : value) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// With shares on, a space separates the name from its share, as in "山田 1/2".
std::string withShare(const std::string& name, const std::string& share, bool shares) {
  return shares ? name + " " + share : name;
}

}  // namespace

std::string CsvLine(const Site& site, int r, const CsvOptions& options) {
  const auto col = [&](int c) { return site.land(r, c).asText(); };
  const OwnerParts owner = ReadOwnerParts(site, r, options.owner.removeWideSpace);
  // Co-owner fields need both the option and an actual co-ownership group.
  const bool coOwnerFields = options.owner.coOwners && owner.coOwned;

  // Columns 7 and 8 are joined and then trimmed on the left only, so trailing blanks stay before
  // column 9 is appended in the first field.
  const std::string lot = trimLeftBlanks(col(7) + col(8));
  std::string oaza = col(5);
  std::string aza = col(6);
  if (options.stripOazaWords) {
    const text::OazaNames stripped = text::StripOazaWords(oaza, aza);
    oaza = stripped.oaza;
    aza = stripped.aza;
  }
  std::string ownerText;
  // With co-owners off, the name carries the count of the others. With co-owners on, a co-owned
  // parcel gets the name with its share, and a sole owner gets the plain name.
  if (!options.owner.coOwners) ownerText = NameWithOthersCount(owner);
  else if (coOwnerFields) ownerText = withShare(owner.name, owner.share, options.owner.shares);
  else ownerText = owner.name;

  // The {} entries are columns with no source and are written as nothing between commas. The 14
  // entries fill the header's first 14 names, so the first further co-owner falls under "共有者1" and
  // any more run past the header.
  const std::string fields[] = {lot + col(9),      col(19), col(31), ownerText, lineFeedsAsDots(col(11)),
                                {},                col(38), oaza,    aza,       lineFeedsAsDots(col(12)),
                                {},                {},      col(13), {}};
  std::string line;
  for (const auto& f : fields) {
    // Comparing addresses puts a comma before every field except the first.
    if (&f != fields) line += ',';
    line += csvField(f);
  }
  // The number of fields therefore varies from line to line, depending on how many co-owners the
  // group has.
  if (coOwnerFields)
    for (const auto& other : owner.others) line += ',' + csvField(withShare(other.name, other.share, options.owner.shares));
  return line;
}

bool ExportCsv(const Site& site, const CsvOptions& options, const std::filesystem::path& file, Host& host) {
  if (!site.hasData()) {
    host.message(MessageIcon::Warning, std::string(text::kConfirmTitle), std::string(text::kNoDataMessage));
    return false;
  }
  host.setBusy(true);
  host.setStatus(1, "CSVファイルを出力中");
  std::string content = std::string(kCsvHeader) + "\r\n";
  // Rows run from 1 to landCount, and status panel 2 shows the current row number.
  for (int r = 1; r <= site.landCount; ++r) {
    host.setStatus(2, std::to_string(r));
    content += CsvLine(site, r, options) + "\r\n";
  }
  std::string error;
  // The whole file is encoded in one call. Characters that CP932 cannot hold are collected and
  // reported only after a successful write.
  const text::Cp932Text encoded = text::encodeCp932(content);
  const bool ok = writeFileAtomically(file, encoded.bytes, &error);
  host.setBusy(false);
  if (!ok) {
    host.setStatus(1, "異常終了");
    host.message(MessageIcon::Error, std::string(text::kConfirmTitle), "CSVファイルを出力できません。\n" + file.string() + "\n" + error);
    return false;
  }
  host.setStatus(1, "CSVファイル出力完了");
  WarnUnmappable(host, file, encoded.unmappable);
  return true;
}

}  // namespace zamru::exchange
