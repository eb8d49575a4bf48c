// The boss messages end to end: the devserver pushes each world-boss, divine-beast and history
// sub-message and a cross-server reply, the boss model holds the same values and the boss
// reminder is recounted; a cross-server record without a boss id is dropped with one log line
// and the others are stored, and a record of the wrong kind is refused whole.
#include <gtest/gtest.h>

#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "platform/scene/label.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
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

}  // namespace
