// The red dots and the draw-result popup in the whole program against the devserver, reached like
// a player: view 32 opened from its HUD icon lights the icon and the tab of its claimable day
// recharge, opens on that tab by its red dot, and the claim's answer puts both out; a multi-draw
// result opens the controller's popup with its cells, its once button draws again and leaves it
// open, and a tap outside closes it.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/common/view_def.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_view.h"
#include "game/common/tips_reward_view.h"
#include "game/common_ot_activity/marble_render.h"
#include "game/common_ot_activity/ot_item_tips_view.h"
#include "game/common_ot_activity/ot_total_recharge_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

MainUiIcon* IconOf(const char* view_name) {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == view_name && i->IsVisible()) return i;
  return nullptr;
}

std::string MarbleTextOf(const RichText* r) {
  std::string out;
  if (r)
    for (const auto& e : r->getElements()) out += e.text;
  return out;
}

bool Still(const Node* n) {
  for (; n; n = n->getParent())
    if (n->getNumberOfRunningActions() != 0) return false;
  return true;
}

class OtDrawsWorld : public WorldFixture {
 protected:
  CommonOTActivityView* OpenFromIcon(const char* view_name) {
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
    if (!RunUntil([&] { return IconOf(view_name) != nullptr; })) return nullptr;
    Tap(IconOf(view_name)->GetView()->TextureLayout());
    auto* v = dynamic_cast<CommonOTActivityView*>(ViewManager::Instance->GetView(view_name));
    return v && RunUntil([&] {
             return v->IsOpen() && v->GetTabbar() && v->GetShowIndex() > 0 && Still(v->GetRealRootNode()) &&
                    Still(v->GetRootNode());
           })
               ? v
               : nullptr;
  }
  // Each frame waits for the devserver's answers to what it sent: a page's answer wait runs on the
  // client's clock, which a fast frame would otherwise carry past it before the answer came.
  bool SentWith(const char* msg, const nlohmann::json& fields) {
    return RunInStep([&] {
      const nlohmann::json got = Received(msg);
      return !got.empty() && got.back()["fields"] == fields;
    });
  }
};

TEST_F(OtDrawsWorld, AClaimableTargetLightsItsTabAndTheHudIconAndTheClaimPutsThemOut) {
  // View 32 alone, its day recharge (tab 2) with row 2 reached and not taken.
  WorldOptions o;
  o.account = "ot_dots";
  o.scenario = R"({"operation": {"views": {"CommonNewActivityView32": {"open_day": 1, "gear": 1, "entries": {
      "2": {"kind": 39, "fields": {"nowValue": 3000, "ary": [1], "configIndex": 1}}}}}}})";
  ASSERT_TRUE(EnterWorld(o)) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  CommonOTActivityView* v32 = OpenFromIcon(ViewName::CommonNewActivityView32);
  ASSERT_TRUE(v32);
  const std::string group = ViewName::CommonNewActivityView32;
  ASSERT_TRUE(RunUntil([&] { return RemindManager::Instance->GetRemindGroup(group) == 1; })) << "the record's dot";
  ASSERT_TRUE(RunUntil([&] { return v32->GetShowIndex() == 2; })) << "the red-dot tab chosen";
  EXPECT_TRUE(v32->GetTabbar()->GetRemindByIndex(2));
  EXPECT_FALSE(v32->GetTabbar()->GetRemindByIndex(1));
  ASSERT_TRUE(IconOf(ViewName::CommonNewActivityView32));
  EXPECT_TRUE(IconOf(ViewName::CommonNewActivityView32)->IsShowIconEffect()) << "the HUD icon's dot";

  auto* page = dynamic_cast<TotalRechargeView*>(v32->GetShownPage());
  ASSERT_TRUE(page);
  ASSERT_TRUE(RunUntil([&] { return page->GetList()->GetCount() == 3 && page->GetList()->GetItemAt(1); }));
  BaseRender* first = page->GetList()->GetItemAt(1);
  auto it = first->node_t_list.find("btn_lingqu");
  ASSERT_NE(it, first->node_t_list.end());
  Tap(it->second.get());
  ASSERT_TRUE(SentWith("CSReqCommonNewActivityView32", {{"act_type", 2}, {"param1", 2}, {"param2", 0}}));
  ASSERT_TRUE(RunUntil([&] { return RemindManager::Instance->GetRemindGroup(group) == 0; })) << "the claim's answer";
  EXPECT_FALSE(v32->GetTabbar()->GetRemindByIndex(2));
  EXPECT_FALSE(IconOf(ViewName::CommonNewActivityView32)->IsShowIconEffect());
}

TEST_F(OtDrawsWorld, AMultiDrawOpensThePopupItsOnceButtonDrawsAgainAndATapOutsideClosesIt) {
  WorldOptions o;
  o.account = "ot_multi";
  o.scenario = R"({"operation": {"views": {"CommonNewActivityView31": {"open_day": 1, "entries": {
      "4": {"kind": 36, "fields": {"jinfen": 300}}}}}}})";
  ASSERT_TRUE(EnterWorld(o)) << failure();
  ASSERT_TRUE(PassWelcome() && PassBetterHelmet()) << failure();
  // The dial's record comes with the window's opening.
  CommonOTActivityView* v31 = OpenFromIcon(ViewName::CommonNewActivityView31);
  ASSERT_TRUE(v31);
  ASSERT_TRUE(RunUntil([&] {
    return CommonOTActivityCtrl::Instance->data->GetActivityInfoByActType(ViewName::CommonNewActivityView31, 4) != nullptr;
  }));
  const std::string draw = R"({"nType": 1, "tItems": [3, 3, 9]})";
  EXPECT_EQ(Control("/dev/send?account=ot_multi&msg=SCTurntableMultiDrawInfo&fields=" + HttpClient::UrlEncode(draw)), "ok 1");
  OtItemTipsView* tips = CommonOTActivityCtrl::Instance->GetTipsView();
  ASSERT_TRUE(RunUntil([&] { return tips->IsOpen() && tips->GetGrid() && Still(tips->GetWidget("btn_once_time")); }));
  int shown = 0;
  for (int i = 0; i < tips->GetGrid()->GetCellCount(); ++i)
    if (auto* cell = dynamic_cast<BaseCell*>(tips->GetGrid()->GetCell(i))) shown += cell->GetCellItem().item_id != 0;
  EXPECT_EQ(shown, 2) << "rows 3 and 3; the dial has no row 9";

  Tap(tips->GetWidget("btn_once_time"));
  ASSERT_TRUE(SentWith("CSReqCommonNewActivityView31", {{"act_type", 4}, {"param1", 1}, {"param2", 0}}));
  ASSERT_TRUE(Sync());
  EXPECT_TRUE(tips->IsOpen()) << "a press leaves the popup open";
  TapAt(tips->GetWidget("layout_tips_show"), {-40, -40});  // beside the panel
  ASSERT_TRUE(RunUntil([&] { return !tips->IsOpen(); }));
  EXPECT_TRUE(v31->IsOpen()) << "only the popup closes";
}

// View 29's marble board, reached by its HUD icon and its tab: a launch draws, the spin flies the
// ball and the collect leaves on landing; its answer opens the popup with the scripted award and
// the draws left; the popup's ten button redraws; the log's crafted name shows as plain text.
TEST_F(OtDrawsWorld, TheMarbleBoardDrawsFliesCollectsAndRedrawsFromThePopup) {
  ASSERT_TRUE(EnterWorld({.account = "ot_marble"})) << failure();
  ASSERT_TRUE(PassWelcome() && PassBetterHelmet()) << failure();
  CommonOTActivityView* v29 = OpenFromIcon(ViewName::CommonNewActivityView29);
  ASSERT_TRUE(v29);
  v29->GetTabbar()->SelectIndex(MarbleRender::kCountdownTab);
  MarbleRender* page = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    page = dynamic_cast<MarbleRender*>(v29->GetShownPage());
    return page && page->Marble() && page->Marble()->nCanNum == 12 && page->GetLogList()->GetItemAt(1);
  })) << "the marble tab with its twelve draws";
  EXPECT_EQ(MarbleTextOf(dynamic_cast<MarbleTableRenderItem*>(page->GetLogList()->GetItemAt(1))->GetText()), "{wordcolor;ff2828;坏人};弹中了高级转移石") << "the crafted name as text";

  const int act = *MarbleRender::HappyMarbleType();
  Tap(page->GetLaunchButton());
  ASSERT_TRUE(SentWith("CSReqCommonNewActivityView29", {{"act_type", act}, {"param1", 1}, {"param2", 1}}));
  ASSERT_TRUE(RunInStep([&] { return page->b_runAction; }))
      << "the spin came; shown tab " << v29->GetShowIndex() << ", armed " << page->m_bThisViewReqTurn << ", draws "
      << page->Marble()->nCanNum;
  Node* ball = page->GetBall();
  const Vec2 launch = ball->getPosition();
  Step(0.3);
  EXPECT_NE(ball->getPosition().y, launch.y) << "the ball flies";
  ASSERT_TRUE(SentWith("CSReqCommonNewActivityView29", {{"act_type", act}, {"param1", 2}, {"param2", 1}}))
      << "the collect on landing";
  TipsRewardView* popup = page->GetPopup();
  ASSERT_TRUE(RunInStep([&] { return popup->IsOpen() && !page->b_runAction; }));
  ASSERT_EQ(popup->GetRewardData().size(), 1u);
  EXPECT_EQ(popup->GetRewardData()[0]["id"].AsInt(), 158) << "the script's first slot";
  ASSERT_TRUE(RunUntil([&] { return page->Marble()->nCanNum == 11; }));
  EXPECT_NE(MarbleTextOf(dynamic_cast<RichText*>(page->node_t_list["rich_op_number"].get())).find("11"), std::string::npos);
  popup->ClickTen();
  ASSERT_TRUE(SentWith("CSReqCommonNewActivityView29", {{"act_type", act}, {"param1", 3}, {"param2", 10}}));
}

}  // namespace
