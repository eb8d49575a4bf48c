#include <gtest/gtest.h>

#include "base/log.h"
#include "config/tables/randname_table.h"

namespace {

TEST(RandomName, NeverSixteenBytesOrMore) {
  // Six three-byte characters (18 bytes) and a 15-byte name: only the short one may come out.
  RandomNameCfg cfg;
  cfg.female_first = {"欧阳婉清雪柔", "上官梦瑶诗", "上官梦瑶诗涵"};
  RandomSource rng(1);
  for (int i = 0; i < 200; ++i) {
    RandomNameResult r = DrawRandomName(cfg, 1, rng);
    ASSERT_FALSE(r.must_edit);
    EXPECT_EQ(r.name, "上官梦瑶诗");
  }
}

TEST(RandomName, PartsBySex) {
  RandomNameCfg cfg;
  cfg.male_first = {"龙"};
  cfg.female_first = {"凤"};
  cfg.male_last = {"傲天"};
  cfg.female_last = {"舞"};
  cfg.common_middle = {"之"};
  RandomSource rng(7);
  EXPECT_EQ(DrawRandomName(cfg, 0, rng).name, "龙之傲天");
  EXPECT_EQ(DrawRandomName(cfg, 1, rng).name, "凤之舞");
  // A male role draws from female_first when male_first is empty.
  cfg.male_first.clear();
  cfg.male_last.clear();
  EXPECT_EQ(DrawRandomName(cfg, 0, rng).name, "凤之舞");
  // The common lists come up about half the time.
  cfg.common_first = {"云"};
  int common = 0;
  for (int i = 0; i < 400; ++i) common += DrawRandomName(cfg, 1, rng).name.rfind("云", 0) == 0;
  EXPECT_GT(common, 120);
  EXPECT_LT(common, 280);
}

TEST(RandomName, FilterIsApplied) {
  RandomNameCfg cfg;
  cfg.female_first = {"坏名"};
  RandomSource rng(3);
  auto r = DrawRandomName(cfg, 1, rng, [](std::string_view s) { return std::string(s) == "坏名" ? "**" : std::string(s); });
  EXPECT_EQ(r.name, "**");
}

TEST(RandomName, GivesUpAfterTheCap) {
  // Nothing short enough, and nothing at all: the draw stops and asks the player to type a name.
  RandomNameCfg only_long;
  only_long.female_first = {"一二三四五六"};
  RandomNameCfg empty;
  for (const RandomNameCfg* cfg : {&only_long, &empty}) {
    RandomSource rng(5);
    logging::StartCapture();
    RandomNameResult r = DrawRandomName(*cfg, 1, rng);
    EXPECT_TRUE(r.must_edit);
    EXPECT_EQ(r.name, "");
    EXPECT_TRUE(logging::CapturedContains("[randname] no name shorter than 16 bytes"));
    logging::StopCapture();
    EXPECT_FALSE(RandomNameDrawable(*cfg, 1));
  }
}

TEST(RandomName, DrawableInvariant) {
  RandomNameCfg cfg;
  cfg.female_first = {"一二三四五六", "李雪"};
  EXPECT_TRUE(RandomNameDrawable(cfg, 0));
  EXPECT_TRUE(RandomNameDrawable(cfg, 1));
  // A middle part that always comes along can make every name too long.
  cfg.common_middle = {"四五六七"};
  EXPECT_FALSE(RandomNameDrawable(cfg, 1));
  // Male parts used for sex 0 only.
  RandomNameCfg male;
  male.male_first = {"龙"};
  male.female_first = {"一二三四五六"};
  EXPECT_TRUE(RandomNameDrawable(male, 0));
  EXPECT_FALSE(RandomNameDrawable(male, 1));
}

}  // namespace
