/*
 * Checks how a co-owner's share fraction becomes 分の text and how the name gets its 外N名 count.
 */
#include <gtest/gtest.h>

#include "text/co_owner_text.h"

using namespace zamru::text;

TEST(ShareText, FractionsAndTextThatIsNoShare) {
  const std::pair<const char*, const char*> cases[] = {
      {"1/2", "2分の1"}, {"3/10", "10分の3"}, {" 1 / 3 ", "3分の1"}, {"１/２", "２分の１"},
      {"全部", "全部"},   {"", ""},           {"1/", "1/"},           {"/2", "/2"},
      {"1/2/3", "1/2/3"}, {"1/2       ", "2分の1"},  // a share taken from a blank-padded key field
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(shareText(in), out) << in;
}

// The count is the last argument minus the third: 9 − 7 gives 外2名. The suffix is left off when
// that difference is 0 or the second argument is 0.
TEST(OthersSuffix, CountsTheFurtherCoOwners) {
  EXPECT_EQ(othersSuffix("山田太郎", 4, 7, 9), "山田太郎 外2名");
  EXPECT_EQ(othersSuffix("山田太郎", 1, 1, 12), "山田太郎 外11名");
  EXPECT_EQ(othersSuffix("山田太郎", 4, 7, 7), "山田太郎");
  EXPECT_EQ(othersSuffix("山田太郎", 0, 7, 9), "山田太郎");
}
