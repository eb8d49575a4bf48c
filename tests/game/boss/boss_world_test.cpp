// The boss messages end to end: the devserver pushes each world-boss, divine-beast and history
// sub-message and a cross-server reply, the boss model holds the same values and the boss
// reminder is recounted; a cross-server record without a boss id is dropped with one log line
// and the others are stored, and a record of the wrong kind is refused whole.
// The history, ShanHai, wing and DaQian tabs' entries are in boss_world_entry_test.cpp.
#include <gtest/gtest.h>

#include "config/tables/further_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_popup_views.h"
#include "game/boss/boss_view.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/boss_bounty/boss_bounty_ctrl.h"
#include "game/boss_offer/boss_offer_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/cross_boss_left_view.h"
#include "game/time/time_ctrl.h"
#include "support/world/world_tap.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/accordion_custom.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"
#include "support/world/world_fixture.h"

namespace {

using BossWorld = WorldFixture;

TEST_F(BossWorld, PushedBossStateReachesTheModel) {
  ASSERT_TRUE(EnterWorld({.account = "boss1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  // The login road asks for the cross bosses of four kinds and then the treasure state, one after
  // another: all of it is asked, and answered, before the test's own records, so none of its
  // answers overwrites what the test pushed.
  ASSERT_TRUE(RunUntil([&] {
    bool last_cross = false;
    for (const auto& r : Received()) {
      const std::string name = r["msg"];
      if (name == "CSCrossBossReq" && r["fields"]["param"] == 5) last_cross = true;
      if (last_cross && name == "CSTreasureBossReq") return true;
    }
    return false;
  }));
  ASSERT_TRUE(Sync());
  BossData& d = *BossCtrl::Instance->data;

  ASSERT_TRUE(SendMsg("SCWorldBossInfo", {{"msgType", 1}, {"bossRefreshTimeList", {100, 200}}}));
  ASSERT_TRUE(SendMsg("SCWorldBossInfo", {{"msgType", 2}, {"killNum", 3}, {"takeNum", 4}, {"recoverNum", 1}, {"recoverTime", 50}}));
  ASSERT_TRUE(SendMsg("SCWorldBossInfo", {{"msgType", 3}, {"takeRewardIndex", {1}}, {"killRewardIndex", {2, 3}}}));
  ASSERT_TRUE(SendMsg("SCWorldBossInfo", {{"msgType", 4}, {"myHurt", 900}, {"myRank", 2}, {"rankList", {{{"name", "甲"}, {"hurt", 1000}}}}}));
  ASSERT_TRUE(RunUntil([&] { return d.GetWorldBossInfo().myRank == 2; }));
  EXPECT_EQ(d.GetWorldBossRefreshTime(2), 200);
  EXPECT_EQ(d.GetWorldBossTakeNum(), std::make_pair(3, 4));
  EXPECT_EQ(d.GetWorldBossInfo().killRewardIndex, (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(d.GetWorldBossInfo().rankList.at(0).name, "甲");
  EXPECT_EQ(d.GetWorldBossInfo().recoverTime, 50);

  for (int type = 1; type <= 7; ++type) {
    nlohmann::json f = {{"msgType", type}};
    if (type == 1) f["remindBossList"] = {{"301", 1}};
    if (type == 2) f["refreshTimeList"] = {{10, 20}, {30}};
    if (type == 3) f["popupInfo"] = {{"bossId", 302}, {"sceneIdx", 1}, {"bossIdx", 2}};
    if (type == 4) f["rewardIndex"] = {1};
    if (type == 5) f["killCount"] = 1, f["buyCount"] = 2;
    if (type == 6) f["myHurt"] = 66;
    if (type == 7) f["killBossRecord"] = {{{"time", 1}, {"actorName", "乙"}, {"sceneName", "谷"}, {"monName", "兽"}, {"itemId", 23}}};
    ASSERT_TRUE(SendMsg("SCShenShouBossInfo", f)) << type;
  }
  ASSERT_TRUE(RunUntil([&] { return d.GetShenShouBossInfo().myHurt == 66; }));
  EXPECT_TRUE(d.GetShenShouBossIsRemind(301));
  EXPECT_EQ(d.GetShenShouBossRefreshTime(2, 1), 30);
  EXPECT_EQ(d.GetShenShouBossInfo().popupInfo.bossIdx, 2);
  EXPECT_EQ(d.GetShenShouBossInfo().rewardIndex, (std::vector<int32_t>{1}));
  EXPECT_EQ(d.GetShenShouBossInfo().buyCount, 2);

  ASSERT_TRUE(SendMsg("SCHistoryBossInfo", {{"msgType", 1}, {"bossRefreshTimeList", {5, 6, 7}}}));
  ASSERT_TRUE(SendMsg("SCHistoryBossInfo", {{"msgType", 2}, {"remindList", {802}}}));
  for (int type = 3; type <= 5; ++type)
    ASSERT_TRUE(SendMsg("SCHistoryBossInfo", {{"msgType", type}, {"tipInfo", {{"bossId", 801}}}, {"needFindBossIndex", 1}}));
  ASSERT_TRUE(RunUntil([&] { return d.IsHistoryBossRemind(802); }));
  EXPECT_EQ(d.GetHisoryBossRefreshTime(3), 7);

  ASSERT_TRUE(SendMsg("SCCrossBossInfo", {{"crossBossType", 2},
                                          {"bossList", {{{"bossId", 241}, {"refreshTime", 0}, {"fightNum", 2}, {"isRemind", 1}},
                                                        {{"refreshTime", 0}, {"fightNum", 9}},
                                                        {{"bossId", 242}, {"refreshTime", 0}, {"fightNum", 1}}}}}));
  ASSERT_TRUE(RunUntil([&] { return d.GetCrossBossFightCount(242) == 1; }));
  EXPECT_EQ(d.GetCrossBossFightCount(241), 2);
  EXPECT_EQ(d.GetCrossBossRemindState(241), 1);
  EXPECT_EQ(LogCount("a cross boss record without bossId"), 1u);
  // The reminder was recounted after the reply: its count is the model's.
  ASSERT_TRUE(d.remind_map());
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::Boss), d.GetRemindNum());

  // A record of the wrong kind is refused with its field named; the model keeps what it held.
  const std::string reply = Control("/dev/send?account=boss1&msg=SCCrossBossInfo&fields=" +
                                    std::string("%7B%22bossList%22%3A%5B%7B%22bossId%22%3A241%2C%22fightNum%22%3A%22x%22%7D%5D%7D"));
  EXPECT_NE(reply.find("bossList[0].fightNum"), std::string::npos) << reply;
  Advance(0.5);
  EXPECT_EQ(d.GetCrossBossFightCount(241), 2);
}

// The login road asks for the cross data of four kinds and then the treasure state; the HUD's
// boss cell opens the wild tab with group 1's areas and counts; a pushed count redraws them; the
// move button closes the window, asks for the area and the role enters that area's scene.
TEST_F(BossWorld, TheWildTabFromTheHudSendsTheRoleIntoAnArea) {
  ASSERT_TRUE(EnterWorld({.account = "boss_wild"})) << failure();
  ASSERT_TRUE(PassWelcome());
  BossData& d = *BossCtrl::Instance->data;
  std::vector<std::string> order;
  for (const auto& r : Received()) {
    const std::string name = r["msg"];
    if (name == "CSCrossBossReq") order.push_back(name + " " + std::to_string(r["fields"]["param"].get<int>()));
    if (name == "CSTreasureBossReq") order.push_back(name);
  }
  // The level the role arrives with asked for the treasure state before; the login's own asks start
  // at the first cross request.
  const auto first = std::find(order.begin(), order.end(), "CSCrossBossReq 1");
  ASSERT_GE(order.end() - first, 5);
  EXPECT_EQ(std::vector<std::string>(first, first + 5),
            (std::vector<std::string>{"CSCrossBossReq 1", "CSCrossBossReq 2", "CSCrossBossReq 4", "CSCrossBossReq 5",
                                      "CSTreasureBossReq"}));
  ASSERT_TRUE(RunUntil([&] { return d.GetCrossBossFightCount(d.GetCrossBossFirstBossId(BossData::CrossBossType::MythBoss)) == 3; }));
  EXPECT_EQ(d.GetCrossBossFightCount(d.GetCrossBossFirstBossId(BossData::CrossBossType::DaQian)), 3);
  ASSERT_TRUE(RunUntil([&] { return !d.treasureBossInfo.empty(); }));

  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  ASSERT_EQ(Control("/dev/attr?account=boss_wild&attrs=" + HttpClient::UrlEncode("{\"" + level + "\":60}")), "ok 1");
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 60; }));
  MainuiCtrl::Instance->GetView()->GetIconbar()->OnClickCellBossToView();
  BossView& view = *BossCtrl::Instance->view;
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.GetShowIndex() == TabIndex::boss_wild && view.GetWildAreaList(); }));
  ASSERT_TRUE(RunUntil([&] { return !d.wildBossCountList.empty(); }));
  auto num = [&](int row) {
    BaseRender* r = view.GetWildAreaList()->GetItemAt(row);
    auto* l = r ? dynamic_cast<Label*>(r->node_t_list["text_num"].get()) : nullptr;
    return l ? l->getString() : std::string("<none>");
  };
  EXPECT_EQ(view.wildBossShowIndex, 1);
  ASSERT_TRUE(RunUntil([&] { return num(1) == "1"; })) << num(1);
  ASSERT_TRUE(SendMsg("SCWildBossBossCountInfo", {{"bossCountList", {{4, 6}, {1, 1, 1}, {1, 1, 1, 1}}}}));
  ASSERT_TRUE(RunUntil([&] { return num(1) == "4" && num(2) == "6"; }));

  // The first area of group 1 whose move button shows.
  const std::vector<WildBossArea> areas = d.GetWildBossAreaList(1);
  ASSERT_FALSE(areas.empty());
  ASSERT_TRUE(areas[0].isFitCond);
  BaseRender* row = view.GetWildAreaList()->GetItemAt(1);
  ASSERT_TRUE(row && XUI::SimulateClick(row->node_t_list["btn_move"].get()));
  ASSERT_TRUE(RunUntil([&] { return !view.IsOpen(); }));
  ASSERT_TRUE(RunUntil([this] { return !Received("CSWildBossReq").empty() && Received("CSWildBossReq").back()["fields"]["opType"] == 2; }));
  const nlohmann::json sent = Received("CSWildBossReq").back()["fields"];
  EXPECT_EQ(sent["param1"], 1);
  EXPECT_EQ(sent["param2"], areas[0].index);
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == areas[0].sceneId; }));
}

// The devserver's bounty (group 1: its first boss killed, the second alive) opens the guide
// panel after the scene entry; the alive boss's link walks the role to the position the
// devserver gives for it. A pushed bounty with group 1 complete shows the link to the offer
// window, whose button claims the group; the devserver's answer moves the window to group 2.
TEST_F(BossWorld, TheBountyPanelWalksToItsBossAndTheOfferClaimsTheCompleteGroup) {
  ASSERT_TRUE(EnterWorld({.account = "bounty1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  BossBountyView& panel = *BossBountyCtrl::Instance->view;
  ASSERT_TRUE(RunUntil([&] { return panel.IsOpen() && panel.GetList(1) && panel.GetList(1)->GetCount() == 2; }));
  const auto [bosses, finished] = BossBountyData::Instance->GetBossList();
  ASSERT_EQ(bosses.size(), 2u);
  EXPECT_FALSE(finished);
  EXPECT_EQ(bosses[0].killed, 1);
  EXPECT_EQ(bosses[1].killed, 0);
  const int alive = bosses[1].boss_id;
  ASSERT_TRUE(RunUntil([&] { return BossBountyData::Instance->GetBossPosition(alive).has_value(); }));
  const MapBossEntry at = *BossBountyData::Instance->GetBossPosition(alive);
  BaseRender* row = panel.GetList(1)->GetItemAt(2);
  ASSERT_TRUE(row && XUI::SimulateClick(row->node_t_list["layout_go"].get()));
  EXPECT_EQ(GuajiCache::monster_id, alive);
  EXPECT_EQ(MoveCache::end_type, MoveEndType::FightByMonsterId);
  EXPECT_EQ(MoveCache::x, at.x);
  EXPECT_EQ(MoveCache::y, at.y);

  nlohmann::json groups = nlohmann::json::array();
  for (const MsgBossRewardPage& g : BossOfferData::Instance->GetBossRewardList()) {
    nlohmann::json states = nlohmann::json::array();
    for (const MsgBossRewardState& b : g.boss_states)
      states.push_back({{"boss_id", b.boss_id}, {"killed", groups.empty() ? 1 : b.killed}});
    groups.push_back({{"boss_states", states}, {"award_flag", groups.empty() ? 1 : g.award_flag}});
  }
  ASSERT_TRUE(SendMsg("SCGetBossRewardResponse", {{"boss_reward_list", groups}, {"finish_count", 0}}));
  ASSERT_TRUE(RunUntil([&] {
    Node* link = panel.GetWidget("layout_get_reward");
    return link && link->isVisible() && panel.GetList(1)->GetCount() == 0;
  }));
  ASSERT_TRUE(XUI::SimulateClick(panel.GetWidget("layout_get_reward")));
  BossOfferView& offer = *BossOfferCtrl::Instance->view;
  ASSERT_TRUE(RunUntil([&] { return offer.IsOpen() && offer.IsLoaded() && offer.GetBossList(); }));
  EXPECT_EQ(offer.GetPage(), 1);
  ASSERT_TRUE(XUI::SimulateClick(offer.GetWidget("btn_get")));
  ASSERT_TRUE(RunUntil([&] { return offer.GetPage() == 2; }));
  const nlohmann::json claims = Received("CSGetBossRewardAwardReq");
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0]["fields"]["boss_type"], 1);
  EXPECT_EQ(BossOfferData::Instance->GetBossRewardList().at(0).award_flag, 2);
}

// The world tab enters the selected boss: the role stands in its scene and the devserver's
// ranking reaches the model; a pushed result opens the result window, which ten seconds later
// asks the way back once and the role leaves the boss scene.
TEST_F(BossWorld, TheWorldTabEntersABossAndTheResultLeadsBack) {
  ASSERT_TRUE(EnterWorld({.account = "boss_world"})) << failure();
  ASSERT_TRUE(PassWelcome());
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  ASSERT_EQ(Control("/dev/attr?account=boss_world&attrs=" + HttpClient::UrlEncode("{\"" + level + "\":60}")), "ok 1");
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 60; }));
  BossData& d = *BossCtrl::Instance->data;
  BossView& view = *BossCtrl::Instance->view;
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Boss, TabIndex::boss_world));
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.GetWorldBossList() && view.GetWorldBossList()->GetCount() > 0; }));
  const int index = view.worldBossShowIndex;
  const int boss_scene = d.GetWorldBossList().at(static_cast<size_t>(index - 1)).sceneId;
  view.EnterToWorldBossScene();
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == boss_scene; }));
  ASSERT_TRUE(RunUntil([&] {
    Step();
    return d.GetWorldBossInfo().myRank == 2 && d.GetWorldBossInfo().rankList.size() == 3;
  }));
  EXPECT_EQ(d.GetWorldBossInfo().rankList.at(0).name, "战神");

  const size_t backs = Received("CSWorldBossBackReq").size();
  ASSERT_TRUE(SendMsg("SCWorldBossInfo", {{"msgType", 3}, {"takeRewardIndex", {1}}, {"killRewardIndex", {1}}}));
  WorldBossResultView& result = *BossCtrl::Instance->worldBossResultView;
  ASSERT_TRUE(RunUntil([&] { return result.IsOpen() && result.GetTakeList(); }));
  Advance(10.5);
  ASSERT_TRUE(RunUntil([&] { return !result.IsOpen() && Scene::Instance->GetSceneId() != boss_scene; }));
  EXPECT_EQ(Received("CSWorldBossBackReq").size(), backs + 1);
}

// The personal tab enters its first boss's dungeon; with the auto-battle on, the scripted kills
// end in the reward, the result window shows it and five seconds later the dungeon is left.
TEST_F(BossWorld, ThePersonalTabClearsItsDungeonAndTheResultLeaves) {
  ASSERT_TRUE(EnterWorld({.account = "boss_personal"})) << failure();
  ASSERT_TRUE(PassWelcome());
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  ASSERT_EQ(Control("/dev/attr?account=boss_personal&attrs=" + HttpClient::UrlEncode("{\"" + level + "\":60}")), "ok 1");
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 60; }));
  BossView& view = *BossCtrl::Instance->view;
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Boss, TabIndex::boss_personal));
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.GetPersonalBossList() && view.GetPersonalBossList()->GetCount() > 0; }));
  view.GetPersonalBossList()->SelectIndex(1);
  const int home = Scene::Instance->GetSceneId();
  view.EnterToPersonalScene();
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetCurFbId() != 0; }));
  const int fuben = Scene::Instance->GetCurFbId();
  GuajiCtrl::Instance->SetGuajiType(GuajiType::Auto);
  PersonalBossResultView& result = *BossCtrl::Instance->personalBossResultView;
  ASSERT_TRUE(RunUntil([&] {
    Advance(0.5);
    return result.IsOpen() && result.GetResult();
  }, 60));
  EXPECT_EQ(result.GetResult()->fubenId, fuben);
  EXPECT_FALSE(result.GetResult()->rewardList.empty());
  const size_t exits = Received("CSExitFubenAsk").size();
  Advance(5.5);
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetCurFbId() == 0 && Scene::Instance->GetSceneId() == home; }));
  EXPECT_EQ(Received("CSExitFubenAsk").size(), exits + 1);
}

}  // namespace
