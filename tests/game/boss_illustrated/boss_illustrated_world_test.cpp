// The boss card manual end to end against the devserver: after the login the manual's reminder
// counts the slots the scenario's bag cards mark, and a card arriving in the bag raises it.
#include <gtest/gtest.h>

#include "game/boss_illustrated/boss_illustrated_ctrl.h"
#include "game/boss_illustrated/boss_illustrated_data.h"
#include "runtime/remind/remind_manager.h"
#include "support/world/world_fixture.h"

namespace {

// Group 1's first slot holds its blue card; the bag gets its purple card (better) and group 2's
// second slot's blue card (a locked slot).
constexpr const char* kScenario = R"({"better_piece": false,
  "boss_illustrated": {"cards": [{"Group": 1, "index": 1, "itemId": 9512, "nLevel": 3, "nExp": 20}],
                       "n_limit_exp": 150, "bag": [9513, 9622]}})";
constexpr int kLockedSlotCard = 9732;  // group 3, slot 3

class BossIllustratedWorld : public WorldFixture {
 protected:
  int Remind() { return RemindManager::Instance ? RemindManager::Instance->GetRemind(RemindName::BossIllustrated) : -1; }
};

TEST_F(BossIllustratedWorld, TheReminderCountsTheBagsBetterCardsAndFollowsTheBag) {
  ASSERT_TRUE(EnterWorld({.account = "bossillustrated1", .scenario = kScenario})) << failure();
  const BossIllustratedData& model = *BossIllustratedCtrl::Instance->data;
  ASSERT_TRUE(RunUntil([&] { return Remind() == 2; })) << Remind() << " groups " << model.GetAllConfing().size() << " cards "
                                                       << model.GetIllustratedByBag().size();
  EXPECT_TRUE(model.GetIsRemind(1, 1));
  EXPECT_TRUE(model.GetIsRemind(2, 2));
  EXPECT_EQ(model.GetTodayLimitExp(), 150);
  ASSERT_TRUE(SendMsg("SCAddOneItemToBag", {{"equip", {{"item_id", kLockedSlotCard}, {"num", 1}, {"series", 880001}}}}));
  ASSERT_TRUE(RunUntil([&] { return Remind() == 3; })) << Remind();
  EXPECT_TRUE(model.GetIsRemind(3, 3));
}

}  // namespace
