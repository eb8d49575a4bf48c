// The boss window's tabs end to end from a role with the level for every boss: the history tab
// enters its first boss and walks to it, the ShanHai area's fight shows its countdown bar, the
// wing tab enters its first boss's dungeon, and a reminded DaQian boss comes back and is entered.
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
#include "runtime/status.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"
#include "support/world/world_fixture.h"

namespace {

using BossWorld = WorldFixture;


// The boss window at a tab once the role has the level for every boss.
BossView& OpenBossTab(WorldFixture& w, const std::string& account, int tab) {
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  EXPECT_EQ(w.Control("/dev/attr?account=" + account + "&attrs=" + HttpClient::UrlEncode("{\"" + level + "\":100}")), "ok 1");
  EXPECT_TRUE(w.RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 100; }));
  EXPECT_TRUE(w.PassFuncOpenTips());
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
  // The devserver's fight starts with its answer and times its messages by its own clock: the
  // clocks stand while the answer comes, and from then on every frame waits for what the
  // devserver sent by its time, so the bar's five seconds count against the messages as they
  // were sent, not as late as they happen to arrive.
  ASSERT_TRUE(Await([&] { return Scene::Instance->GetSceneId() == scene; }));
  const nlohmann::json sent = Received("CSShanHaiBossReq").back()["fields"];
  EXPECT_EQ(sent["opType"], 2);
  EXPECT_EQ(sent["param1"], 1);
  EXPECT_EQ(sent["param2"], 1);

  BossCountdownView& bar = *BossCtrl::Instance->bossCountdownView;
  ASSERT_TRUE(RunInStep([&] { return bar.IsOpen() && bar.GetWidget("btn_help"); }));
  EXPECT_EQ(bar.total(), d.GetShanHaiBossKillTime());
  ASSERT_TRUE(XUI::SimulateClick(bar.GetWidget("btn_help")));
  ASSERT_TRUE(Sync());
  ASSERT_FALSE(Received("CSGuildHelpReq").empty());
  EXPECT_EQ(Received("CSGuildHelpReq").back()["fields"]["opType"], 1);
  EXPECT_EQ(Received("CSGuildHelpReq").back()["fields"]["id"], 0);
  // Four messages 3 s apart (30, 27, 24, 21 s), then five seconds: the bar closes by itself.
  ASSERT_TRUE(RunInStep([&] { return bar.count() == 21 && bar.close_count() == BossCountdownView::kCloseAfter; }))
      << "count " << bar.count() << ", closing in " << bar.close_count() << (bar.IsOpen() ? "" : ", closed");
  EXPECT_TRUE(bar.IsOpen());
  const double last = Status::NowTime;
  ASSERT_TRUE(RunUntil([&] { return !bar.IsOpen(); }));
  EXPECT_NEAR(Status::NowTime - last, BossCountdownView::kCloseAfter, 0.1);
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
