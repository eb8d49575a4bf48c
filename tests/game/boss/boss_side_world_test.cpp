// The QunXiong tab, the bounty reminders, the first-kill page and the treasure-map dig end to
// end against the devserver.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/bag/item_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_popup_views.h"
#include "game/boss/boss_view.h"
#include "game/boss_kill_activity/boss_kill_activity_ctrl.h"
#include "game/boss_reward/boss_reward_ctrl.h"
#include "game/dig_gold/dig_gold_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_near.h"
#include "game/mainui/mainui_view.h"
#include "game/open_service_grow_up_gift/open_service_grow_up_gift_ctrl.h"
#include "game/three_countries/three_countries_data.h"
#include "platform/net/http_client.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "support/world/world_fixture.h"

namespace {

using BossSideWorld = WorldFixture;

// The three-countries state the devserver sends opens country 1 with its equipment score,
// which the QunXiong tab shows and compares; the tab enters its first boss's dungeon; with the
// auto-battle on, the scripted kills end in the personal result window with the boss's rewards,
// and the dungeon is left after.
TEST_F(BossSideWorld, TheQunXiongTabClearsItsFirstBossDungeon) {
  ASSERT_TRUE(EnterWorld({.account = "boss_qunxiong"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(SendMsg("SCThreeCountriesState", {{"is_open", true}, {"open_tabs", {1}}, {"equip_score", {{"1", 1500}}}}));
  ASSERT_TRUE(RunUntil([] { return ThreeCountriesData::Instance && ThreeCountriesData::Instance->GetEquipScore(1) == 1500; }));
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  ASSERT_EQ(Control("/dev/attr?account=boss_qunxiong&attrs=" + HttpClient::UrlEncode("{\"" + level + "\":100}")), "ok 1");
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 100; }));
  BossView& view = *BossCtrl::Instance->view;
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Boss, TabIndex::boss_qunxiong));
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.IsTabBuilt(TabIndex::boss_qunxiong) && view.qunxiong().strip; }));
  EXPECT_EQ(view.qunxiong().type, 1);
  const auto first = BossCtrl::Instance->data->GetQunXiongBossInfo(1, 1);
  const auto second = BossCtrl::Instance->data->GetQunXiongBossInfo(1, 2);
  ASSERT_TRUE(first.has_value() && second.has_value());
  ASSERT_GE(1500, first->row.qunXiongScore.value);
  ASSERT_LT(1500, second->row.qunXiongScore.value);
  EXPECT_EQ(view.qunxiong().showIndex, 1) << "the highest requirement the score meets";
  EXPECT_EQ(view.qunxiong().score->GetText(), "1500");
  // The first boss's requirement is met: its line is green.
  auto* limit = dynamic_cast<RichText*>(view.TabWidget("layout_boss_qunxiong", "rich_qx_limit"));
  ASSERT_NE(limit, nullptr);
  for (const RichElement& e : limit->getElements()) {
    if (e.type == RichElement::Type::Text) {
      EXPECT_EQ(e.color, (Color3B{0x00, 0xff, 0x00}));
    }
  }
  const int home = Scene::Instance->GetSceneId();
  view.enterFuBen();
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetCurFbId() == first->row.fubenID; }));
  GuajiCtrl::Instance->SetGuajiType(GuajiType::Auto);
  PersonalBossResultView& result = *BossCtrl::Instance->personalBossResultView;
  ASSERT_TRUE(RunUntil([&] {
    Advance(0.5);
    return result.IsOpen() && result.GetResult();
  }, 60));
  EXPECT_EQ(result.GetResult()->fubenId, first->row.fubenID);
  EXPECT_EQ(result.GetResult()->rewardList.size(), first->row.award.size());
  Advance(5.5);
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetCurFbId() == 0 && Scene::Instance->GetSceneId() == home; }));
}

// A bounty with group 2 claimable makes the second bounty reminder count, and only that one; a
// boss of group 1 still alive that comes near the role is marked in the HUD's near list.
TEST_F(BossSideWorld, AClaimableBountyGroupCountsItsReminder) {
  ASSERT_TRUE(EnterWorld({.account = "boss_reward1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  // The shipped bounty table: group 1 holds bosses 641 and 642 of the first scene, group 2
  // bosses 140 and 150.
  const nlohmann::json groups = {
      {{"boss_states", {{{"boss_id", 641}, {"killed", 1}}, {{"boss_id", 642}, {"killed", 0}}}}, {"award_flag", 0}},
      {{"boss_states", {{{"boss_id", 140}, {"killed", 1}}, {{"boss_id", 150}, {"killed", 1}}}}, {"award_flag", 1}}};
  ASSERT_TRUE(SendMsg("SCGetBossRewardResponse", {{"boss_reward_list", groups}, {"finish_count", 1}}));
  ASSERT_TRUE(RunUntil([&] { return RemindManager::Instance->GetRemind(RemindName::BossReward[1]) == 1; }));
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BossReward[0]), 0);
  EXPECT_EQ(BossRewardData::Instance->GetFinishCount(), 1);

  ASSERT_EQ(Scene::Instance->GetSceneId(), 1);
  const auto [x, y] = Scene::Instance->GetMainRole()->GetLogicPos();
  ASSERT_TRUE(SendMsg("SCObjEnter", {{"obj_id", 7642}, {"obj_type", static_cast<int>(SceneObjType::Monster)},
                                     {"entity_type", EntityType::Boss}, {"monster_id", 642}, {"name", "赏金首领"},
                                     {"pos_x", x + 2}, {"pos_y", y}, {"hp", 800}, {"max_hp", 1000}, {"level", 40}}));
  ASSERT_TRUE(RunUntil([] { return Scene::Instance->GetObjectByObjId(7642) != nullptr; }));
  MainuiNear& near = *MainuiCtrl::Instance->GetView()->GetNear();
  near.NearOpen();
  auto marked = [&] {
    ListView* list = near.GetList();
    for (int i = 1; list && i <= list->GetCount(); ++i)
      if (auto* r = dynamic_cast<MainuiNearItem*>(list->GetItemAt(i)))
        if (r->GetLabelText().find("赏金首领") != std::string::npos) return r->GetLabelText().find("(悬赏)") != std::string::npos;
    return false;
  };
  ASSERT_TRUE(RunUntil(marked)) << "the alive bounty boss is marked";
}

// The first-kill page asks for its list and shows the scenario's takers.
TEST_F(BossSideWorld, TheFirstKillPageShowsTheScenariosTakers) {
  ASSERT_TRUE(EnterWorld({.account = "boss_first_kill",
                          .scenario = R"({"boss_first_kill": {"kill": {"602": ["甲", "乙"]}, "drop": {}}})"}))
      << failure();
  ASSERT_TRUE(PassWelcome());
  // The growth gift's own state would open its window; the test stands in for it.
  OpenServiceGrowUpGiftCtrl::Instance->data->is_open = true;
  OpenServiceTreasureView& view = *BossKillActivityCtrl::Instance->view;
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::OpenserviceGrowUpGift, TabIndex::boss_first_kill));
  ASSERT_TRUE(RunUntil([&] {
    return view.IsOpen() && view.GetKillList() &&
           BossKillActivityData::Instance->GetDataPlayerInfo(TabIndex::boss_first_kill, 602) != nullptr;
  }));
  Step();
  ListView* list = view.GetKillList();
  const auto& keys = BossKillActivityData::Instance->GetDataList(TabIndex::boss_first_kill);
  const auto at = std::find(keys.begin(), keys.end(), 602);
  ASSERT_NE(at, keys.end());
  BaseRender* row = list->GetItemAt(static_cast<int>(at - keys.begin()) + 1);
  ASSERT_NE(row, nullptr);
  std::vector<std::string> shown;
  std::function<void(Node*)> walk = [&](Node* n) {
    if (auto* l = dynamic_cast<Label*>(n)) shown.push_back(l->getString());
    for (const auto& c : n->getChildren()) walk(c.get());
  };
  walk(row->GetView());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "甲"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "乙"), shown.end());
  EXPECT_EQ(Received("CSKillBossActivityReq").at(0)["fields"]["bType"], 1);
}

// The dig window with map 310 in the bag uses it; the next opening shows one dig fewer.
TEST_F(BossSideWorld, TheDigWindowUsesTheMapAndCountsTheDig) {
  ASSERT_TRUE(EnterWorld({.account = "boss_dig"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_EQ(Control("/dev/give?account=boss_dig&item=310&num=1"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return ItemData::Instance->GetItemNumInBagById(DigGoldData::kMapItem) == 1; }));
  DigGoldView& view = *DigGoldCtrl::Instance->view;
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::DigGoldView));
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.GetNumber(); }));
  const std::string before = view.GetNumber()->GetText();
  const int left = DigGoldData::Instance->GetLeftWaBaoTimes();
  EXPECT_EQ(before, std::to_string(left));
  ASSERT_GT(left, 0);
  view.OnClickGo();
  ASSERT_TRUE(RunUntil([&] {
    return !view.IsOpen() && ItemData::Instance->GetItemNumInBagById(DigGoldData::kMapItem) == 0 &&
           MainuiData::Instance->GetMibaoUseCount() == 1;
  }));
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::DigGoldView));
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.GetNumber(); }));
  Step();
  EXPECT_EQ(view.GetNumber()->GetText(), std::to_string(left - 1));
}

}  // namespace
