// The legend road in the whole program against the devserver: the chapter records and the
// road's icon bit arrive with the main role, the HUD shows the road's entry, a tap opens the
// window at chapter 1, and claiming a reached task goes to the devserver, whose new record shows
// the claimed mark while the tab's dot goes out.
#include <gtest/gtest.h>

#include "game/legend_road/legend_road_ctrl.h"
#include "game/legend_road/legend_road_renders.h"
#include "game/legend_road/legend_road_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

class LegendRoadWorld : public WorldFixture {
 protected:
  static MainUiIconbar* Bar() {
    MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
    return v ? v->GetIconbar() : nullptr;
  }
  static LegendRoadView* Road() { return LegendRoadCtrl::Instance ? LegendRoadCtrl::Instance->GetView() : nullptr; }
  static BaseRender* Task(int p) {
    ListView* list = Road() ? Road()->GetTaskList() : nullptr;
    return list ? list->GetItemAt(p) : nullptr;
  }
  static bool Claimed(int p) {
    BaseRender* r = Task(p);
    return r && r->node_t_list.at("img_task_claimed")->isVisible();
  }
};

TEST_F(LegendRoadWorld, AChaptersTaskIsClaimedOnTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "legend_road1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(RunUntil([] { return LegendRoadCtrl::Instance->data->GetChapterInfo(1) != nullptr; }));
  ASSERT_TRUE(RunUntil([] { return Bar() && Bar()->GetLegendRoadEntry() && Bar()->GetLegendRoadEntry()->isVisible(); }));

  auto* entry = dynamic_cast<Widget*>(Bar()->GetLegendRoadEntry());
  ASSERT_NE(entry, nullptr);
  entry->performClick();
  ASSERT_TRUE(RunUntil([] { return Road()->IsOpen() && Road()->GetTabbar() && Task(4) != nullptr; }));
  EXPECT_EQ(Road()->GetShowIndex(), 10);
  EXPECT_EQ(Road()->GetTaskList()->GetCount(), 4);
  EXPECT_TRUE(Claimed(1));
  EXPECT_FALSE(Claimed(2)) << "reached, not claimed";
  EXPECT_TRUE(Road()->GetTabbar()->GetRemindByIndex(10));

  dynamic_cast<TaskListRender*>(Task(2))->ReqGetReward();
  ASSERT_TRUE(RunUntil([this] { return !Received("CSReqLegendRoad").empty(); }));
  const auto req = Received("CSReqLegendRoad").back()["fields"];
  EXPECT_EQ(req["opType"], 1);
  EXPECT_EQ(req["chapter"], 1);
  EXPECT_EQ(req["taskIndex"], 2);
  ASSERT_TRUE(RunUntil([] { return Claimed(2); }));
  ASSERT_TRUE(RunUntil([] { return !Road()->GetTabbar()->GetRemindByIndex(10); }));
  EXPECT_EQ(LegendRoadCtrl::Instance->data->GetChapterInfo(1)->doTaskNum, 2);
}

}  // namespace
