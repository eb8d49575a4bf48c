// The expedition hub's two award popups against the devserver with the cross-server scenario
// (siege points 300 of the targets 100, 300 and 600):
// - from the HUD icon "63" through the activity tab, the weekly award button opens the rank popup
//   on its personal ranking, which asks for the ranking and draws its rows when the answer comes;
//   the personal award tab draws the table at once without asking; the close button releases the
//   popup; the rank award button opens it with the layer bar, and a second layer draws its rows;
// - the storm-city tab's reward button opens the siege reward popup on the first city; its point
//   tab carries the dot, and a claim reaches the devserver and redraws the row as claimed.
#include <gtest/gtest.h>

#include <string>

#include "config/server/fuben_activity_tables.h"
#include "game/cross_expedition/cross_activity_pop_up_view.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_expedition/cross_expedition_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "platform/scene/label.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

using PopupWorld = WorldFixture;

CrossExpeditionCtrl& Hub() { return *CrossExpeditionCtrl::Instance; }
CrossExpeditionView& Win() { return *Hub().GetView(); }
CrossActivityPopUpView& Rank() { return *Hub().GetPopUpView(); }
CrossActivityPopUpViewEx& Siege() { return *Hub().GetPopUpViewEx(); }

template <class T>
T* RowPart(ListView* list, int row, const char* name) {
  BaseRender* r = list ? list->GetItemAt(row) : nullptr;
  if (!r) return nullptr;
  auto it = r->node_t_list.find(name);
  return it == r->node_t_list.end() ? nullptr : it->second.as<T>();
}
bool RowShows(ListView* list, int row, const char* name) {
  Node* n = RowPart<Node>(list, row, name);
  return n && n->isVisible();
}
std::string RowLabel(ListView* list, int row, const char* name) {
  auto* l = RowPart<Label>(list, row, name);
  return l ? l->getString() : "";
}
Node* Toggle(Tabbar* bar, int tab) {
  auto* t = bar ? bar->GetToggleOfTab(tab) : nullptr;
  return t ? t->view.get() : nullptr;
}

TEST_F(PopupWorld, TheRankAndSiegePopupsShowRankingsAwardTablesAndAClaim) {
  ASSERT_TRUE(EnterWorld({.account = "crosspop1", .scenario = test_paths::DevserverScenario("cross_server")})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassFuncOpenTips());
  ASSERT_TRUE(PassBetterHelmet());
  ViewManager::Instance->Close("BossBountyView");
  ASSERT_TRUE(RunUntil([] {
    MainUiIcon* icon = MainuiCtrl::Instance->GetUiIcon("63");
    return icon && icon->IsVisible();
  })) << "the hub's icon";
  TapHud(*this, MainuiCtrl::Instance->GetUiIcon("63")->GetView()->TextureLayout());
  ASSERT_TRUE(RunUntil([] { return Win().IsOpen() && Win().IsLoadedIndex(TabIndex::crossexpedition_pelloq); }));
  Advance(0.5);
  Tap(Win().GetMainTabbar()->GetToggleOfTab(TabIndex::crossexpedition_activity)->view.get());
  ASSERT_TRUE(RunUntil([] { return Win().IsLoadedIndex(TabIndex::crossexpedition_activity) && Win().GetWidget("btn_ca_week_award")->isVisible(); }));

  // The weekly popup on its personal ranking: asked for, drawn when the answer comes.
  ASSERT_TRUE(Sync());
  const size_t asked = Received("CSDemonBossHandleReq").size();
  Tap(Win().GetWidget("btn_ca_week_award"));
  ASSERT_TRUE(RunUntil([] { return Rank().IsOpen() && Rank().GetRankList() != nullptr; }));
  EXPECT_EQ(Rank().GetShowIndex(), CrossActivityAwardType::EveryWeek);
  ASSERT_TRUE(RunUntil([&] { return Received("CSDemonBossHandleReq").size() == asked + 1; }));
  EXPECT_EQ(Received("CSDemonBossHandleReq").back()["fields"].value("opType", 0), 3);
  ASSERT_TRUE(RunUntil([] { return Rank().GetRankList()->GetCount() == 5 && Rank().GetRankList()->GetItemAt(5); }));
  ListView* rows = Rank().GetRankList();
  EXPECT_TRUE(RowShows(rows, 1, "img_rank_icon")) << "first place wears its medal";
  EXPECT_FALSE(RowShows(rows, 1, "lbl_rank_num"));
  EXPECT_TRUE(RowShows(rows, 1, "layout_name_line"));
  EXPECT_EQ(RowLabel(rows, 1, "lbl_rank_server"), "S.1001");
  EXPECT_EQ(RowLabel(rows, 1, "lbl_rank_point"), "320000");
  EXPECT_FALSE(RowShows(rows, 5, "img_rank_icon"));
  EXPECT_TRUE(RowShows(rows, 5, "lbl_rank_num"));
  EXPECT_EQ(RowLabel(rows, 5, "lbl_rank_num"), "5");

  // The personal award table: at once, and nothing asked.
  Tap(Toggle(Rank().GetTabbar(), 3));
  ASSERT_TRUE(RunUntil([] { return Rank().GetSelectTab() == 3; }));
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Received("CSDemonBossHandleReq").size(), asked + 1);
  ASSERT_TRUE(DemonBossConfig);
  ASSERT_TRUE(RunUntil([] { return Rank().GetRankList()->GetCount() == static_cast<int>(DemonBossConfig->actorStarAwards.size()); }));
  EXPECT_EQ(Hub().data->GetRankAwardType(), CrossActivityAwardType::Rank);
  const int band = Rank().GetRankList()->GetCount();
  ASSERT_TRUE(RunUntil([&] { return Rank().GetRankList()->GetItemAt(band) != nullptr; }));
  EXPECT_TRUE(RowShows(rows, 1, "img_rank_icon"));
  EXPECT_FALSE(RowShows(rows, 1, "layout_name_line"));
  EXPECT_EQ(RowLabel(rows, band, "lbl_rank_num"), "4-10") << "a band of ranks";
  EXPECT_FALSE(RowShows(rows, band, "img_rank_icon"));

  // Closed, the popup goes at once; the rank awards open it again with the layer bar.
  Tap(Rank().GetWidget("btn_close_window"));
  ASSERT_TRUE(RunUntil([] { return !Rank().IsOpen() && Rank().GetRootNode() == nullptr; }));
  Tap(Win().GetWidget("btn_ca_rank_award"));
  ASSERT_TRUE(RunUntil([] { return Rank().IsOpen() && Rank().GetTierTabbar() != nullptr; }));
  EXPECT_EQ(Rank().GetTierTabbar()->GetRadioButton().GetCount(), CrossExpeditionData::GetActivityBossTierNum());
  Tap(Toggle(Rank().GetTierTabbar(), 2));
  ASSERT_TRUE(RunUntil([] { return Rank().GetSelectLayer() == 2; }));
  const auto expected = DemonBossConfig->actorHurtAwards.at(1);
  ASSERT_TRUE(RunUntil([&] { return Rank().GetRankList()->GetCount() == static_cast<int>(expected.size()); }));
  EXPECT_EQ(Rank().GetRankList()->GetDataList()[0].AsObject<CrossActivityRankRow>()->awards.size(), expected[0].awards.size());
  Tap(Rank().GetWidget("btn_close_window"));
  ASSERT_TRUE(RunUntil([] { return !Rank().IsOpen(); }));

  // The siege reward popup from the storm-city tab: the cities first, the points last.
  Tap(Win().GetMainTabbar()->GetToggleOfTab(TabIndex::crossexpedition_stormcity)->view.get());
  ASSERT_TRUE(RunUntil([] { return Win().IsLoadedIndex(TabIndex::crossexpedition_stormcity) && Win().GetWidget("btn_sc_reward")->isVisible(); }));
  ASSERT_TRUE(RunUntil([] { return Hub().data->IsCanGetPointAward(); })) << "the points came with the siege's view";
  Tap(Win().GetWidget("btn_sc_reward"));
  ASSERT_TRUE(RunUntil([] { return Siege().IsOpen() && Siege().GetRewardList() && Siege().GetRewardList()->GetCount() == 3; }));
  EXPECT_EQ(Siege().GetSelectTab(), 1);
  const int points = CrossExpeditionData::GetStormcityRewardTabNum();
  EXPECT_TRUE(Siege().GetTabbar()->GetRemindByIndex(points));
  EXPECT_FALSE(RowShows(Siege().GetRewardList(), 1, "layout_sc_claim")) << "a city row claims nothing";
  Tap(Toggle(Siege().GetTabbar(), points));
  ASSERT_TRUE(RunUntil([] { return Siege().GetSelectTab() == CrossExpeditionData::GetStormcityRewardTabNum() && Siege().GetRewardList()->GetItemAt(3); }));
  ListView* awards = Siege().GetRewardList();
  EXPECT_TRUE(RowShows(awards, 1, "btn_sc_claim"));
  EXPECT_TRUE(RowShows(awards, 3, "btn_sc_claim")) << "below its target: shown, not enabled";
  EXPECT_FALSE(RowShows(awards, 3, "img_sc_claimed"));

  ASSERT_TRUE(Sync());
  Tap(RowPart<Node>(awards, 1, "btn_sc_claim"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSCrossGuildHcWarReq").empty() && Received("CSCrossGuildHcWarReq").back()["fields"].value("nType", 0) == 2; }));
  EXPECT_EQ(Received("CSCrossGuildHcWarReq").back()["fields"].value("nParam1", 0), 1);
  ASSERT_TRUE(RunUntil([&] { return RowShows(Siege().GetRewardList(), 1, "img_sc_claimed"); })) << "redrawn from the answer";
  EXPECT_FALSE(RowShows(Siege().GetRewardList(), 1, "btn_sc_claim"));
  EXPECT_TRUE(Hub().data->IsCanGetPointAward()) << "the second target is met too";
}

}  // namespace
