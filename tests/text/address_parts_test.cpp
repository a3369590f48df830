// Owners' addresses from all over the country, cut into the owner ledger's columns.
#include "text/address_parts.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/paths.h"
#include "text/postal_code.h"
#include "text/text_file.h"

namespace zamru::text {
namespace {

struct AddressCase {
  const char* name;
  const char* address;
  AddressParts expected;
};
void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

const MunicipalityList& officialList() {
  static const MunicipalityList list =
      MunicipalityList::read(test::sourceDir() / "templates/program-files/municipalities.tsv");
  return list;
}

class SplitAddressTable : public ::testing::TestWithParam<AddressCase> {};

TEST_P(SplitAddressTable, GivesEachColumnItsPart) {
  const AddressCase& c = GetParam();
  const AddressParts got = SplitAddress(c.address, officialList());
  EXPECT_EQ(got.prefecture, c.expected.prefecture);
  EXPECT_EQ(got.municipality, c.expected.municipality);
  EXPECT_EQ(got.town, c.expected.town);
  EXPECT_EQ(got.chome, c.expected.chome);
  EXPECT_EQ(got.rest, c.expected.rest);
}

INSTANTIATE_TEST_SUITE_P(
    RealAddresses, SplitAddressTable,
    ::testing::Values(
        // Five parts: 都, 区, town, block in 丁目, house number; digits folded.
        AddressCase{"tokyo_ward_chome", "東京都新宿区西新宿２丁目８番１号", {"東京都", "新宿区", "西新宿", "2丁目", "8番1号"}},
        AddressCase{"kyoto_fu_not_kyo", "京都府京都市上京区下立売通新町西入薮ノ内町８５番地３",
                    {"京都府", "京都市上京区", "下立売通新町西入薮ノ内町", "", "85番地3"}},
        AddressCase{"utsunomiya_keeps_to", "栃木県宇都宮市旭１丁目１番５号", {"栃木県", "宇都宮市", "旭", "1丁目", "1番5号"}},
        AddressCase{"miyakojima_ward", "大阪府大阪市都島区中野町５丁目１５番２１号",
                    {"大阪府", "大阪市都島区", "中野町", "5丁目", "15番21号"}},
        AddressCase{"gamagori_whole", "愛知県蒲郡市旭町１７番１号", {"愛知県", "蒲郡市", "旭町", "", "17番1号"}},
        AddressCase{"yamatokoriyama_whole", "奈良県大和郡山市北郡山町２４８番地４",
                    {"奈良県", "大和郡山市", "北郡山町", "", "248番地4"}},
        AddressCase{"gun_and_town_together", "北海道石狩郡当別町白樺町５８番地９",
                    {"北海道", "石狩郡当別町", "白樺町", "", "58番地9"}},
        AddressCase{"sapporo_ward", "北海道札幌市中央区大通西４丁目１番地", {"北海道", "札幌市中央区", "大通西", "4丁目", "1番地"}},
        AddressCase{"yokkaichi", "三重県四日市市諏訪町１番５号", {"三重県", "四日市市", "諏訪町", "", "1番5号"}},
        AddressCase{"kanagawa_four_chars", "神奈川県横浜市中区日本大通１", {"神奈川県", "横浜市中区", "日本大通", "", "1"}},
        AddressCase{"kagoshima", "鹿児島県鹿児島市山下町１１番１号", {"鹿児島県", "鹿児島市", "山下町", "", "11番1号"}},
        AddressCase{"okinawa_village", "沖縄県島尻郡南大東村字南２１番地", {"沖縄県", "島尻郡南大東村", "字南", "", "21番地"}},
        AddressCase{"kanji_chome", "愛知県名古屋市中区三の丸三丁目１番２号",
                    {"愛知県", "名古屋市中区", "三の丸", "三丁目", "1番2号"}},
        AddressCase{"katakana_stays_full", "東京都港区六本木６丁目１０番１号　六本木ヒルズ森タワー",
                    {"東京都", "港区", "六本木", "6丁目", "10番1号 六本木ヒルズ森タワー"}},
        AddressCase{"hyphen_and_letters", "福岡県福岡市博多区博多駅前２－１－１　ＡＢＣビル",
                    {"福岡県", "福岡市博多区", "博多駅前", "", "2-1-1 ABCビル"}},
        // Without a prefecture the markers decide, from the second character on.
        AddressCase{"no_prefecture_koriyama", "郡山市朝日一丁目２３番７号", {"", "郡山市", "朝日", "一丁目", "23番7号"}},
        AddressCase{"no_prefecture_ichikawa", "市川市八幡１丁目１番１号", {"", "市川市", "八幡", "1丁目", "1番1号"}},
        AddressCase{"no_prefecture_ward_step", "青葉県北見沢市南区上野1番地1", {"", "青葉県北見沢市南区", "上野", "", "1番地1"}},
        // A municipality that is no longer on the list (merged away) falls back to markers.
        AddressCase{"merged_name_markers", "埼玉県浦和市高砂３丁目１５番１号", {"埼玉県", "浦和市", "高砂", "3丁目", "15番1号"}},
        AddressCase{"no_markers_at_all", "字北原１２３", {"", "", "字北原", "", "123"}},
        AddressCase{"zero_is_no_number", "東京都千代田区永田町０番地", {"東京都", "千代田区", "永田町0番地", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MunicipalityList, OfficialListIsComplete) {
  EXPECT_EQ(officialList().size(), 1895);
  EXPECT_EQ(officialList().longestPrefix("大阪府", "大阪市北区梅田"), "大阪市北区");
  EXPECT_EQ(officialList().longestPrefix("青葉県", "北見沢市"), "");
}

TEST(MunicipalityList, ReportsFileAndLine) {
  const auto file = test::scratchDir("municipalities") / "broken.tsv";
  { std::ofstream(file) << "prefecture\tmunicipality\n東京都\t港区\n東京都 新宿区\n"; }
  try {
    MunicipalityList::read(file);
    FAIL() << "a line without a tab was accepted";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("3行目"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("broken.tsv"), std::string::npos) << e.what();
  }
  EXPECT_THROW(MunicipalityList::read(file.parent_path() / "missing.tsv"), FileError);
}

struct PostalCase {
  const char* name;
  const char* code;
  const char* first;  // nullptr: no postal code
  const char* second;
  const char* printed;  // after the label's "〒"
};
void PrintTo(const PostalCase& c, std::ostream* os) { *os << c.name; }

class SplitPostalCodeTable : public ::testing::TestWithParam<PostalCase> {};

TEST_P(SplitPostalCodeTable, SplitsThreeAndFour) {
  const PostalCase& c = GetParam();
  EXPECT_EQ(PostalCodeText(c.code), c.printed);
  const auto got = SplitPostalCode(c.code);
  if (!c.first) {
    EXPECT_FALSE(got.has_value()) << got->first << "-" << got->second;
    return;
  }
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->first, c.first);
  EXPECT_EQ(got->second, c.second);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, SplitPostalCodeTable,
    ::testing::Values(PostalCase{"hyphen", "460-0001", "460", "0001", "460-0001"},
                      PostalCase{"plain_digits", "4600001", "460", "0001", "460-0001"},
                      PostalCase{"full_width", "４６０－０００１", "460", "0001", "460-0001"},
                      PostalCase{"mark_and_blank", "〒 981-1000", "981", "1000", "981-1000"},
                      PostalCase{"too_short", "460-001", nullptr, nullptr, "460-001"},
                      PostalCase{"letters", "ABC-DEFG", nullptr, nullptr, "ABC-DEFG"},
                      PostalCase{"empty", "", nullptr, nullptr, ""},
                      PostalCase{"old_five_digits", "〒460-01", nullptr, nullptr, "460-01"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zamru::text
