// The boss messages end to end: the devserver pushes each world-boss, divine-beast and history
// sub-message and a cross-server reply, the boss model holds the same values and the boss
// reminder is recounted; a cross-server record without a boss id is dropped with one log line
// and the others are stored, and a record of the wrong kind is refused whole.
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

// The boss window at a tab once the role has the level for every boss.
BossView& OpenBossTab(WorldFixture& w, const std::string& account, int tab) {
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  EXPECT_EQ(w.Control("/dev/attr?account=" + account + "&attrs=" + HttpClient::UrlEncode("{\"" + level + "\":100}")), "ok 1");
  EXPECT_TRUE(w.RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 100; }));
  BossView& view = *BossCtrl::Instance->view;
  EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Boss, tab));
  EXPECT_TRUE(w.RunUntil([&] { return view.IsOpen() && view.GetShowIndex() == tab && view.IsTabBuilt(tab); }));
  return view;
}

// The history tab shows the devserver's refresh times and enters its first boss: in the boss's
// scene the devserver names the boss to find, the client asks for the scene's boss positions and
// the role walks to the boss to fight it; the record button opens the popup with the records.
TEST_F(BossWorld, TheHistoryTabEntersItsFirstBossAndWalksToIt) {
  ASSERT_TRUE(EnterWorld({.account = "boss_history"})) << failure();
  ASSERT_TRUE(PassWelcome());
  BossView& view = OpenBossTab(*this, "boss_history", TabIndex::boss_history);
  BossData& d = *BossCtrl::Instance->data;
  ASSERT_TRUE(RunUntil([&] { return d.historyBossRefreshTimeList.size() >= 2; }));
  ASSERT_TRUE(view.historySelected());
  const HistoryBossEntry first = *view.historySelected();
  EXPECT_EQ(first.id, 1);
  // The first boss revives later: its line counts down at the next second.
  ASSERT_TRUE(RunUntil([&] {
    auto* r = dynamic_cast<RichText*>(view.TabWidget("layout_boss_history", "rich_history_time"));
    return r && !r->getElements().empty();
  }));
  // The bell: the devserver keeps the reminder and sends its list back.
  ASSERT_FALSE(d.IsHistoryBossRemind(first.row.bossId));
  ASSERT_TRUE(XUI::SimulateClick(view.TabWidget("layout_boss_history", "btn_history_remind")));
  EXPECT_TRUE(view.TabWidget("layout_boss_history", "img_history_bell")->isVisible());
  ASSERT_TRUE(RunUntil([&] { return d.IsHistoryBossRemind(first.row.bossId); }));
  ASSERT_TRUE(XUI::SimulateClick(view.TabWidget("layout_boss_history", "btn_history_enter")));
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == first.row.sceneId; }));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSMapBossInfoReq").empty() && GuajiCache::monster_id == first.row.bossId; }));
  EXPECT_EQ(MoveCache::end_type, MoveEndType::FightByMonsterId);
  EXPECT_FALSE(BossCtrl::Instance->findBossInfo());

  // The record button of the boss window (the enter leaves the window open).
  if (!view.IsOpen()) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Boss, TabIndex::boss_history));
  }
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.IsTabBuilt(TabIndex::boss_history); }));
  ASSERT_TRUE(XUI::SimulateClick(view.TabWidget("layout_boss_history", "btn_history_record")));
  BossKillRecordView& popup = *BossCtrl::Instance->bossKillRecordView;
  ASSERT_TRUE(RunUntil([&] { return popup.IsOpen() && popup.GetRecordList() && popup.GetRecordList()->GetCount() == 2; }));
}

// The ShanHai tab's area popup sends the role into the first area; the devserver's countdown
// messages open the bar, whose help button calls the guild, and the bar closes five seconds after
// the last message.
TEST_F(BossWorld, TheShanHaiAreaFightShowsTheCountdownBarUntilItsMessagesStop) {
  ASSERT_TRUE(EnterWorld({.account = "boss_shanhai"})) << failure();
  ASSERT_TRUE(PassWelcome());
  BossView& view = OpenBossTab(*this, "boss_shanhai", TabIndex::boss_shanhai);
  BossData& d = *BossCtrl::Instance->data;
  ASSERT_TRUE(RunUntil([&] { return !d.shanHaiBossCountList.empty(); }));
  // The kill record button: the devserver's records in the popup, closed by its button.
  ASSERT_TRUE(XUI::SimulateClick(view.TabWidget("layout_boss_shan_hai", "btn_kill_record")));
  BossKillRecordView& records = *BossCtrl::Instance->bossKillRecordView;
  ASSERT_TRUE(RunUntil([&] { return records.IsOpen() && records.GetRecordList() && records.GetRecordList()->GetCount() == 2; }));
  ASSERT_TRUE(XUI::SimulateClick(records.GetWidget("btn_sure")));
  EXPECT_FALSE(records.IsOpen());
  ASSERT_TRUE(XUI::SimulateClick(view.TabWidget("layout_boss_shan_hai", "btn_goto")));
  Node* popup = view.GetWidget("layout_boss_area_list");
  ASSERT_TRUE(popup && popup->isVisible());
  ASSERT_TRUE(RunUntil([&] { return view.GetShanHaiAreaList()->GetItemAt(1) != nullptr; }));
  BaseRender* area = view.GetShanHaiAreaList()->GetItemAt(1);
  ASSERT_TRUE(XUI::SimulateClick(area->node_t_list["btn_go"].get()));
  const int scene = d.GetShanHaiBossAreaList(1).at(0).sceneId;
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == scene; }));
  const nlohmann::json sent = Received("CSShanHaiBossReq").back()["fields"];
  EXPECT_EQ(sent["opType"], 2);
  EXPECT_EQ(sent["param1"], 1);
  EXPECT_EQ(sent["param2"], 1);

  BossCountdownView& bar = *BossCtrl::Instance->bossCountdownView;
  ASSERT_TRUE(RunUntil([&] { return bar.IsOpen() && bar.GetWidget("btn_help"); }));
  EXPECT_EQ(bar.total(), d.GetShanHaiBossKillTime());
  ASSERT_TRUE(XUI::SimulateClick(bar.GetWidget("btn_help")));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSGuildHelpReq").empty(); }));
  EXPECT_EQ(Received("CSGuildHelpReq").back()["fields"]["opType"], 1);
  EXPECT_EQ(Received("CSGuildHelpReq").back()["fields"]["id"], 0);
  // Four messages 3 s apart, then five seconds: the bar closes by itself.
  ASSERT_TRUE(RunUntil([&] {
    Advance(0.5);
    return bar.count() <= 21 && bar.close_count() == BossCountdownView::kCloseAfter;
  }));
  EXPECT_TRUE(bar.IsOpen());
  ASSERT_TRUE(RunUntil([&] {
    Advance(0.5);
    return !bar.IsOpen();
  }));
}

// The wing tab enters its first boss's dungeon.
TEST_F(BossWorld, TheWingTabEntersItsFirstBossDungeon) {
  ASSERT_TRUE(EnterWorld({.account = "boss_wing"})) << failure();
  ASSERT_TRUE(PassWelcome());
  BossView& view = OpenBossTab(*this, "boss_wing", TabIndex::boss_wing);
  ASSERT_TRUE(view.GetWingBossList() && view.GetWingBossList()->GetCount() > 0);
  view.GetWingBossList()->SelectIndex(1);
  const int fuben = BossCtrl::Instance->data->GetWingBossList().at(0).fubenID;
  ASSERT_TRUE(XUI::SimulateClick(view.TabWidget("layout_boss_wing", "btn_goto")));
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetCurFbId() == fuben; }));
  EXPECT_FALSE(view.IsOpen());
}

// The DaQian tab's bell for the first boss, which the scenario has reviving 30 s after the login:
// once the server time has passed it the refresh popup names the boss within the controller's
// 5 s check, its button opens the DaQian tab and the popup closes 5 s after it showed. The MoHua
// tab opened with 2 shows the master groups; the YueLing tab keeps the groups above the new
// role's tower floor closed; the DaQian enter button moves the role into the boss's scene, whose
// panel lists the scene's bosses.
TEST_F(BossWorld, ARemindedDaQianBossComesBackAndIsEntered) {
  ASSERT_TRUE(EnterWorld({.account = "boss_cross",
                          .scenario = R"({"cross_boss_refresh": {"200": 30},
                                          "three_countries": {"is_open": true, "open_tabs": [1]}})"}))
      << failure();
  ASSERT_TRUE(PassWelcome());
  BossData& d = *BossCtrl::Instance->data;
  ASSERT_TRUE(RunUntil([&] { return d.GetCrossBossRefreshTime(200) > 0; }));
  const double back_at = d.GetCrossBossRefreshTime(200);
  BossView& view = OpenBossTab(*this, "boss_cross", TabIndex::boss_daqian);
  const BossView::CrossCellsTab& tab = view.daqian();
  ASSERT_TRUE(RunUntil([&] { return tab.cells[0] && tab.cells[0]->GetData().AsInt() == 200; }));
  EXPECT_EQ(d.GetCrossBossRefreshTime(200), back_at) << "the revival stays where the first answer put it";
  ASSERT_LT(TimeCtrl::GetServerMiniTime(), back_at);
  Tap(tab.cells[0]->node_t_list["layout_bell"].get());
  ASSERT_TRUE(RunUntil([this] {
    const nlohmann::json r = Received("CSCrossBossReq");
    return !r.empty() && r.back()["fields"]["opType"] == 2;
  }));
  EXPECT_EQ(Received("CSCrossBossReq").back()["fields"]["param2"], 1);
  // The tab's own data request may still be answered after the bell (with the reminder off); the
  // next request reports the stored reminder.
  BossCtrl::ReqCrossBossInfo(BossData::CrossBossOpType::GetCrossBossData, BossData::CrossBossType::DaQian);
  ASSERT_TRUE(RunUntil([&] { return d.GetCrossBossRemindState(200) == 1; }));
  view.Close();

  BossCrossRefreshTipsView& popup = *BossCtrl::Instance->bossCrossRefreshTipsView;
  while (TimeCtrl::GetServerMiniTime() <= back_at) {
    EXPECT_FALSE(popup.IsOpen());
    Advance(1);
  }
  const double passed = TimeCtrl::GetServerMiniTime();
  ASSERT_TRUE(RunUntil([&] { return popup.IsOpen() && popup.GetWidget("rich_boss_name"); }));
  EXPECT_LE(TimeCtrl::GetServerMiniTime() - passed, 5.5);
  std::string text;
  for (const RichElement& e : dynamic_cast<RichText*>(popup.GetWidget("rich_boss_name"))->getElements()) text += e.text;
  EXPECT_EQ(text, BossData::GetMonsterCfg(200)->name + "已复活");
  Tap(popup.GetWidget("btn_2"));
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.GetShowIndex() == TabIndex::boss_daqian && view.IsTabBuilt(TabIndex::boss_daqian); }));
  EXPECT_TRUE(popup.IsOpen());
  Advance(5.1);
  EXPECT_FALSE(popup.IsOpen());

  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Boss, TabIndex::boss_mohua, ViewValue(2)));
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.IsTabBuilt(TabIndex::boss_mohua) && view.GetMoHuaAccordion(); }));
  EXPECT_EQ(view.moHuaLevel(), 2);
  auto* title = dynamic_cast<Label*>(view.GetMoHuaAccordion()->GetTreeNode(1)->node_t_list["text_title"].get());
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getString(), d.GetMoHuaBossGroup(2).at(0).name);

  view.ChangeToIndex(TabIndex::boss_yueling);
  ASSERT_TRUE(RunUntil([&] { return view.IsTabBuilt(TabIndex::boss_yueling) && view.GetYueLingBossList(); }));
  AccordionCustom& yl = *view.GetYueLingBossList();
  const int second = 2 + static_cast<int>(d.GetBossGroupText("YueLingBossGroup").at(0).child.size());
  EXPECT_EQ(view.selectCurYuelingBossId, d.GetBossGroupText("YueLingBossGroup").at(0).child.at(0).bossId);
  yl.OnNodeClick(yl.GetTreeNode(second));
  EXPECT_FALSE(yl.GetTreeNode(second)->IsChildViewVisible()) << "floor 10 is above a new role's";

  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Boss, TabIndex::boss_daqian));
  ASSERT_TRUE(RunUntil([&] { return view.GetShowIndex() == TabIndex::boss_daqian && tab.cells[0]; }));
  // The first layer's first boss is still chosen: enter it.
  ASSERT_EQ(tab.bossId, 200);
  Node* enter = view.TabWidget("layout_boss_daqian", "btn_daqian_enter");
  ASSERT_NE(enter, nullptr);
  ASSERT_TRUE(XUI::SimulateClick(enter));
  const int scene = d.GetCrossBossConfig(200)->sceneId;
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == scene; })) << Received("CSCrossBossReq").dump();
  CrossBossLeftView& panel = *FubenCtrl::Instance->cross_boss_left_view;
  ASSERT_TRUE(RunUntil([&] { return panel.IsOpen() && panel.GetBossList() && panel.GetBossList()->GetCount() > 0; }));
  EXPECT_EQ(panel.GetBossList()->GetCount(), static_cast<int>(d.GetCrossBossList(scene).size()));
}

}  // namespace
