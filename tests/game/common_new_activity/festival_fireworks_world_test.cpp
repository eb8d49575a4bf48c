// The fireworks pages on the devserver with the festival_rankings scenario, each host view opened
// from its HUD icon. View 10's ceremony sends its purchase, whose answer sets the fireworks off
// over the screen, and its ranking link opens the buyers' ranking of 20 rows; view 22's river
// lamp ranking names its three buyers and the player's rank; view 4 counts its gift boxes.
#include <gtest/gtest.h>

#include <string>

#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "game/common_new_activity/festival_fireworks_pages.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace fireworks_world_test {

MainUiIcon* FestivalIconOf(const char* view_name) {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == view_name && i->IsVisible()) return i;
  return nullptr;
}

std::string LabelText(const XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  auto* l = it == nodes.end() ? nullptr : dynamic_cast<const Label*>(it->second.get());
  return l ? l->getString() : "<no label>";
}

class FestivalFireworksWorld : public WorldFixture {
 protected:
  bool Sent(const char* msg, int n_type, int p1, int p2) {
    for (const auto& m : Received(msg))
      if (m["fields"] == nlohmann::json{{"n_type", n_type}, {"n_parm_1", p1}, {"n_parm_2", p2}}) return true;
    return false;
  }
  bool Enter(const char* account) {
    return EnterWorld({.account = account, .scenario = test_paths::DevserverScenario("festival_rankings")}) && PassWelcome() &&
           PassBetterHelmet();
  }
  // The host window of `view` opened from its HUD icon.
  CommonNewActivityView* OpenFromHud(const char* view) {
    if (!RunUntil([&] { return CommonNewActivityData::Instance->GetIsOpen(view); })) return nullptr;
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
    if (!RunUntil([&] { return FestivalIconOf(view) != nullptr; })) return nullptr;
    Tap(FestivalIconOf(view)->GetView()->TextureLayout());
    CommonNewActivityView* window = CommonNewActivityCtrl::Instance->GetView();
    if (!RunUntil([&] { return window->IsOpen() && window->IsLoaded() && window->GetTabbar(); })) return nullptr;
    return window;
  }
  // The page of class Page at `tab`, tapped to and built with its record.
  template <class Page, class Ready>
  Page* ShowTab(CommonNewActivityView& window, const char* view, int tab, Ready ready) {
    Tap(window.GetTabbar()->GetToggleOfTab(tab)->view.get());
    Page* page = nullptr;
    RunUntil([&] {
      page = window.GetTabIndex() == tab ? dynamic_cast<Page*>(window.GetActivityRender(view, tab)) : nullptr;
      return page && page->IsUiCreated() && page->GetRecord() && ready(*page->GetRecord());
    });
    return page;
  }
  // The popup's rows as (rank, holder or condition), once it shows `count` rows.
  std::vector<std::pair<std::string, std::string>> PopupRows(FireworksRankView& popup, int count) {
    std::vector<std::pair<std::string, std::string>> out;
    ListView* list = nullptr;
    if (!RunUntil([&] { return popup.IsOpen() && (list = popup.GetRankList()) && list->GetCount() == count; })) return out;
    for (int k = 1; k <= count; ++k) {
      list->JumpToIndex(k);
      BaseRender* row = nullptr;
      RunUntil([&] { return (row = list->GetItemAt(k)) && row->GetData().AsObject<FireworksRankRow>(); });
      if (row) out.emplace_back(LabelText(row->node_t_list, "lab_role_info1"), LabelText(row->node_t_list, "lab_role_info2"));
    }
    return out;
  }
};

TEST_F(FestivalFireworksWorld, TheCeremonyBuysSetsTheFireworksOffAndRanksItsBuyers) {
  ASSERT_TRUE(Enter("ffire1")) << failure();
  const char* v10 = ViewName::CommonNewActivityView10;
  CommonNewActivityView* window = OpenFromHud(v10);
  ASSERT_NE(window, nullptr) << failure();

  // Tab 3, the ceremony: its price and show items from the record's config.
  auto* page = ShowTab<FireworksCeremonyRender>(*window, v10, 3, [](const CeremonyPageRecord& r) { return r.has_config; });
  ASSERT_NE(page, nullptr) << failure();
  auto* price = dynamic_cast<RichText*>(page->GetNodeList().at("rich_new_price").get());
  std::string shown;
  for (const RichElement& e : price->getElements()) shown += e.text;
  EXPECT_EQ(shown, "100");

  // The buy (fireWorkType 3, 0, 0); its answer raises the count and sets the fireworks off.
  EXPECT_FALSE(CommonNewActivityCtrl::Instance->IsShowEffecting());
  Tap(page->GetNodeList().at("btn_limit_buy").get());
  ASSERT_TRUE(RunUntil([&] { return Sent("CSReqYuandanOpt", 3, 0, 0); }));
  ASSERT_TRUE(RunUntil([&] { return page->GetRecord() && page->GetRecord()->myBuyCount == 5; }));
  EXPECT_TRUE(CommonNewActivityCtrl::Instance->IsShowEffecting()) << "the answer's bIsFire plays the show";

  // The ranking link: 20 rows, the first holder's markup as plain label text, the player unranked.
  Tap(page->GetRankLink());
  ASSERT_NE(page->GetRankView(), nullptr);
  FireworksRankView& popup = *page->GetRankView();
  const auto rows = PopupRows(popup, 20);
  ASSERT_EQ(rows.size(), 20u) << failure();
  EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"第1名", "{btn;1;领奖;1;1}"}));
  EXPECT_EQ(rows[19].first, "第20名");
  EXPECT_EQ(LabelText(popup.node_t_list, "lab_common2"), "5");
  EXPECT_TRUE(popup.node_t_list.at("txt_brank")->isVisible());
  popup.Close();
  ViewManager::Instance->Close(v10);
  EXPECT_TRUE(RunUntil([&] { return !window->IsOpen(); }));
}

TEST_F(FestivalFireworksWorld, TheRiverLampRankingAndTheFireworksCountFromTheHud) {
  ASSERT_TRUE(Enter("ffire2")) << failure();
  const char* v22 = ViewName::CommonNewActivityView22;
  CommonNewActivityView* window = OpenFromHud(v22);
  ASSERT_NE(window, nullptr) << failure();

  // Tab 2, the river lamp: its ranking link shows the three names and the player's rank 2.
  auto* lamp = ShowTab<RiverLampRender>(*window, v22, 2, [](const RiverLampPageRecord& r) { return r.config.has_value(); });
  ASSERT_NE(lamp, nullptr) << failure();
  Tap(lamp->GetNodeList().at("rech_ch_role").get());
  ASSERT_TRUE(RunUntil([&] { return lamp->GetRankView() && lamp->GetRankView()->IsOpen(); }));
  RiverLampRankView& popup = *lamp->GetRankView();
  const auto rows = PopupRows(popup, 10);
  ASSERT_EQ(rows.size(), 10u) << failure();
  EXPECT_EQ(rows[1], (std::pair<std::string, std::string>{"第2名", "风清扬"}));
  EXPECT_EQ(rows[3].second, "购买10次可上榜");
  EXPECT_EQ(LabelText(popup.node_t_list, "lab_my_rank"), "2");
  EXPECT_TRUE(popup.node_t_list.at("lab_my_rank")->isVisible());

  // The buy (buyGiftType 2, 0, 0) is answered with the count raised.
  popup.Close();
  Tap(lamp->GetNodeList().at("btn_hd_buy").get());
  ASSERT_TRUE(RunUntil([&] { return Sent("CSHungryGhostFestivalReq", 2, 0, 0); }));
  ASSERT_TRUE(RunUntil([&] { return lamp->GetRecord() && lamp->GetRecord()->actData.my_buy_count == 4; }));
  ViewManager::Instance->Close(v22);
  ASSERT_TRUE(RunUntil([&] { return !window->IsOpen(); }));

  // View 4's fireworks count (tab 6): 36 boxes and the rewards on show.
  const char* v4 = ViewName::CommonNewActivityView4;
  window = OpenFromHud(v4);
  ASSERT_NE(window, nullptr) << failure();
  auto* count = ShowTab<FireworksRender>(*window, v4, 6, [](const FireworksPageRecord& r) { return r.tAwards.has_value(); });
  ASSERT_NE(count, nullptr) << failure();
  ASSERT_TRUE(RunUntil([&] { return count->GetAwardList()->GetCount() == 4; }));
  std::string tip;
  for (const RichElement& e : dynamic_cast<RichText*>(count->GetNodeList().at("rich_fireworks_tips").get())->getElements()) tip += e.text;
  EXPECT_EQ(tip, "全服已燃放烟花礼盒36个，共6档奖励");
  ViewManager::Instance->Close(v4);
  EXPECT_TRUE(RunUntil([&] { return !window->IsOpen(); }));
}

}  // namespace fireworks_world_test
