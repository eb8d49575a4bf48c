// The liveness window in the whole program against the devserver: opened from the HUD's liveness
// icon with the role's liveness and the finished tier's effect, the tier claimed with its dots
// cleared, the activity page's escort row joined by its NPC teleport, the daily activity icon
// opening the activity page, and the challenge page asking for its state and entering the next
// level from the level popup.
#include <gtest/gtest.h>

#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/liveness/liveness_view.h"
#include "game/activity/activity_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

constexpr int kEscort = 4;

class LivenessWorld : public WorldFixture {
 protected:
  static MainUiIconbar* Bar() {
    MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
    return v ? v->GetIconbar() : nullptr;
  }
  static AchieveData& Data() { return *AchieveCtrl::Instance->data; }
  static LivenessView& View() { return *AchieveCtrl::Instance->liveness_view; }
};

TEST_F(LivenessWorld, TheHudIconOpensTheWindowWhosePagesClaimJoinAndEnter) {
  ASSERT_TRUE(EnterWorld({.account = "liveness1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  // The devserver's new role: the first tier (44) finished, liveness 50.
  ASSERT_TRUE(RunUntil([] { return Data().GetLivenessNum() == 1; }));
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_ACTIVITY_EXP) == 50; }));
  ASSERT_NE(Bar(), nullptr);
  MainUiIcon* icon = Bar()->GetLivenessIcon();
  ASSERT_NE(icon, nullptr);
  // A top-row icon shows its reminder as the icon's effect.
  ASSERT_TRUE(RunUntil([&] { return icon->IsShowIconEffect() != nullptr; }));

  Bar()->OnClickIcon(icon);
  LivenessView& view = View();
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.GetShowIndex() == TabIndex::liveness_view && view.GetBar(); }));
  ASSERT_TRUE(RunUntil([&] { return view.GetTierEffect(1) && view.GetTierEffect(1)->isVisible(); }));
  EXPECT_FLOAT_EQ(view.GetBar()->GetTargetPercent(), 50);
  EXPECT_TRUE(view.GetTabbar()->GetRemindByIndex(TabIndex::liveness_view));
  // A shipped task shows the liveness it gives on the scale of the prizes' thresholds.
  std::string daily_points;
  for (int i = 1; i <= view.GetTaskGrid()->GetCount(); ++i)
    if (BaseRender* r = view.GetTaskGrid()->GetItemAt(i))
      if (const AchieveRow* row = r->GetData().AsObject<AchieveRow>(); row && row->name == "日常任务")
        if (auto* l = dynamic_cast<Label*>(r->node_t_list["lbl_task_points"].get())) daily_points = l->getString();
  EXPECT_EQ(daily_points, "10");

  ASSERT_TRUE(XUI::SimulateClick(view.GetWidget("btn_liveness_prize_1")));
  ASSERT_TRUE(RunUntil([this] { return !Received("CSAchieveRewardReq").empty(); }));
  EXPECT_EQ(Received("CSAchieveRewardReq").back()["fields"]["achieve_id"], 44);
  ASSERT_TRUE(RunUntil([&] { return view.GetWidget("img_liveness_got_1")->isVisible(); }));
  ASSERT_TRUE(RunUntil([&] { return !view.GetTabbar()->GetRemindByIndex(TabIndex::liveness_view); }));
  ASSERT_TRUE(RunUntil([&] { return RemindManager::Instance->GetRemindGroup(RemindGroupName::LivenessGroup) == 0; }));
  ASSERT_TRUE(RunUntil([&] { return icon->IsShowIconEffect() == nullptr; }));
  EXPECT_FALSE(view.GetTierEffect(1)->isVisible());

  // The activity page: today's common activities, the escort among them; its join teleports to
  // the escort NPC and closes the window.
  view.GetTabbar()->SelectIndex(TabIndex::hd_activity_view);
  ASSERT_TRUE(RunUntil([&] { return view.GetActivityList() && view.GetActivityList()->GetCount() > 0; }));
  int escort_row = 0;
  const std::vector<ViewValue>& rows = view.GetActivityList()->GetDataList();
  for (size_t i = 0; i < rows.size(); ++i)
    if (const ActivityItem* r = rows[i].AsObject<ActivityItem>(); r && r->type == kEscort) escort_row = static_cast<int>(i + 1);
  ASSERT_GT(escort_row, 0);
  view.SelectRow(escort_row);
  ASSERT_TRUE(XUI::SimulateClick(view.GetWidget("btn_act_join")));
  ASSERT_TRUE(RunUntil([this] { return !Received("CSCommonTelePort").empty(); }));
  const auto tp = Received("CSCommonTelePort").back()["fields"];
  EXPECT_EQ(tp["param_value_1"], 92);
  EXPECT_EQ(tp["param_value_2"], 2);
  ASSERT_TRUE(RunUntil([&] { return !view.IsOpen(); }));

  // The daily activity icon opens the same window at the activity page.
  MainUiIcon* daily = Bar()->GetDailyActivityIcon();
  ASSERT_NE(daily, nullptr);
  Bar()->OnClickActIcon(daily);
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.GetShowIndex() == TabIndex::hd_activity_view; }));

  // The challenge page asks for the state and shows the ladder from level 1; the popup of the next
  // level enters it with every window closed.
  const size_t asked = Received("CSExperimentReq").size();
  view.GetTabbar()->SelectIndex(TabIndex::experiment_view);
  ASSERT_TRUE(RunUntil([&] { return Received("CSExperimentReq").size() > asked; }));
  EXPECT_EQ(Received("CSExperimentReq").back()["fields"]["nType"], AchieveData::Exp_OpType::REQ_INFO);
  ASSERT_TRUE(RunUntil([&] {
    BaseGrid* g = view.GetExpGrid();
    const int64_t* lv = g && g->GetCell(0) ? g->GetCell(0)->GetData().AsObject<int64_t>() : nullptr;
    return lv && *lv == 1;
  }));
  view.GetExpGrid()->SelectCellByIndex(0);
  ExperimentTipsView& tips = *AchieveCtrl::Instance->experiment_tips_view;
  ASSERT_TRUE(RunUntil([&] { return tips.IsOpen() && tips.GetWidget("btn_exp_challenge"); }));
  ASSERT_TRUE(RunUntil([&] { return tips.CanEnter(); }));
  ASSERT_TRUE(XUI::SimulateClick(tips.GetWidget("btn_exp_challenge")));
  ASSERT_TRUE(RunUntil([this] {
    return !Received("CSExperimentReq").empty() && Received("CSExperimentReq").back()["fields"]["nType"] == AchieveData::Exp_OpType::REQ_ENTER;
  }));
  EXPECT_EQ(Received("CSExperimentReq").back()["fields"]["nParam1"], 1);
  ASSERT_TRUE(RunUntil([&] { return !view.IsOpen() && !tips.IsOpen(); }));
}

}  // namespace
