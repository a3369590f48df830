/*
 * Converts an SFC drawing so that its lot number texts become attribute texts. ConvertSfc first
 * checks the data and the tiers and reads the drawing. It then builds a sorted key list from the
 * Land rows whose column 5 text names a drawing layer. checkTexts stops the run on texts with line
 * breaks or duplicated lot numbers and logs them to the error log. writeConverted copies each
 * line, replaces each matched text with one to four text features, adds magenta to colour tables
 * and prefixes layer names with "S_". The result goes to the "_S.SFC" file, and unmatched texts go
 * to the error log. An SfcError or bad_alloc at any step ends the run with a message.
 */
#include "exchange/sfc_convert.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "data/key_list.h"
#include "data/site.h"
#include "exchange/blank_trim.h"
#include "exchange/sfc_attributes.h"
#include "exchange/sfc_drawing.h"
#include "exchange/sfc_error.h"
#include "exchange/sfc_text_feature.h"
#include "exchange/unmappable_warning.h"
#include "host/host.h"
#include "settings/atomic_file.h"
#include "text/cp932.h"
#include "text/shared_messages.h"
#include "text/vbstring.h"

namespace zamru::exchange {

namespace {

// Going past a capacity throws SfcError and ends the whole run.
constexpr int kListCapacity = 6000;
constexpr int kMatchedCapacity = 10000;
// A lot key pairs the layer number with the lot text, so that layer 1 lot "12" and layer
// 11 lot "2" stay apart; lot texts agree on their first 12 characters.
constexpr int kLayerDigits = 2;
constexpr int kLotWidth = 12;
// The key is 14 characters long; layer 3, for example, puts "03" in its first two.
constexpr int kKeyWidth = kLayerDigits + kLotWidth;

std::string lotKey(int layer, std::string_view lot) {
  return text::zeroPad(layer, kLayerDigits) + text::field(lot, kLotWidth);
}

// A text that was found, or that failed a check, with the layer it stands on.
struct LotText {
  int layer = 0;
  std::string lot;
  bool operator==(const LotText&) const = default;
};

// The check runs before each push, so 6000 entries are allowed and the 6001st throws.
void checkCapacity(size_t used, int capacity, const char* what) {
  if (static_cast<int>(used) >= capacity)
    throw SfcError(std::string(what) + "が" + std::to_string(capacity) + "件を超えています。");
}

KeyList buildLotKeys(const Site& site, const SfcDrawing& drawing, Host& host) {
  KeyList keys;
  for (int r = 1; r <= site.landCount; ++r) {
    // The layer number is the 1-based position of the row's column 5 text in drawing.layers. Rows
    // whose text names no layer get no key.
    const auto at = std::find(drawing.layers.begin(), drawing.layers.end(), site.land(r, 5).asText());
    if (at == drawing.layers.end()) continue;
    const int layer = static_cast<int>(at - drawing.layers.begin()) + 1;
    // Unlike the CSV lot, both parts are trimmed at both ends.
    const std::string lot = trimBlanks(site.land(r, 7).asText() + site.land(r, 8).asText()) +
                            trimBlanks(site.land(r, 9).asText());
    keys.push_back(MakeKeyEntry(lotKey(layer, lot), kKeyWidth, r));
    host.setStatus(2, std::to_string(keys.count()));
  }
  // FindKey needs the sorted list; the range given is 1-based.
  SortKeyList(keys, 1, keys.count());
  return keys;
}

// The Land row a text labels, 0 for none.
int findParcel(const KeyList& keys, const TextFeature& t) {
  // A text on no known layer, or a search of an empty list, matches no row.
  const int layer = LayerNumber(t.f[0]);
  if (layer == 0 || keys.empty()) return 0;
  const KeyMatch m = FindKey(keys, keys.count(), lotKey(layer, t.f[3]), kKeyWidth);
  return m.found ? m.record : 0;
}

bool isTextLine(const std::string& t) { return t.find("text_string_feature") != std::string::npos; }

// Characters the code page cannot hold are written as "?" and named to the user.
std::string encode(const std::string& utf8, std::vector<std::string>& unmappable) {
  text::Cp932Text e = text::encodeCp932(utf8);
  unmappable.insert(unmappable.end(), e.unmappable.begin(), e.unmappable.end());
  return std::move(e.bytes);
}

void writeOrThrow(const std::filesystem::path& file, const std::string& bytes) {
  std::string error;
  if (!writeFileAtomically(file, bytes, &error)) throw SfcError(error);
}

// The error list of a failed check: one line per text, layer name and string.
std::string reportLines(const SfcDrawing& drawing, const std::vector<LotText>& texts) {
  std::string lines;
  for (const auto& t : texts) lines += drawing.layerName(t.layer) + t.lot + "\n";
  return lines;
}

void reportAndLog(Host& host, const std::string& message, const std::string& lines,
                  const std::filesystem::path& log) {
  host.message(MessageIcon::Warning, std::string(text::kConfirmTitle), message + "\n\n" + lines);
  std::string crlf;
  // Each line from reportLines ends in "\n", which becomes CR LF. The message is shown before the
  // log is written, so a failed log write throws after the warning has appeared.
  for (size_t start = 0; start < lines.size();) {
    const auto end = lines.find('\n', start);
    crlf += lines.substr(start, end - start) + "\r\n";
    start = end + 1;
  }
  writeOrThrow(log, text::encodeCp932(crlf).bytes);
}

// Pass 2: a line-split or doubled lot number would label the wrong parcel or two of
// them; the run stops before anything is written. False when it stopped.
bool checkTexts(const SfcDrawing& drawing, const KeyList& keys, const std::filesystem::path& log, Host& host) {
  std::vector<LotText> broken;
  std::vector<LotText> matched;
  for (size_t i = 0; i < drawing.lines.size(); ++i) {
    const std::string& line = drawing.lines[i].text;
    if (!isTextLine(line)) continue;
    const TextFeature t = ParseTextFeature(line);
    if (t.broken) {
      checkCapacity(broken.size(), kListCapacity, "改行を含む地番");
      // The result is thrown away; the call only throws now if the layer number is bad.
      drawing.layerName(t.f[0], static_cast<int>(i) + 1);  // the report names the layer: refuse a bad number now
      broken.push_back({LayerNumber(t.f[0]), t.f[3]});
    } else if (findParcel(keys, t) != 0) {
      checkCapacity(matched.size(), kMatchedCapacity, "地番");
      // Matched lots are stored trimmed, so texts that differ only in blanks count as duplicates.
      matched.push_back({LayerNumber(t.f[0]), trimBlanks(t.f[3])});
    }
  }
  if (!broken.empty()) {
    reportAndLog(host,
                 "SFCファイル内の地番の後に改行コードが存在します。\nCADで地番を入れ直してから再度実行して下さい。\n"
                 "確認後「ErrLOG.txt」ログファイルを出力します。",
                 reportLines(drawing, broken), log);
    return false;
  }
  // Sorting by layer and then by lot puts equal texts next to each other. A lot that appears three
  // times adds two entries.
  std::sort(matched.begin(), matched.end(), [](const LotText& a, const LotText& b) {
    return a.layer != b.layer ? a.layer < b.layer : text::less(a.lot, b.lot);
  });
  std::vector<LotText> duplicates;
  for (size_t i = 1; i < matched.size(); ++i) {
    if (!(matched[i] == matched[i - 1])) continue;
    checkCapacity(duplicates.size(), kListCapacity, "重複した地番");
    duplicates.push_back(matched[i]);
  }
  if (!duplicates.empty()) {
    reportAndLog(host, "SFCファイル内の地番が重複してます。\n確認後「ErrLOG.txt」ログファイルを出力します。",
                 reportLines(drawing, duplicates), log);
    return false;
  }
  return true;
}

struct Written {
  std::string bytes;
  int converted = 0;
  std::string withoutParcel;  // ErrLOG.txt entries, each "layer,string" and a line feed
  int withoutParcelCount = 0;
  std::vector<std::string> unmappable;  // attribute characters written as "?"
};

void addLine(std::string& out, std::string_view bytes) {
  out.append(bytes);
  out += "\r\n";
}

// Pass 3: the new drawing, line for line.
Written writeConverted(const Site& site, const SfcOptions& options, const SfcDrawing& drawing, const KeyList& keys,
                       Host& host) {
  Written w;
  InstanceNumbers numbers(drawing.instanceNumbers);
  const TextPlacement placement{options.alignment, options.gap, drawing.scaleDenominator};
  for (size_t i = 0; i < drawing.lines.size(); ++i) {
    const SfcLine& line = drawing.lines[i];
    const std::string& t = line.text;
    if (t.find("pre_defined_colour_feature") != std::string::npos) {
      // The co-owner texts are drawn in magenta, so every colour table gets it.
      addLine(w.bytes, line.bytes);
      // The colour line gets the same separator lines that the extra tier texts use below.
      for (const char* l : {"SXF*/", "", "/*SXF"}) addLine(w.bytes, l);
      addLine(w.bytes, "#" + std::to_string(numbers.preferred(12)) + " = pre_defined_colour_feature(\\'magenta\\')");
    } else if (isTextLine(t)) {
      const TextFeature lot = ParseTextFeature(t);
      const int row = findParcel(keys, lot);
      // The text line is left out of the output and only logged.
      if (row == 0) {
        checkCapacity(static_cast<size_t>(w.withoutParcelCount), kListCapacity, "地番のない文字");
        w.withoutParcel += drawing.layerName(lot.f[0], static_cast<int>(i) + 1) + "," + lot.f[3] + "\n";
        ++w.withoutParcelCount;
        continue;
      }
      host.setStatus(2, std::to_string(++w.converted));
      const std::string prefix = TextPrefix(t);
      // The first tier keeps the text's own instance number; each further tier takes numbers.after
      // of the previous one.
      long number = InstanceNumber(t);
      int tier = 1;
      std::string out;
      try {
        const AttributeText first = BuildAttributeText(site, row, 0, options);
        out = "#" + std::to_string(number) + " =" +
              BuildTextFeature(lot, prefix, first.text, tier, first.coOwnerMark, placement);
        for (int k = 1; k < 4; ++k) {
          const AttributeText a = BuildAttributeText(site, row, k, options);
          if (a.text.empty()) continue;
          number = numbers.after(number);
          out += "\nSXF*/\n\n/*SXF\n#" + std::to_string(number) + " =" +
                 BuildTextFeature(lot, prefix, a.text, ++tier, a.coOwnerMark, placement);
        }
      } catch (const SfcError& e) {
        // The rethrown message adds the drawing line number (1-based) and the lot text.
        throw SfcError(std::to_string(i + 1) + "行目の地番「" + lot.f[3] + "」: " + e.what());
      }
      // Using <= writes the last piece too: "A\nB" gives the lines "A" and "B", each encoded on
      // its own.
      for (size_t start = 0; start <= out.size();) {
        const auto end = std::min(out.find('\n', start), out.size());
        addLine(w.bytes, encode(out.substr(start, end - start), w.unmappable));
        start = end + 1;
      }
    } else if (t.find("layer_feature") != std::string::npos && LayerNameStart(t) > 0) {
      std::string bytes = line.bytes;
      // LayerNameStart is a 1-based character position. The characters before it are measured in
      // CP932 bytes because line.bytes holds the CP932 text.
      const auto at = static_cast<size_t>(text::cp932ByteLength(text::left(t, LayerNameStart(t) - 1)));
      bytes.insert(at, "S_");
      addLine(w.bytes, bytes);
    } else {
      addLine(w.bytes, line.bytes);
    }
  }
  return w;
}

}  // namespace

// For example, "a/PLAN.SFC" becomes "a/PLAN_S.SFC".
std::filesystem::path SfcOutputPath(const std::filesystem::path& drawing) {
  return drawing.parent_path() / (drawing.stem().string() + "_S.SFC");
}

SfcOutcome ConvertSfc(const Site& site, const SfcOptions& options, const std::filesystem::path& drawingFile,
                      Host& host) {
  SfcOutcome outcome;
  if (!site.hasData()) {
    host.message(MessageIcon::Warning, std::string(text::kConfirmTitle), std::string(text::kNoDataMessage));
    return outcome;
  }
  if (std::any_of(options.tiers.begin(), options.tiers.end(), [](const std::string& t) { return t.empty(); })) {
    host.message(MessageIcon::Warning, std::string(text::kConfirmTitle), "１段～３段の属性項目が設定されてません。");
    return outcome;
  }
  const std::filesystem::path output = SfcOutputPath(drawingFile);
  const std::filesystem::path log = output.parent_path() / kErrorLogName;
  host.setBusy(true);
  host.setStatus(1, "データ整理中");
  try {
    const SfcDrawing drawing = ReadSfcDrawing(drawingFile);
    const KeyList keys = buildLotKeys(site, drawing, host);
    // This early return has to clear the busy state itself; the outcome stays as it was created.
    if (!checkTexts(drawing, keys, log, host)) {
      host.setStatus(1, "異常終了");
      host.setBusy(false);
      return outcome;
    }
    const Written w = writeConverted(site, options, drawing, keys, host);
    // The drawing is written before the log, and the log is written only when some texts had no
    // parcel.
    writeOrThrow(output, w.bytes);
    if (w.withoutParcelCount > 0) {
      std::string lines;
      for (size_t start = 0; start < w.withoutParcel.size();) {
        const auto end = w.withoutParcel.find('\n', start);
        lines += w.withoutParcel.substr(start, end + 1 - start) + "\r\n";
        start = end + 1;
      }
      writeOrThrow(log, text::encodeCp932(lines).bytes);
    }
    // Only a run that reaches this point reports success, with both counts.
    outcome = {true, w.converted, w.withoutParcelCount};
    host.setStatus(1, "SFC変換完了");
    WarnUnmappable(host, output, w.unmappable);
  } catch (const SfcError& e) {
    host.setStatus(1, "異常終了");
    host.message(MessageIcon::Error, std::string(text::kConfirmTitle),
                 "SFCファイルを変換できません。\n" + drawingFile.string() + "\n" + e.what());
  } catch (const std::bad_alloc&) {
    host.setStatus(1, "異常終了");
    host.message(MessageIcon::Error, std::string(text::kConfirmTitle),
                 "SFCファイルを変換できません。\n" + drawingFile.string() +
                     "\nメモリが足りません。図面を分けてから再度実行して下さい。");
  }
  host.setBusy(false);
  return outcome;
}

}  // namespace zamru::exchange
