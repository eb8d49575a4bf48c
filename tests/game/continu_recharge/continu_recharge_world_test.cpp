// The continuous recharge against the devserver: its state follows the main role's information
// and brings the HUD icon up; a tap opens the window, which asks for the state; a claimable day's
// claim names its grade and position and turns claimed on the answer; the clock stepped past the
// activity's end closes the window and takes the icon away.
#include <gtest/gtest.h>

#include "game/common/view_def.h"
#include "game/continu_recharge/continu_recharge_ctrl.h"
#include "game/continu_recharge/continu_recharge_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

MainUiIcon* ContinuIcon() {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == ViewName::ContinuRechargeView && i->IsVisible()) return i;
  return nullptr;
}

class ContinuRechargeWorld : public WorldFixture {
 protected:
  static ContinuRechargeCtrl& Ctrl() { return *ContinuRechargeCtrl::Instance; }
  static ContinuRechargeView& Window() { return *Ctrl().GetView(); }
  static const ContinuRechargeRow* FirstRow() {
    ListView* list = Window().GetAwardList();
    return list && list->GetCount() > 0 ? list->GetDataList()[0].AsObject<ContinuRechargeRow>() : nullptr;
  }
  static Node* FirstRowButton() {
    ListView* list = Window().GetAwardList();
    BaseRender* r = list ? list->GetItemAt(1) : nullptr;
    if (!r) return nullptr;
    auto it = r->node_t_list.find("btn_draw");
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  }
};

TEST_F(ContinuRechargeWorld, OpenedFromItsIconClaimedAndClosedAtItsEnd) {
  constexpr int kLeft = 600;
  ASSERT_TRUE(EnterWorld({.account = "continu1",
                          .scenario = R"({"continu_recharge": {"draw_flag": [[0, 1], [0, 0], [0, 0]], "left_s": 600, "today": 1000}})"}))
      << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([] { return ContinuIcon() && ShownOnStage(ContinuIcon()->GetTextureNode()); })) << "the icon after the info";
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::ContinuRechargeGroup), 1);

  const size_t asked = Received("CSReqContinuRechargeInfo").size();
  Tap(ContinuIcon()->GetTextureNode());
  ASSERT_TRUE(RunUntil([] { return Window().IsOpen() && FirstRowButton() && ShownOnStage(FirstRowButton()); }));
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Received("CSReqContinuRechargeInfo").size(), asked + 1) << "opening asks for the state";
  ASSERT_TRUE(RunUntil([] { return FirstRow() && FirstRow()->record.nIndex == 2; })) << "the claimable day listed first";

  Tap(FirstRowButton());
  ASSERT_TRUE(RunUntil([&] { return Received("CSReqContinuRechargeDraw").size() == 1; }));
  const auto draw = Received("CSReqContinuRechargeDraw")[0]["fields"];
  EXPECT_EQ(draw["grade_index"], 1);
  EXPECT_EQ(draw["day_index"], 2);
  ASSERT_TRUE(RunUntil([] { return !Ctrl().data->GetCanDrawAwardByGrade(1); })) << "the answer marks it claimed";
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::ContinuRechargeView), 0);
  EXPECT_TRUE(Window().IsOpen());

  // Past the end: the window closes and the icon goes.
  Step(kLeft + 5);
  ASSERT_TRUE(RunUntil([] { return !Window().IsOpen() && ContinuIcon() == nullptr; }));
}

}  // namespace
