// The contribution events and the vitality window in the whole program against the devserver:
// the god-domain event's state from /dev/send shows its HUD icon glowing for its red dot; the icon opens
// the event window, whose task window's milestone page offers 200 and claims it from the
// devserver, which answers with the state that marks it claimed; a closing state takes the icon
// away. The vitality window opened by its name lists the shipped rows at vitality 0.
#include <gtest/gtest.h>

#include "game/active_degree/active_degree_ctrl.h"
#include "game/active_degree/active_degree_view.h"
#include "game/god_domain_temporal/god_domain_temporal_ctrl.h"
#include "game/god_domain_temporal/god_domain_temporal_task_view.h"
#include "game/god_domain_temporal/god_domain_temporal_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

class GodDomainTemporalWorld : public WorldFixture {
 protected:
  static MainUiIconbar* Bar() { return MainuiCtrl::Instance->GetView()->GetIconbar(); }
  static MainUiIcon* Icon() {
    MainUiIcon* icon = Bar() ? Bar()->GetFunIconByName("296") : nullptr;
    return icon && icon->IsVisible() ? icon : nullptr;
  }
  static const GodInfoData* Record() {
    return GodDomainTemporalCtrl::Instance->data->GetGodInfoDataByViewName(ViewName::GodDomainTemporalView);
  }
};

TEST_F(GodDomainTemporalWorld, AnEventFromItsStateToItsClaimAndItsEnd) {
  ASSERT_TRUE(EnterWorld({.account = "god_domain_world"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(SendMsg("SCGodFieldActInfo", {{"isOpen", 1}, {"mineGx", 450}, {"getFlagValue", 1}, {"rankList", {"甲", "乙"}}}));
  // A top-row icon shows its red dot as the icon's glow.
  ASSERT_TRUE(RunUntil([] { return Icon() != nullptr && Icon()->IsShowIconEffect() != nullptr; }));

  // The new role's popups (a better piece, a bounty) float above windows, over the task button.
  for (const char* popup : {"KeyEquip", "BossBountyView"}) ViewManager::Instance->Close(popup);
  Bar()->OnClickIcon(Icon());
  GodDomainTemporalView* view = GodDomainTemporalCtrl::Instance->GetView(ViewName::GodDomainTemporalView);
  ASSERT_TRUE(RunUntil([view] { return view->IsOpen() && view->GetWidget("btn_task") != nullptr; }));
  Tap(view->GetWidget("btn_task"));
  ASSERT_TRUE(RunUntil([view] {
    GodDomainTemporalTaskView* task = view->GetTaskView();
    return task && task->IsOpen() && task->GetPersonList() && task->GetPersonList()->GetCount() == 9;
  }));
  GodDomainTemporalTaskView* task = view->GetTaskView();
  Tap(task->GetWidget("btn_person"));
  ASSERT_TRUE(RunUntil([task] { return task->GetPage() == GodDomainTemporalTaskView::kPersonPage && task->GetPersonList()->GetItemAt(1); }));
  BaseRender* first = task->GetPersonList()->GetItemAt(1);
  ASSERT_TRUE(RunUntil([first] { return first->node_t_list.at("btn_get")->isVisible(); }));
  const GodDomainGxRow* row = first->GetData().AsObject<GodDomainGxRow>();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->gx, 200);
  Tap(first->node_t_list.at("btn_get").get());
  ASSERT_TRUE(RunUntil([this] { return !Received("CSGodFieldActReq").empty(); }));
  EXPECT_EQ(Received("CSGodFieldActReq").back()["fields"]["opType"], 2);
  EXPECT_EQ(Received("CSGodFieldActReq").back()["fields"]["index"], 2);
  // The devserver marks it claimed and sends the state again: 400 is the one left to claim.
  ASSERT_TRUE(RunUntil([] { return Record() && Record()->msg.getFlagValue == 0b11; }));
  EXPECT_EQ(Record()->gxAwardList.front().gx, 400);

  ASSERT_TRUE(SendMsg("SCGodFieldActInfo", {{"isOpen", 0}}));
  ASSERT_TRUE(RunUntil([view] { return Icon() == nullptr && !view->IsOpen(); }));
  EXPECT_FALSE(GodDomainTemporalCtrl::Instance->data->IsOpen(ViewName::GodDomainTemporalView));
}

TEST_F(GodDomainTemporalWorld, TheVitalityWindowOpensByItsNameWithItsRowsAtZero) {
  ASSERT_TRUE(EnterWorld({.account = "vitality_world"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::ActiveDegree));
  ActiveDegreeView* view = ActiveDegreeCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([view] { return view->IsOpen() && view->GetActivityList() && view->GetActivityList()->GetCount() == 4; }));
  EXPECT_EQ(view->GetRewardList()->GetCount(), 3);
  EXPECT_EQ(view->GetVitalityNumber()->GetText(), "0");
  EXPECT_EQ(view->GetProgress()->GetTargetPercent(), 0);
  EXPECT_FALSE(ActiveDegreeCtrl::Instance->data->GetVitalityAcitivityInfromation().has_value());
}

}  // namespace
