/*
 * Generates the four input sheets from a SiteCounts using a single mt19937 stream, so every value
 * depends on the seed and on the order of the draws; moving any draw changes all later rows.
 * PERSON rows are made first. The first heirGroups persons are then marked deceased and given heir
 * rows. LAND rows then draw their owners from the persons and carry co-ownership groups on evenly
 * spaced parcels. generateSite indexes persons and group sizes assuming checkCounts has accepted
 * the counts.
 */
#include "synthetic_site.h"

#include <cstdio>
#include <random>

namespace zamru::examples {
namespace {

// Capacities of the tables the workbook is loaded into.
constexpr int kMaxParcels = 6000, kMaxPersons = 2000, kMaxCoOwnerRows = 2000, kMaxGroups = 999, kMaxHeirRows = 1000,
              kMaxHeirGroups = 300;

// Lists for pick, which draws an entry uniformly by index.
const char* const kSurnames[] = {"佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺", "山本", "中村", "小林", "加藤",
                                 "吉田", "山田", "佐々木", "山口", "松本", "井上", "木村", "林", "清水", "森"};
const char* const kGivenNames[] = {"一郎", "健二", "和子", "幸子", "正雄", "洋子", "誠", "美智子", "博", "恵子",
                                   "茂", "節子", "隆", "陽子", "勇", "直美", "修", "久美子"};
const char* const kMunicipalities[] = {"北見沢市", "東原町", "西山村"};
const char* const kOaza[] = {"大字上野", "大字川口", "大字新田", "大字高森", "大字宮下", "本町一丁目", "本町2丁目",
                             "大字小松原", "大字大久保", "栄町三丁目"};
// The empty entry gives parcels whose place lands on it no 字.
const char* const kAza[] = {"字中島", "字北原", "字下河原", "字宮前", "字東", "字西ノ内", "字向山", "", "字八反田"};
// 宅地, 田 and 畑 appear twice, so they are drawn twice as often as the other categories.
const char* const kCategories[] = {"宅地", "田", "畑", "山林", "雑種地", "公衆用道路", "原野", "宅地", "田", "畑"};
const char* const kRelations[] = {"妻", "夫", "長男", "長女", "二男", "二女", "孫"};

class Draw {
 public:
  explicit Draw(unsigned seed) : engine_(seed) {}
  // 0 .. n-1; mt19937's output is fixed by the standard, so runs agree everywhere.
  int below(int n) { return int(engine_() % unsigned(n)); }
  template <size_t N>
  const char* pick(const char* const (&list)[N]) { return list[below(int(N))]; }

 private:
  std::mt19937 engine_;
};

// Zero-padded to five digits, e.g. code("P", 7) gives "P00007".
std::string code(const char* prefix, int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%s%05d", prefix, n);
  return buf;
}

std::string area(Draw& d) {
  // hundredths runs from 2000 to 201999; for example 12345 prints as "123.45".
  const int hundredths = 2000 + d.below(200000);  // 20.00 .. 2019.99 m2
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d.%02d", hundredths / 100, hundredths % 100);
  return buf;
}

// Days stop at 28 so every month is valid; date(d, 1925, 75) gives years 1925 to 1999.
std::string date(Draw& d, int fromYear, int years) {
  return std::to_string(fromYear + d.below(years)) + "/" + std::to_string(1 + d.below(12)) + "/" +
         std::to_string(1 + d.below(28));
}

// A full-width space separates surname and given name.
std::string personName(Draw& d) { return std::string(d.pick(kSurnames)) + "　" + d.pick(kGivenNames); }

std::string address(Draw& d) {
  return std::string("青葉県") + d.pick(kMunicipalities) + d.pick(kOaza) + std::to_string(1 + d.below(999)) + "番地";
}

// Splits `total` into `parts` sizes of at least `least` each, varied.
std::vector<int> sizes(Draw& d, int total, int parts, int least) {
  // Every part starts at `least`, then the remainder is handed out one unit at a time to random
  // parts. For example, total 7, parts 3, least 2 starts as 2,2,2 and gives the last unit to one
  // part. If total is below parts * least, nothing is added and the sum exceeds total.
  std::vector<int> out(size_t(parts), least);
  for (int left = total - parts * least; left > 0; --left) ++out[size_t(d.below(parts))];
  return out;
}

}  // namespace

// The first failing rule is returned, with capacities checked before relations between counts.
// Groups and their rows must be both zero or both non-zero: 3 groups need at least 6 co-owner
// rows, since each group has 2 members or more. heirGroups may not exceed persons, because the
// first heirGroups persons become the deceased.
std::string checkCounts(const SiteCounts& c) {
  const auto over = [](const char* what, int n, int max) {
    return std::string(what) + " " + std::to_string(n) + " は上限 " + std::to_string(max) + " を超えています";
  };
  if (c.parcels < 1 || c.parcels > kMaxParcels) return over("筆数", c.parcels, kMaxParcels);
  if (c.persons < 1 || c.persons > kMaxPersons) return over("人数", c.persons, kMaxPersons);
  if (c.coOwnerRows < 0 || c.coOwnerRows > kMaxCoOwnerRows) return over("共有者行数", c.coOwnerRows, kMaxCoOwnerRows);
  if (c.groups < 0 || c.groups > kMaxGroups) return over("共有グループ数", c.groups, kMaxGroups);
  if (c.heirRows < 0 || c.heirRows > kMaxHeirRows) return over("相続人行数", c.heirRows, kMaxHeirRows);
  if (c.heirGroups < 0 || c.heirGroups > kMaxHeirGroups) return over("相続グループ数", c.heirGroups, kMaxHeirGroups);
  if (c.groups > c.parcels) return "共有グループ数が筆数より多くなっています";
  if ((c.groups == 0) != (c.coOwnerRows == 0) || c.coOwnerRows < 2 * c.groups)
    return "共有者行数は共有グループ数の2倍以上にしてください（1グループ2名以上）";
  if ((c.heirGroups == 0) != (c.heirRows == 0) || c.heirRows < c.heirGroups)
    return "相続人行数は相続グループ数以上にしてください";
  if (c.heirGroups > c.persons) return "相続グループ数が人数より多くなっています";
  return {};
}

std::vector<SheetRows> generateSite(const SiteCounts& c) {
  Draw d(c.seed);
  SheetRows land{"LAND", "合成現場", {}}, persons{"PERSON", "合成現場", {}}, heirs{"相続", "合成現場", {}};
  land.rows.push_back({"都道府県", "市町村", "区", "郡等", "大字", "字", "地番前部", "地番", "枝番", "最終支号",
                       "登記地目", "公簿面積", "地積測量図面積", "図面番号"});
  persons.rows.push_back({"氏名", "フリガナ", "生年月日", "死亡年月日", "郵便番号", "現住所", "本籍地", "電話番号",
                          "個人CD", "権利", "相続キー"});
  // The eighth heading is empty, matched by the empty eighth column of every heir row.
  heirs.rows.push_back({"相続キー", "相続人氏名", "生年月日", "死亡年月日", "続柄", "住所", "本籍地", "", "区分"});

  // Person p lands at row p, after the heading, with code P0000p; that is why owners are looked up
  // by row index later.
  for (int p = 1; p <= c.persons; ++p) {
    std::vector<std::string> row(11);
    row[0] = personName(d);
    row[2] = date(d, 1925, 75);
    // A postal code such as "983-4567": "98", a digit 1 to 9, "-", then 1000 to 9999.
    row[4] = "98" + std::to_string(1 + d.below(9)) + "-" + std::to_string(1000 + d.below(9000));
    row[5] = address(d);
    row[6] = address(d);
    row[8] = code("P", p);
    row[9] = "所有権";
    persons.rows.push_back(std::move(row));
  }
  // The first persons are deceased, each with one heir group.
  const auto heirSizes = sizes(d, c.heirRows, c.heirGroups, 1);
  for (int g = 0; g < c.heirGroups; ++g) {
    // g + 1 skips the heading, so the deceased are P00001, P00002, … with inheritance keys S00001,
    // S00002, ….
    auto& deceased = persons.rows[size_t(g + 1)];
    deceased[3] = date(d, 2000, 24);
    deceased[10] = code("S", g + 1);
    // Only the first heir of a group draws below(4), and it is marked 推定相続人 three times in four;
    // the short-circuit means later heirs take no draw there.
    for (int k = 0; k < heirSizes[size_t(g)]; ++k)
      heirs.rows.push_back({deceased[10], personName(d), date(d, 1950, 50), "", d.pick(kRelations), address(d),
                            address(d), "", k == 0 && d.below(4) != 0 ? "推定相続人" : ""});
  }

  // Co-ownership groups go to evenly spread parcels.
  const auto groupSizes = sizes(d, c.coOwnerRows, c.groups, 2);
  // With 6000 parcels and 999 groups the spacing is 6, so parcels 0, 6, …, 5988 start the groups.
  // checkCounts keeps groups ≤ parcels, so spacing is at least 1 whenever there are groups.
  const int spacing = c.groups > 0 ? c.parcels / c.groups : 0;
  int group = 0, lot = 0, place = 0;
  for (int i = 0; i < c.parcels; ++i) {
    // place (0 to 999) chooses the municipality by place % 3, the 大字 by (place / 3) % 10 and the 字
    // by (place / 30) % 9. Lot numbers restart at one of 1, 11, …, 491.
    if (i % 40 == 0) {  // a new 大字/字 every 40 parcels
      place = d.below(1000);
      lot = 1 + d.below(50) * 10;
    }
    std::vector<std::string> row(37);
    row[0] = "青葉県";
    row[1] = kMunicipalities[place % 3];
    row[4] = kOaza[(place / 3) % 10];
    row[5] = kAza[(place / 30) % 9];
    // About 3 in 10 parcels are branches: column 9 holds 2 to 9, and column 8 holds "-k" with k no
    // larger than that. The lot advances for every plain parcel but for only half of the branched
    // ones, so branches can share a lot number.
    const bool branched = d.below(10) < 3;
    row[7] = std::to_string(lot);
    if (branched) {
      row[9] = std::to_string(2 + d.below(8));
      row[8] = "-" + std::to_string(1 + d.below(std::stoi(row[9])));
    }
    if (!branched || d.below(2) == 0) ++lot;
    row[10] = d.pick(kCategories);
    row[11] = area(d);
    // The drawing number changes every 250 parcels: parcels 0 to 249 get "1".
    row[13] = std::to_string(1 + i / 250);
    row[18] = row[10];
    // One parcel in twenty gets a second area tagged with its category, e.g. "123.45*宅地".
    if (d.below(20) == 0) {
      row[14] = area(d) + "*" + row[10];
      row[17] = area(d);
    }
    // Column 28 is the 1-based parcel number. A third of the parcels after the first list their
    // neighbours: parcel 5 (i = 4) gets "4,6".
    row[28] = std::to_string(i + 1);
    if (i > 0 && d.below(3) == 0) row[29] = std::to_string(i) + "," + std::to_string(i + 2);
    // owner runs from 1 to persons and indexes persons.rows directly, because row 0 is the
    // heading.
    const int owner = 1 + d.below(c.persons);
    const auto& person = persons.rows[size_t(owner)];
    row[30] = person[6];
    row[31] = person[0];
    row[36] = person[8];
    // One parcel in eight gets a day from 2024/10/10 to 2024/10/29 and an hour from 9:00 to 16:00.
    if (d.below(8) == 0) {
      row[34] = "2024/10/" + std::to_string(10 + d.below(20));
      row[35] = std::to_string(9 + d.below(8)) + ":00";
    }

    const bool coOwned = group < c.groups && spacing > 0 && i % spacing == 0;
    if (!coOwned) {
      land.rows.push_back(std::move(row));
      continue;
    }
    // The parcel row counts as the first member. The other members - 1 rows carry only the
    // prefecture, owner, share and key. Co-owners are drawn independently and may repeat the
    // parcel's owner.
    const std::string key = "K" + std::to_string(group + 1);
    const int members = groupSizes[size_t(group++)];
    const std::string share = "1/" + std::to_string(members);
    row[32] = share;
    row[33] = key;
    land.rows.push_back(std::move(row));
    for (int m = 1; m < members; ++m) {
      const auto& co = persons.rows[size_t(1 + d.below(c.persons))];
      std::vector<std::string> extra(37);
      extra[0] = "青葉県";
      extra[30] = co[6];
      extra[31] = co[0];
      extra[32] = share;
      extra[33] = key;
      extra[36] = co[8];
      land.rows.push_back(std::move(extra));
    }
  }

  SheetRows settings{"詳細設定", "合成現場", {{"項目", "設定値"}, {"調査年月日", "2024/10/1"}, {"調査者", "青葉測量設計株式会社"}}};
  // The sheets are returned in the order LAND, PERSON, 相続, 詳細設定.
  return {land, persons, heirs, settings};
}

}  // namespace zamru::examples
