// The inheritance chart: the sample site on the sample template against a reviewed dump,
// and the layout rules on small sites and changed templates.
#include <regex>

#include "owners_fixture.h"
#include "pdf_pages.h"
#include "reports/engine/pdf_copy.h"
#include "survey_fixture.h"
#include "text/shared_messages.h"

namespace zamru::test {
namespace {

// A text box as the dump shows it: anchor column and row, the rest of its place, its text.
struct Box {
  std::string col;
  int row = 0;
  std::string rest;  // offsets, size, direction
  std::string text;
};

std::vector<Box> boxes(OwnersRun& run) {
  auto& sheet = run.book->sheet(1);
  const auto places = sheet.textBoxPlaces();
  const auto texts = sheet.textBoxTexts();
  std::vector<Box> out;
  const std::regex place(R"(([A-Z]+)(\d+)(\+.*))");
  for (size_t i = 0; i < places.size(); ++i) {
    std::smatch m;
    EXPECT_TRUE(std::regex_match(places[i], m, place)) << places[i];
    out.push_back({m[1], std::stoi(m[2]), m[3], texts[i]});
  }
  return out;
}

SettingsItems withTemplate(const std::filesystem::path& templ) {
  SettingsItems items;
  items.setText(86, templ.string());
  return items;
}

reports::DocumentChoices chosen(std::vector<int> persons) {
  reports::DocumentChoices window;
  window.persons = std::move(persons);
  return window;
}

TEST(InheritanceChart, SampleSiteMatchesReviewedDump) {
  Site site;
  SettingsItems items;
  loadSampleSite(site, items);
  items.setText(86, chartTemplate().string());
  auto run = runChart(site, items, {}, "sample");
  ASSERT_TRUE(run->made);
  expectGolden(run->dump("相続関係説明図"), "inheritance_chart", run->file);
  // The layout sheet stays in the workbook; the status panel showed the stage.
  EXPECT_EQ(run->book->sheetNames(), (std::vector<std::string>{"相続関係説明図", "配置"}));
  EXPECT_EQ(run->host.panel(1).front(), "相続関係説明図を出力中！");
}

// Person 1 deceased with key K1, heir rows given as (relation, name, death).
SiteBuilder deceasedWithHeirs(int members, const char* key = "K1") {
  SiteBuilder b;
  b.person({{1, "本町　太郎"}, {3, "1930/4/1"}, {4, "2020/1/2"}, {6, "本町3丁目12番"}, {7, "西町1-2-3"}, {11, key}});
  for (int i = 1; i <= members; ++i) {
    const int h = ++b.site.heirCount;
    b.site.heirs(h, 1) = Cell::fromText("K1");
    b.site.heirs(h, 2) = Cell::fromText("相続人" + std::to_string(i));
    b.site.heirs(h, 3) = Cell::fromText("1960/5/" + std::to_string(i));
    b.site.heirs(h, 5) = Cell::fromText("子");
    b.site.heirs(h, 6) = Cell::fromText("東町" + std::to_string(i) + "番地");
  }
  if (members > 0) {
    b.site.heirGroups.push_back({"K1", 1, members});
    b.site.heirGroupCount = 1;
  }
  return b;
}

TEST(InheritanceChart, GroupOfOneAndKeyWithoutGroup) {
  const auto templ = chartTemplate();
  {
    SiteBuilder b = deceasedWithHeirs(1);
    auto run = runChart(b.site, withTemplate(templ), chosen({1}), "one");
    ASSERT_TRUE(run->made);
    const auto drawn = boxes(*run);
    ASSERT_EQ(drawn.size(), 3u) << "the deceased, the name and the only member";
    EXPECT_EQ(drawn[0].text, "死亡時住所　本町三丁目拾弐番\n登記簿住所　西町壱ー弐ー参　\n生年月日　　昭和五年四月壱日\n死亡年月日　令和弐年壱月弐日\n");
    EXPECT_EQ(drawn[1].text, "被相続人　本町　太郎");
    EXPECT_EQ(drawn[2].text, "子　相続人壱\n　　　出生　昭和参拾五年五月壱日\n　　　住所 東町壱番地　\n");
    EXPECT_EQ(run->text("相続関係説明図", 2, 2), "被相続人　本町　太郎　に関する相続関係説明図");
  }
  {
    SiteBuilder b = deceasedWithHeirs(0, "K9");
    auto run = runChart(b.site, withTemplate(templ), chosen({1}), "nogroup");
    ASSERT_TRUE(run->made);
    EXPECT_EQ(boxes(*run).size(), 2u) << "the title, the deceased and the name box only";
  }
}

// Boxes are anchored to their page's first row, so a page height D that differs from the
// rows' own height cannot move them off their page; the template's A1 and A2 stay.
TEST(InheritanceChart, BoxesStayOnTheirPageAndTheUsersCellsStay) {
  const auto templ = chartTemplate("drift", [](excel::Workbook& book) {
    book.sheet(1).setText(1, 1, "相続関係説明図（青葉測量）");
    book.sheet(1).setText(2, 1, "第　号");
    book.sheet(2).setNumber(5, 3, 900);  // D far from the 498 points of the rows
  });
  SiteBuilder b = deceasedWithHeirs(2);
  b.person({{1, "二人目"}, {11, "K1"}});
  auto run = runChart(b.site, withTemplate(templ), chosen({1, 2}), "drift");
  ASSERT_TRUE(run->made);
  const auto drawn = boxes(*run);
  ASSERT_EQ(drawn.size(), 8u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(drawn[i + 4].col, drawn[i].col);
    EXPECT_EQ(drawn[i + 4].row, drawn[i].row + 34) << "page 2 lies one page block lower";
    EXPECT_EQ(drawn[i + 4].rest, drawn[i].rest);
  }
  for (int page = 0; page < 2; ++page) {
    EXPECT_EQ(run->text("相続関係説明図", page * 34 + 1, 1), "相続関係説明図（青葉測量）");
    EXPECT_EQ(run->text("相続関係説明図", page * 34 + 2, 1), "第　号");
  }
}

// Horizontal text: digits stay, the name box sits above the first member, and thirty
// members run down the page and continue once from (C14, C15) without a second wrap.
TEST(InheritanceChart, HorizontalMembersWrapOnce) {
  const auto templ = chartTemplate("horizontal", [](excel::Workbook& book) {
    auto& layout = book.sheet(2);
    for (const auto& [row, value] : std::vector<std::pair<int, double>>{
             {7, 40}, {8, 150}, {9, 60}, {10, 30}, {11, 150}, {12, 120}, {13, 40}, {14, 400}, {15, 60}, {17, 1}})
      layout.setNumber(row, 3, value);
  });
  SiteBuilder b = deceasedWithHeirs(30);
  auto run = runChart(b.site, withTemplate(templ), chosen({1}), "horizontal");
  ASSERT_TRUE(run->made);
  const auto drawn = boxes(*run);
  ASSERT_EQ(drawn.size(), 32u);
  EXPECT_NE(drawn[0].text.find("昭和5年4月1日"), std::string::npos) << "no kanji numerals in horizontal text";
  EXPECT_NE(drawn[0].rest.find(" 横"), std::string::npos);
  std::set<std::string> places;
  for (const auto& box : drawn) EXPECT_TRUE(places.insert(box.col + std::to_string(box.row) + box.rest).second) << "two boxes on one spot: " << box.text;
  // Members 2.. run down from top 120 by 40 until one would start below 498 - 100; the
  // rest go to the column at 400 and keep running down.
  int wrappedAt = 0;
  for (size_t i = 4; i < drawn.size(); ++i)
    if (drawn[i].col != drawn[3].col && !wrappedAt) wrappedAt = static_cast<int>(i);
  ASSERT_GT(wrappedAt, 0);
  for (size_t i = static_cast<size_t>(wrappedAt) + 1; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i].col, drawn[static_cast<size_t>(wrappedAt)].col) << i;
    EXPECT_GE(drawn[i].row, drawn[i - 1].row) << i;
  }
}

TEST(InheritanceChart, OrientationTwoIsVertical) {
  const auto templ = chartTemplate("two", [](excel::Workbook& book) { book.sheet(2).setNumber(17, 3, 2); });
  SiteBuilder b = deceasedWithHeirs(1);
  auto run = runChart(b.site, withTemplate(templ), chosen({1}), "two");
  ASSERT_TRUE(run->made);
  EXPECT_NE(boxes(*run)[0].rest.find(" 縦"), std::string::npos);
}

TEST(InheritanceChart, RefusesWithoutTemplatePersonOrUsableLayout) {
  SiteBuilder b = deceasedWithHeirs(1);
  struct Case {
    const char* name;
    SettingsItems items;
    std::vector<int> persons;
    const char* message;
  };
  const auto badTemplate = chartTemplate("bad", [](excel::Workbook& book) { book.sheet(2).setNumber(5, 3, 0); });
  const Case cases[] = {
      {"no-template", SettingsItems{}, {1}, "雛形が選択されてません。雛形選択ボタンを押して出力する雛形を指示して下さい。"},
      {"no-person", withTemplate(chartTemplate()), {}, "出力する所有者行を選択して下さい。"},
      {"bad-layout", withTemplate(badTemplate), {1}, "相続関係説明図の雛形の設定条件が正しくありません。"},
  };
  for (const Case& c : cases) {
    auto run = runChart(b.site, c.items, chosen(c.persons), c.name);
    EXPECT_FALSE(run->made) << c.name;
    ASSERT_EQ(run->host.messages.size(), 1u) << c.name;
    EXPECT_EQ(run->host.messages[0].title, "確認");
    EXPECT_EQ(run->host.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(run->host.messages[0].text.substr(0, std::string(c.message).size()), c.message) << c.name;
    EXPECT_FALSE(std::filesystem::exists(run->file)) << c.name;
  }
}

// Both owner documents open in LibreOffice: a sheet of labels and the list; a chart page
// per deceased owner and the layout sheet.
TEST(OwnerDocumentsPdf, PrintOnePagePerBlock) {
  if (!canConvertToPdf()) GTEST_SKIP() << "LibreOffice or poppler-utils missing";
  Site site;
  SettingsItems items;
  loadSampleSite(site, items);
  items.setNumber(reports::kPdfBesideItem, 1);
  reports::DocumentChoices window;
  window.witnessDate = "2024/10/15";
  auto labels = runLabels(site, items, window, "pdf");
  ASSERT_TRUE(labels->made);
  EXPECT_EQ(pdfFilePages(labels->file.parent_path() / "ORGCOPY.pdf"), 2);
  items.setText(86, chartTemplate().string());
  auto chart = runChart(site, items, {}, "pdf");
  ASSERT_TRUE(chart->made);
  EXPECT_EQ(pdfFilePages(chart->file.parent_path() / "相続関係図.pdf"), static_cast<int>(reports::ChartPersons(site, {}).size()) + 1);
}

}  // namespace
}  // namespace zamru::test
