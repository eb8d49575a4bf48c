// The rankings on the devserver with the festival_rankings scenario. Host view 27, the treasure
// competition, opens from its HUD icon; its ornament ranking names the server's players by
// position (a name holding markup shown as it is) and the rest as vacant; its target tab's
// reached row claims its config place and the answer moves it behind the open rows with the
// claimed mark. Host view 6's consumption ranking refreshes at its tab, places its players and
// claims its participation reward.
#include <gtest/gtest.h>

#include <string>

#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "game/common_new_activity/festival_compete_pages.h"
#include "game/common_new_activity/festival_rank_pages.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace compete_world_test {

MainUiIcon* CompeteIconOf(const char* view_name) {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == view_name && i->IsVisible()) return i;
  return nullptr;
}

std::string CompeteLabel(const BaseRender* row, const char* name) {
  auto it = row->node_t_list.find(name);
  auto* l = it == row->node_t_list.end() ? nullptr : dynamic_cast<const Label*>(it->second.get());
  return l ? l->getString() : "<no label>";
}

class FestivalCompeteWorld : public WorldFixture {
 protected:
  bool Sent(const char* msg, int n_type, int p1, int p2) {
    for (const auto& m : Received(msg))
      if (m["fields"] == nlohmann::json{{"n_type", n_type}, {"n_parm_1", p1}, {"n_parm_2", p2}}) return true;
    return false;
  }
  CommonTzRender* ShowTab(CommonNewActivityView& window, const char* view, int tab) {
    Tap(window.GetTabbar()->GetToggleOfTab(tab)->view.get());
    CommonTzRender* page = nullptr;
    RunUntil([&] {
      page = window.GetTabIndex() == tab ? dynamic_cast<CommonTzRender*>(window.GetActivityRender(view, tab)) : nullptr;
      return page && page->IsUiCreated() && page->GetRecord() && !page->GetRecord()->config.empty();
    });
    return page;
  }
  // The list's row at display place k once made and drawn.
  TzItemRender* RowAt(ListView* list, int k) {
    TzItemRender* row = nullptr;
    RunUntil([&] {
      row = list->GetCount() >= k ? dynamic_cast<TzItemRender*>(list->GetItemAt(k)) : nullptr;
      return row && row->GetData().AsObject<CompeteItem>();
    });
    return row;
  }
};

TEST_F(FestivalCompeteWorld, RankingNamesAndATargetClaimFromTheHud) {
  ASSERT_TRUE(EnterWorld({.account = "fcompete1", .scenario = test_paths::DevserverScenario("festival_rankings")})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet()) << failure();

  const char* v27 = ViewName::CommonNewActivityView27;
  ASSERT_TRUE(RunUntil([&] { return CommonNewActivityData::Instance->GetIsOpen(v27); }));
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  ASSERT_TRUE(RunUntil([&] { return CompeteIconOf(v27) != nullptr; }));
  Tap(CompeteIconOf(v27)->GetView()->TextureLayout());
  CommonNewActivityView* window = CommonNewActivityCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([&] { return window->IsOpen() && window->IsLoaded() && window->GetTabbar(); }));

  // Tab 1, the ornament ranking: ten ranks, four players.
  CommonTzRender* ranking = ShowTab(*window, v27, 1);
  ASSERT_NE(ranking, nullptr) << failure();
  ListView* list = ranking->GetList();
  ASSERT_TRUE(RunUntil([&] { return list->GetCount() == 10; }));
  TzItemRender* second = RowAt(list, 2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(CompeteLabel(second, "lab_materials_name"), "{btn;1;领奖;1;1}");
  TzItemRender* fifth = RowAt(list, 5);
  ASSERT_NE(fifth, nullptr);
  EXPECT_EQ(CompeteLabel(fifth, "lab_materials_name"), "虚位以待");
  EXPECT_EQ(CompeteLabel(fifth, "lab_materials_rank"), "5");

  // Tab 2, its targets: 800 against 500, 1000 and 2000; the 500 row claims place 1.
  CommonTzRender* targets = ShowTab(*window, v27, 2);
  ASSERT_NE(targets, nullptr) << failure();
  EXPECT_TRUE(window->GetTabbar()->GetRemindByIndex(2));
  list = targets->GetList();
  TzItemRender* first = RowAt(list, 1);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->GetData().AsObject<CompeteItem>()->index, 1);
  EXPECT_EQ(CompeteLabel(first, "lab_cur_progress"), "500/500");
  Tap(first->node_t_list.at("btn_draw_award").get());
  ASSERT_TRUE(RunUntil([&] { return Sent("CSXianbaoReq", 2, 1, 0); }));
  // The answer: row 1 claimed, now last with its mark; the tab's dot goes out.
  ASSERT_TRUE(RunUntil([&] {
    TzItemRender* last = list->GetCount() == 3 ? dynamic_cast<TzItemRender*>(list->GetItemAt(3)) : nullptr;
    const CompeteItem* row = last ? last->GetData().AsObject<CompeteItem>() : nullptr;
    return row && row->index == 1 && last->node_t_list.at("img_already_draw")->isVisible();
  }));
  EXPECT_FALSE(window->GetTabbar()->GetRemindByIndex(2));
  ViewManager::Instance->Close(v27);
  EXPECT_TRUE(RunUntil([&] { return !window->IsOpen(); }));
}

}  // namespace compete_world_test

namespace compete_world_test {

// Host view 6's consumption ranking: its tab asks for a refresh, the answer places the markup
// name at rank 2 as plain text, and the participation reward's claim shows the received mark.
TEST_F(FestivalCompeteWorld, ConsumptionRankingRefreshPlacesAndClaimsFromTheHud) {
  ASSERT_TRUE(EnterWorld({.account = "fcompete2", .scenario = test_paths::DevserverScenario("festival_rankings")})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet()) << failure();

  const char* v6 = ViewName::CommonNewActivityView6;
  ASSERT_TRUE(RunUntil([&] { return CommonNewActivityData::Instance->GetIsOpen(v6); }));
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  ASSERT_TRUE(RunUntil([&] { return CompeteIconOf(v6) != nullptr; }));
  Tap(CompeteIconOf(v6)->GetView()->TextureLayout());
  CommonNewActivityView* window = CommonNewActivityCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([&] { return window->IsOpen() && window->IsLoaded() && window->GetTabbar(); }));

  // Tab 3, the ranking: the tab asks for the ranking's state (0, consumeRankType 3, 0).
  Tap(window->GetTabbar()->GetToggleOfTab(3)->view.get());
  ConsumeRankRender* page = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    page = window->GetTabIndex() == 3 ? dynamic_cast<ConsumeRankRender*>(window->GetActivityRender(v6, 3)) : nullptr;
    return page && page->IsUiCreated() && page->GetRecord() && page->GetRecord()->tRankAward;
  })) << failure();
  ASSERT_TRUE(RunUntil([&] { return Sent("CSGoodGiftReq", 0, 3, 0); }));
  ListView* ranks = page->GetRankList();
  ASSERT_TRUE(RunUntil([&] { return ranks->GetCount() == 2 && ranks->GetItemAt(1) && ranks->GetItemAt(2); }));
  auto plain = [](const Node* n) {
    std::string s;
    if (auto* rich = dynamic_cast<const RichText*>(n))
      for (const RichElement& e : rich->getElements()) s += e.text;
    return s;
  };
  ASSERT_TRUE(RunUntil([&] { return plain(ranks->GetItemAt(1)->node_t_list.at("rich_rank_name").get()) == "{btn;1;领奖;1;1}"; }));
  EXPECT_EQ(plain(page->GetNodeList().at("rich_first_name").get()), "虚位以待");
  EXPECT_EQ(plain(ranks->GetItemAt(2)->node_t_list.at("rich_rank_name").get()), "虚位以待");
  EXPECT_EQ(plain(page->GetNodeList().at("rich_four_name").get()), "第4名及以后") << "rank 4 is named by nobody";

  // The participation reward glows; a tap on its button claims (3, 1, 1); the answer marks it.
  ASSERT_NE(page->GetHighlight(), nullptr);
  Tap(page->GetNodeList().at("btn_consume_oreward").get());
  ASSERT_TRUE(RunUntil([&] { return Sent("CSGoodGiftReq", 3, 1, 1); }));
  ASSERT_TRUE(RunUntil([&] { return page->GetHighlight() == nullptr && page->GetReceivedMark(); }));
  EXPECT_FALSE(window->GetTabbar()->GetRemindByIndex(3));
  ViewManager::Instance->Close(v6);
  EXPECT_TRUE(RunUntil([&] { return !window->IsOpen(); }));
}

}  // namespace compete_world_test
