/*
 * Checks the effect table's lookups and the rule that decides whether a fallen item shows its
 * light pillar. The tests first get the lowest quality shown on a given day, then pass it to the
 * pillar check with the item's effect id. Most data is the shipped table; the day test replaces
 * the day rows in its own copy.
 */
#include <gtest/gtest.h>

#include "config/tables/effect_table.h"
#include "table_json.h"

namespace {

constexpr const char* kEffect = "scripts/config/config_effect";

TEST(FallItemPillar, ShippedTablesShowEveryKnownPillar) {
  auto cfg = ShippedTable<EffectConfig>(kEffect).FallItemEffectCfg;
  int32_t lowest = LowestShownPillarQuality(cfg, 1);
  EXPECT_EQ(lowest, 1);
  for (const auto& [effect, quality] : cfg.effectQuality) {
    EXPECT_TRUE(ShowsFallItemPillar(cfg, effect, true, lowest)) << effect;
    EXPECT_FALSE(ShowsFallItemPillar(cfg, effect, false, lowest)) << effect;
  }
  // An effect missing from effectQuality, no effect at all and effect 0 are each refused, even
  // with the flag on.
  EXPECT_FALSE(ShowsFallItemPillar(cfg, 999, true, lowest));
  EXPECT_FALSE(ShowsFallItemPillar(cfg, std::nullopt, true, lowest));
  EXPECT_FALSE(ShowsFallItemPillar(cfg, 0, true, lowest));
}

TEST(FallItemPillar, DayRowsRaiseTheLowestQuality) {
  auto cfg = ShippedTable<EffectConfig>(kEffect).FallItemEffectCfg;
  // The ranges overlap on purpose. Day 500 lies in both and takes 2 from the first row, day 10000
  // lies only in the second and takes 5, and day 20001 lies in neither and falls back to 1.
  cfg.showEffByQua = {ShowEffByQuaRow{{1, 9999}, 2}, ShowEffByQuaRow{{1, 20000}, 5}};
  for (int32_t day : {1, 500, 9999}) {
    int32_t lowest = LowestShownPillarQuality(cfg, day);
    EXPECT_EQ(lowest, 2) << day;  // the first row that holds the day
    EXPECT_FALSE(ShowsFallItemPillar(cfg, 117, true, lowest)) << day;  // green, quality 1
    EXPECT_TRUE(ShowsFallItemPillar(cfg, 116, true, lowest)) << day;   // blue, quality 2
  }
  EXPECT_EQ(LowestShownPillarQuality(cfg, 10000), 5);
  EXPECT_EQ(LowestShownPillarQuality(cfg, 20001), 1);
  cfg.showEffByQua = {ShowEffByQuaRow{{3}, 4}};  // a range without its last day holds nothing
  EXPECT_EQ(LowestShownPillarQuality(cfg, 3), 1);
}

TEST(EffectTable, Lookups) {
  auto cfg = ShippedTable<EffectConfig>(kEffect);
  ASSERT_NE(BossTitleEffectOf(cfg, 1853), nullptr);
  EXPECT_EQ(BossTitleEffectOf(cfg, 1853)->effect_id, 526);
  EXPECT_EQ(BossTitleEffectOf(cfg, 1854)->effect_id, 525);
  // An id without a title effect gives null, so callers must check before reading effect_id.
  EXPECT_EQ(BossTitleEffectOf(cfg, 127), nullptr);
  EXPECT_EQ(BossTitleEffectOf(cfg, 164), nullptr);
  EXPECT_TRUE(IsRoleFlipEffect(cfg, 130000));
  EXPECT_FALSE(IsRoleFlipEffect(cfg, 130001));
  EXPECT_EQ(EffectIdByName(cfg.ViewEffectUI, "ComposeSucc"), 903);
  EXPECT_EQ(EffectIdByName(cfg.ViewEffectUI, "Nope"), 0);
}

}  // namespace
