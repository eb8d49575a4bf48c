// The boss card manual end to end against the devserver: after the login the manual's reminder
// counts the slots the scenario's bag cards mark, and a card arriving in the bag raises it; the
// HUD icon opens the manual, a card's tip puts it on, and the devour tab feeds a card.
#include <gtest/gtest.h>

#include "game/bag/item_data.h"
#include "game/boss_illustrated/boss_illustrated_ctrl.h"
#include "game/boss_illustrated/boss_illustrated_data.h"
#include "game/boss_illustrated/boss_illustrated_view.h"
#include "game/boss_illustrated/boss_preview_view.h"
#include "game/tips/item_tip_view.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

// Group 1's first slot holds its blue card; the bag gets its purple card (better) and group 2's
// second slot's blue card (a locked slot).
constexpr const char* kScenario = R"({"better_piece": false,
  "boss_illustrated": {"cards": [{"Group": 1, "index": 1, "itemId": 9512, "nLevel": 3, "nExp": 20}],
                       "n_limit_exp": 150, "bag": [9513, 9622]}})";
constexpr int kLockedSlotCard = 9732;  // group 3, slot 3
constexpr int kGroup2Slot2Blue = 9622;

class BossIllustratedWorld : public WorldFixture {
 protected:
  int Remind() { return RemindManager::Instance ? RemindManager::Instance->GetRemind(RemindName::BossIllustrated) : -1; }
  BossIllustratedView& window() { return *BossIllustratedCtrl::Instance->view; }
  const BossIllustratedData& model() { return *BossIllustratedCtrl::Instance->data; }
  int64_t InBag(int id) { return ItemData::Instance->GetItemNumInBagById(id); }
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

TEST_F(BossIllustratedWorld, FromTheHudIconACardIsPutOnAndFed) {
  ASSERT_TRUE(EnterWorld({.account = "bossillustrated2", .scenario = kScenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassFuncOpenTips());
  ASSERT_TRUE(RunUntil([&] { return Remind() == 2; }));
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::BossIllustratedView));
  ASSERT_TRUE(RunUntil([&] { return window().IsPreviewBuilt() && window().group_list()->GetItemAt(2); }));
  EXPECT_TRUE(window().WasOpenedByTap());
  ASSERT_TRUE(Sync());
  EXPECT_FALSE(Received("CSBossIllustratedReqInfo").empty());
  EXPECT_EQ(window().group_list()->GetCount(), static_cast<int>(model().GetAllConfing().size()));
  Advance(0.3);

  // Group 2's second slot is locked and the bag holds its card: the card's tip activates it.
  Tap(window().group_list()->GetItemAt(2)->GetView());
  ASSERT_TRUE(RunUntil([&] { return window().n_seclect == 2 && window().card_grid()->GetItemAt(2); }));
  Advance(0.3);
  Tap(window().card_grid()->GetItemAt(2)->GetView());
  ItemTipView& tip = *TipsCtrl::Instance->GetItemTipView();
  ASSERT_TRUE(RunUntil([&] { return tip.IsOpen() && tip.buttons().size() == 1; }));
  Advance(0.3);
  Tap(tip.buttons()[0]);
  ASSERT_TRUE(RunUntil([&] {
    const auto slot = model().GetEachGroupConfing(2, 2);
    return slot && slot->IsActivated() && InBag(kGroup2Slot2Blue) == 0;
  }));
  ASSERT_TRUE(RunUntil([&] { return !model().GetIsRemind(2, 2); }));

  // A second copy of the card can be devoured by it: the card's tap opens the devour tab with
  // that copy chosen, and the devour feeds it.
  ASSERT_EQ(Control("/dev/give?account=bossillustrated2&item=" + std::to_string(kGroup2Slot2Blue)), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return InBag(kGroup2Slot2Blue) == 1; }));
  Advance(0.3);
  Tap(window().card_grid()->GetItemAt(2)->GetView());
  ASSERT_TRUE(RunUntil([&] { return window().IsEatBuilt() && window().item_data && window().item_eat_group.size() == 1; }));
  EXPECT_EQ(window().GetShowIndex(), TabIndex::bossillustrated_eat);
  Advance(0.3);
  const int64_t before = model().GetEachGroupConfing(2, 2)->nLevel.value_or(1) * 1000000 + model().GetEachGroupConfing(2, 2)->nExp.value_or(0);
  Tap(window().GetWidget("btn_main_2"));
  ASSERT_TRUE(RunUntil([&] {
    const auto slot = model().GetEachGroupConfing(2, 2);
    return InBag(kGroup2Slot2Blue) == 0 && slot && slot->nLevel.value_or(1) * 1000000 + slot->nExp.value_or(0) > before;
  }));
  // The window redraws on the next frame: the fed card shown again, nothing chosen.
  EXPECT_TRUE(RunUntil([&] { return window().item_eat_group.empty(); }));
  // The select button goes back to the overview.
  Advance(0.3);
  Tap(window().GetWidget("btn_select"));
  ASSERT_TRUE(RunUntil([&] { return window().GetShowIndex() == TabIndex::bossillustrated_preview; }));
  EXPECT_TRUE(window().IsOpen());

  // The card picker, by its opener: group 2's activated card leads to the devour tab and the
  // picker closes.
  BossPreviewView& picker = *BossIllustratedCtrl::Instance->preview_view;
  BossIllustratedCtrl::Instance->OpenBossPreviewView();
  ASSERT_TRUE(RunUntil([&] { return picker.IsOpen() && picker.group_list() && picker.group_list()->GetItemAt(2); }));
  Advance(0.3);
  Tap(picker.group_list()->GetItemAt(2)->GetView());
  ASSERT_TRUE(RunUntil([&] { return picker.cur_group() == 2 && picker.card_grid()->GetItemAt(2); }));
  Advance(0.3);
  Tap(picker.card_grid()->GetItemAt(2)->GetView());
  ASSERT_TRUE(RunUntil([&] { return !picker.IsOpen() && window().GetShowIndex() == TabIndex::bossillustrated_eat && window().item_data; }));
  EXPECT_EQ(window().item_data->Group, 2);
  EXPECT_EQ(window().item_data->index, 2);
}

}  // namespace
