#include "exchange/sfc_convert.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "site_fixture.h"
#include "support/paths.h"
#include "support/recording_host.h"
#include "exchange/sfc_drawing.h"
#include "text/cp932.h"

namespace zamru::exchange {
namespace {

using test::ParcelFixture;

// Every line ends with CRLF, the last one too.
std::string joinCrLf(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

// Writes CP932 bytes, the form in which the converter reads drawings.
void writeDrawing(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::ofstream(file, std::ios::binary) << text::encodeCp932(joinCrLf(lines)).bytes;
}

std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return text::decodeCp932(s.str()).text;
}

// Text values in these drawings sit between \' and \'.
std::string layer(int n, const std::string& name) {
  return "#" + std::to_string(n) + " = layer_feature(\\'" + name + "\\','1')";
}

// The first field is the layer number, counting layer_feature instances from 1 in file order, and
// the second is the colour. After the text come x, y, height 2.5, width 6 and spacing, with x and
// y defaulting to 10 and 50.
std::string lotText(int n, int layerNo, const std::string& lot, const std::string& xy = "'10.000000','50.000000'",
                    const char* colour = "1") {
  return "#" + std::to_string(n) + " = text_string_feature('" + std::to_string(layerNo) + "','" + colour +
         "','1',\\'" + lot + "\\'," + xy + ",'2.500000','6.000000','0.000000','0.000000','0.000000','1','1')";
}

std::vector<std::string> block(const std::string& line) { return {"/*SXF", line, "SXF*/"}; }

std::vector<std::string> drawing(const std::vector<std::string>& instances) {
  std::vector<std::string> lines{"ISO-10303-21;", "DATA;"};
  for (const auto& i : instances)
    for (const auto& l : block(i)) lines.push_back(l);
  lines.push_back("ENDSEC;");
  return lines;
}

// Both parcels lie in 大字上野 and match lots 101 and 201 there; kShared has two co-owners at 1/2
// each.
const ParcelFixture kSole{{{5, "大字上野"}, {8, "101"}, {11, "田"}, {32, "佐藤　一郎"}}, {}};
const ParcelFixture kShared{{{5, "大字上野"}, {8, "201"}, {11, "畑"}, {32, "渡辺　直美"}},
                            {{"渡辺　直美", "1/2"}, {"山本　和子", "1/2"}}};

// Tier 1 is the owner, with co-owners and shares listed and full-width spaces removed; tier 3 is
// the category; tiers 2 and 4 are empty.
SfcOptions ownerAndCategory() {
  SfcOptions o;
  o.owner = {true, true, true};
  o.alignment = "左詰";
  o.gap = 2;
  o.tiers = {"所有者", "なし", "地目", "なし"};
  return o;
}

TEST(ConvertSfc, ReplacesLotNumbersPrefixesLayersAndLogsTextsWithoutParcel) {
  const auto dir = test::scratchDir("sfc_convert");
  writeDrawing(dir / "site.SFC",
               drawing({layer(10, "大字上野"), "#20 = pre_defined_colour_feature(\\'red\\')", lotText(100, 1, "101"),
                        lotText(110, 1, "201", "'20.000000','30.000000'", "2"), lotText(111, 1, "999"),
                        "#120 = line_feature('1','1','1','1','0.000000','0.000000','1.000000','1.000000')"}));
  test::RecordingHost host;
  const SfcOutcome outcome = ConvertSfc(test::makeSite({kSole, kShared}), ownerAndCategory(), dir / "site.SFC", host);
  // Lot 101 at y 50 with height 2.5 gives the owner at 47.5 and the category at 45, and lot 201 at
  // y 30 gives 27.5 and 25. Widths are 4 per full-width and 2 per half-width character, so
  // 渡辺直美1/2山本和子1/2 is 8 × 4 + 6 × 2 = 44. The shared parcel's owner text comes out in colour 6,
  // and lot 999's block comes out empty.
  ASSERT_TRUE(outcome.ok);
  EXPECT_EQ(outcome.converted, 2);
  EXPECT_EQ(outcome.withoutParcel, 1);
  // No drawing_attribute_feature: dy = -E * H. Tier 3 follows as E = 2. The number after
  // #110 is taken by the file's #111, so that tier goes above the highest number, #120.
  EXPECT_EQ(readText(dir / "site_S.SFC"),
            joinCrLf({"ISO-10303-21;", "DATA;", "/*SXF", "#10 = layer_feature(\\'S_大字上野\\','1')", "SXF*/",
                      "/*SXF", "#20 = pre_defined_colour_feature(\\'red\\')", "SXF*/", "", "/*SXF",
                      "#12 = pre_defined_colour_feature(\\'magenta\\')", "SXF*/", "/*SXF",
                      "#100 = text_string_feature('1','1','1',\\'佐藤一郎\\','10.000000','47.500000','2.500000',"
                      "'16.000000','0.000000','0.000000','0.000000','1','1')",
                      "SXF*/", "", "/*SXF",
                      "#101 = text_string_feature('1','1','1',\\'田\\','10.000000','45.000000','2.500000',"
                      "'4.000000','0.000000','0.000000','0.000000','1','1')",
                      "SXF*/", "/*SXF",
                      "#110 = text_string_feature('1','6','1',\\'渡辺直美1/2山本和子1/2\\','20.000000','27.500000',"
                      "'2.500000','44.000000','0.000000','0.000000','0.000000','1','1')",
                      "SXF*/", "", "/*SXF",
                      "#121 = text_string_feature('1','2','1',\\'畑\\','20.000000','25.000000','2.500000',"
                      "'4.000000','0.000000','0.000000','0.000000','1','1')",
                      "SXF*/", "/*SXF", "SXF*/", "/*SXF",
                      "#120 = line_feature('1','1','1','1','0.000000','0.000000','1.000000','1.000000')", "SXF*/",
                      "ENDSEC;"}));
  // The lot without a parcel is logged as its layer name and lot number.
  EXPECT_EQ(readText(dir / "ErrLOG.txt"), "大字上野,999\n\r\n");
  EXPECT_EQ(host.panel(1).back(), "SFC変換完了");
  EXPECT_TRUE(host.messages.empty());
}

TEST(ConvertSfc, LayerNumberAndLotStayApart) {
  // Layer 1 lot "12" and layer 11 lot "2" both read "112" when run together.
  const auto dir = test::scratchDir("sfc_layer_pairs");
  std::vector<std::string> instances;
  // Layers 1 to 11 are numbered in file order. The match must pair layer 11's name 大字川口 with lot
  // 2, not read the pair as 112 on another layer.
  for (int k = 1; k <= 11; ++k) instances.push_back(layer(k, k == 11 ? "大字川口" : "大字" + std::to_string(k)));
  instances.push_back(lotText(100, 1, "12"));
  instances.push_back(lotText(110, 11, "2"));
  writeDrawing(dir / "pairs.SFC", drawing(instances));
  const Site site = test::makeSite({{{{5, "大字1"}, {8, "12"}, {11, "田"}}, {}}, {{{5, "大字川口"}, {8, "2"}, {11, "畑"}}, {}}});
  SfcOptions o = ownerAndCategory();
  o.tiers = {"地目", "なし", "なし", "なし"};
  test::RecordingHost host;
  const SfcOutcome outcome = ConvertSfc(site, o, dir / "pairs.SFC", host);
  ASSERT_TRUE(outcome.ok) << (host.messages.empty() ? "" : host.messages[0].text);
  EXPECT_EQ(outcome.converted, 2);
  const std::string out = readText(dir / "pairs_S.SFC");
  EXPECT_NE(out.find("#100 = text_string_feature('1','1','1',\\'田\\'"), std::string::npos);
  // Each replaced text keeps its own layer number, 1 and 11.
  EXPECT_NE(out.find("#110 = text_string_feature('11','1','1',\\'畑\\'"), std::string::npos);
}

struct RefusalCase {
  const char* name;
  std::vector<std::string> lines;
  std::string message;
  std::string log;  // expected ErrLOG.txt
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class ConvertSfcRefusal : public ::testing::TestWithParam<RefusalCase> {};

// A refusal lists the offending lots in one 確認 message, writes the same list to ErrLOG.txt with
// CRLF endings, and writes no drawing.
TEST_P(ConvertSfcRefusal, ShowsListsAndWritesNoDrawing) {
  const auto dir = test::scratchDir(std::string("sfc_refusal_") + GetParam().name);
  writeDrawing(dir / "bad.SFC", GetParam().lines);
  test::RecordingHost host;
  EXPECT_FALSE(ConvertSfc(test::makeSite({kSole, kShared}), ownerAndCategory(), dir / "bad.SFC", host).ok);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].title, "確認");
  EXPECT_EQ(host.messages[0].text, GetParam().message);
  EXPECT_EQ(readText(dir / "ErrLOG.txt"), GetParam().log);
  EXPECT_FALSE(std::filesystem::exists(dir / "bad_S.SFC"));
  EXPECT_EQ(host.panel(1).back(), "異常終了");
}

// In broken, a line break splits the lot text 201 over two lines, and the message names the layer
// with the part before the break, 大字上野20. In duplicate, three texts read 101 and two lines are
// listed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertSfcRefusal,
    ::testing::Values(
        RefusalCase{"broken",
                    {"DATA;", layer(10, "大字上野"), lotText(100, 1, "101"),
                     "#101 = text_string_feature('1','1','1',\\'20", "1\\','1.0','2.0','2.5','6.0','0.0','0.0','0','1','1')"},
                    "SFCファイル内の地番の後に改行コードが存在します。\nCADで地番を入れ直してから再度実行して下さい。\n"
                    "確認後「ErrLOG.txt」ログファイルを出力します。\n\n大字上野20\n",
                    "大字上野20\r\n"},
        RefusalCase{"duplicate",
                    drawing({layer(10, "大字上野"), lotText(100, 1, "101"), lotText(101, 1, "201"),
                             lotText(102, 1, "101"), lotText(103, 1, "101")}),
                    "SFCファイル内の地番が重複してます。\n確認後「ErrLOG.txt」ログファイルを出力します。\n\n"
                    "大字上野101\n大字上野101\n",
                    "大字上野101\r\n大字上野101\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Drawings that cannot be converted end with a message naming the file and, for a fault
// inside, the line; no drawing is written.
struct FaultyDrawing {
  std::string name;
  std::function<std::filesystem::path(const std::filesystem::path& dir)> make;
  std::string says;
};
void PrintTo(const FaultyDrawing& c, std::ostream* os) { *os << c.name; }

// The instances are captured by value, so the maker still holds them when the test calls it later.
std::function<std::filesystem::path(const std::filesystem::path&)> drawingOf(std::vector<std::string> instances) {
  return [instances](const std::filesystem::path& dir) {
    writeDrawing(dir / "bad.SFC", drawing(instances));
    return dir / "bad.SFC";
  };
}

// A lot number "101" whose width and spacing are given as written in the file.
std::string lotWithWidth(const std::string& width, const std::string& spacing) {
  return "#100 = text_string_feature('1','1','1',\\'101\\','10.000000','50.000000','2.500000','" + width + "','" +
         spacing + "','0.000000','0.000000','1','1')";
}

class ConvertSfcFault : public ::testing::TestWithParam<FaultyDrawing> {};

// The message must begin with the fixed heading and the file path on its own line, which rfind at
// 0 checks as a prefix; the reason follows.
TEST_P(ConvertSfcFault, EndsWithTheReasonAndWritesNothing) {
  const auto dir = test::scratchDir("sfc_fault_" + GetParam().name);
  const std::filesystem::path file = GetParam().make(dir);
  test::RecordingHost host;
  EXPECT_FALSE(ConvertSfc(test::makeSite({kSole, kShared}), ownerAndCategory(), file, host).ok);
  ASSERT_EQ(host.messages.size(), 1u);
  const std::string& text = host.messages[0].text;
  EXPECT_EQ(text.rfind("SFCファイルを変換できません。\n" + file.string() + "\n", 0), 0u) << text;
  EXPECT_NE(text.find(GetParam().says), std::string::npos) << text;
  EXPECT_FALSE(std::filesystem::exists(SfcOutputPath(file)));
  EXPECT_EQ(host.panel(1).back(), "異常終了");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertSfcFault,
    ::testing::Values(
        // Opening a pipe nobody writes to would wait for ever; a device never ends.
        FaultyDrawing{"namedPipe",
                      [](const std::filesystem::path& dir) {
                        ::mkfifo((dir / "pipe.SFC").c_str(), 0600);
                        return dir / "pipe.SFC";
                      },
                      "通常のファイルではありません"},
        FaultyDrawing{"endlessDevice", [](const std::filesystem::path&) { return std::filesystem::path("/dev/zero"); },
                      "通常のファイルではありません"},
        FaultyDrawing{"beyondTheSizeLimit",
                      [](const std::filesystem::path& dir) {
                        std::ofstream(dir / "huge.SFC") << "ISO-10303-21;\r\n";
                        // kDrawingReadLimit + 1 is one byte past the limit, reached without
                        // writing the bytes.
                        std::filesystem::resize_file(dir / "huge.SFC", kDrawingReadLimit + 1);  // sparse
                        return dir / "huge.SFC";
                      },
                      "大きすぎます"},
        FaultyDrawing{"instanceNumberBeyondLong",
                      drawingOf({layer(10, "大字上野"),
                                 "#9223372036854775808 = text_string_feature('1','1','1',\\'101\\','10.000000',"
                                 "'50.000000','2.500000','6.000000','0.000000','0.000000','0.000000','1','1')"}),
                      "7行目のインスタンス番号「#9223372036854775808」は15桁までの番号ではありません。"},
        FaultyDrawing{"instanceNumberNotDigits", drawingOf({layer(10, "大字上野"), "#1e30 = layer_feature(\\'x\\','1')"}),
                      "7行目のインスタンス番号「#1e30」"},
        FaultyDrawing{"widthGivingInfinity", drawingOf({layer(10, "大字上野"), lotWithWidth("1e308", "0.000000")}),
                      "7行目の地番「101」: 文字の位置または幅が数値として大きすぎます"},
        FaultyDrawing{"spacingGivingInfinity", drawingOf({layer(10, "大字上野"), lotWithWidth("6.000000", "-1e308")}),
                      "7行目の地番「101」: 文字の位置または幅が数値として大きすぎます"}),
    [](const auto& info) { return info.param.name; });

// An empty site and an emptied tier entry are each refused with one message, and no output drawing
// is written.
TEST(ConvertSfc, RefusesBeforeReadingWithoutDataOrTiers) {
  const auto dir = test::scratchDir("sfc_preconditions");
  writeDrawing(dir / "site.SFC", drawing({layer(10, "大字上野"), lotText(100, 1, "101")}));
  SfcOptions noTier = ownerAndCategory();
  noTier.tiers[3].clear();
  const struct {
    Site site;
    SfcOptions options;
    const char* message;
  } cases[] = {{Site{}, ownerAndCategory(), "データがありません。入力呼出しを行なって下さい。"},
               {test::makeSite({kSole}), noTier, "１段～３段の属性項目が設定されてません。"}};
  for (const auto& c : cases) {
    test::RecordingHost host;
    EXPECT_FALSE(ConvertSfc(c.site, c.options, dir / "site.SFC", host).ok);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, c.message);
    EXPECT_FALSE(std::filesystem::exists(dir / "site_S.SFC"));
  }
}

// Fifty layers still convert but fifty-one are refused. A missing file and a lot on layer 77,
// which the one-layer drawing lacks, also end in one message and 異常終了 without an output.
TEST(ConvertSfc, UnreadableDrawingOrBadLayerFieldEndsWithItsReason) {
  const auto dir = test::scratchDir("sfc_failures");
  writeDrawing(dir / "layer.SFC", drawing({layer(10, "大字上野"), lotText(100, 77, "101")}));
  // Fifty layers are the most a drawing may have.
  std::vector<std::string> fifty;
  for (int k = 1; k <= 50; ++k) fifty.push_back(layer(k, "L" + std::to_string(k)));
  writeDrawing(dir / "fifty.SFC", drawing(fifty));
  fifty.push_back(layer(51, "L51"));
  writeDrawing(dir / "layers.SFC", drawing(fifty));
  test::RecordingHost atCapacity;
  EXPECT_TRUE(ConvertSfc(test::makeSite({kSole}), ownerAndCategory(), dir / "fifty.SFC", atCapacity).ok);
  for (const char* name : {"missing.SFC", "layer.SFC", "layers.SFC"}) {
    test::RecordingHost host;
    EXPECT_FALSE(ConvertSfc(test::makeSite({kSole}), ownerAndCategory(), dir / name, host).ok);
    ASSERT_EQ(host.messages.size(), 1u) << name;
    EXPECT_EQ(host.panel(1).back(), "異常終了");
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "layer_S.SFC"));
  EXPECT_FALSE(std::filesystem::exists(dir / "layers_S.SFC"));
}

}  // namespace
}  // namespace zamru::exchange
