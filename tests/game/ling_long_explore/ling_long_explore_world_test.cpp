// The first library hunt against the devserver with its development scenario (the hunt open for
// three days with a record of its own, the second closed, three keys in the bag): its HUD icon
// replaces the treasure hunt's and opens the hunt window; button 1 (ten keys) asks first and its
// Confirm draws once; the treasure hunt's result tip shows the items and closing it flies them to
// the warehouse button, which glows; the warehouse window shows them and extract moves them into
// the bag; the wish button opens the treasure hunt window on its wish tab; the world record whose
// name holds "|" shows that name as text.
#include <gtest/gtest.h>

#include <string>

#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_tip.h"
#include "game/explore/explore_view.h"
#include "game/ling_long_explore/ling_long_explore_ctrl.h"
#include "game/ling_long_explore/ling_long_explore_store_view.h"
#include "game/ling_long_explore/ling_long_explore_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

constexpr int kKey = 1242;
const int kDrawn[] = {703, 610, 634};

LingLongExploreCtrl& Ctrl() { return *LingLongExploreCtrl::Instance; }
LingLongExploreHuntView& Window() { return *Ctrl().GetHuntView(); }
LingLongExploreStoreView& Store() { return *Ctrl().store_view; }

bool IconShown(const char* view) {
  MainUiIcon* icon = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetTop2IconByViewName(view) : nullptr;
  return icon && icon->IsVisible();
}

int StoreSlot(int index) {
  BaseGrid* grid = Store().GetGrid();
  auto* cell = grid ? dynamic_cast<BaseCell*>(grid->GetCell(index)) : nullptr;
  return cell && cell->HasData() ? cell->GetCellItem().item_id : 0;
}

std::string RichString(const Node* node) {
  std::string text;
  if (auto* rich = dynamic_cast<const RichText*>(node))
    for (const RichElement& e : rich->getElements()) text += e.text;
  return text;
}

size_t Acts(WorldFixture& w, int type, int index) {
  size_t n = 0;
  for (const auto& m : w.Received("CSLingLongExploreAct"))
    n += m["fields"].value("n_type", -1) == type && m["fields"].value("n_index", -1) == index;
  return n;
}

class LingLongExploreWorld : public WorldFixture {};

TEST_F(LingLongExploreWorld, ALibraryHuntDrawnFromItsHudIconIntoTheWarehouseAndOut) {
  const std::string scenario = test_paths::DevserverScenario("library_hunts");
  ASSERT_FALSE(scenario.empty());
  ASSERT_TRUE(EnterWorld({.account = "linglong1", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(RunUntil([] { return ItemData::Instance->GetItemNumInBagById(kKey) == 3; })) << "three keys";
  ASSERT_TRUE(RunUntil([] { return Ctrl().data->IsActivityOpen() && IconShown(ViewName::LingLongExplore); }))
      << "the hunt's icon after its state";
  EXPECT_TRUE(RunUntil([] { return !IconShown(ViewName::Explore); })) << "the treasure hunt's icon gives way";

  ASSERT_TRUE(TapHudWayTo(*this, ViewName::LingLongExplore)) << "the HUD icon 54";
  ASSERT_TRUE(RunUntil([] { return Window().IsOpen() && Window().GetPrizeGrid() && Window().ConfirmText(1); }));
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Acts(*this, 3, 0), 1u) << "the opening asks for the record";

  // Three keys of ten: a confirmation first; its Confirm draws once with one warehouse request.
  const size_t warehouse_asks = Received("CSReturnWarehouseDataReq").size();
  Tap(Window().XuiBaseView::GetWidget("btn_tanbao_1"));
  Tap(Window().XuiBaseView::GetWidget("btn_tanbao_1"));
  ASSERT_TRUE(RunUntil([] { return Window().GetAlert() && Window().GetAlert()->IsOpen() && Window().GetAlert()->IsLoaded(); }));
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Acts(*this, 1, 1), 0u) << "nothing before the Confirm";
  Tap(Window().GetAlert()->GetWidget("btn_alert_ok"));
  ASSERT_TRUE(RunUntil([] { return ExploreCtrl::Instance->explore_tip->IsOpen(); })) << "the result tip";
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Acts(*this, 1, 1), 1u);
  EXPECT_EQ(Received("CSReturnWarehouseDataReq").size() - warehouse_asks, 1u);
  std::vector<int> shown;
  for (const ExploreRewardItem& r : ExploreCtrl::Instance->explore_tip->GetData()) shown.push_back(r.item_id);
  EXPECT_EQ(shown, std::vector<int>(std::begin(kDrawn), std::end(kDrawn)));

  // Closing the tip flies the items to the warehouse button, which glows with the warehouse.
  ASSERT_TRUE(RunUntil([] { return ExploreCtrl::Instance->explore_tip->IsLoaded(); }));
  Tap(ExploreCtrl::Instance->explore_tip->GetWidget("btn_ok"));
  ASSERT_TRUE(RunUntil([] { return Ctrl().PendingFlights() > 0 || !Ctrl().IsBagTimerRunning(); }));
  EXPECT_TRUE(RunUntil([] { return Ctrl().PendingFlights() == 0; })) << "the queue flew";
  EXPECT_TRUE(RunUntil([] { return XUI::HasButtonEffect(Window().GetWidget()); })) << "btn_store glows";

  // The world record with "|" in its name.
  Tabbar* tabs = Window().GetTabbar();
  ASSERT_NE(tabs, nullptr);
  Tap(tabs->GetToggleOfTab(2)->view.get());
  ASSERT_TRUE(RunUntil([] { return Window().cur_grade == 2 && Window().GetWorldList()->GetView()->isVisible(); }));
  bool bar_name = false;
  ASSERT_TRUE(RunUntil([&] {
    ListView* world = Window().GetWorldList();
    for (int i = 1; i <= world->GetCount() && !bar_name; ++i)
      if (BaseRender* row = world->GetItemAt(i))
        bar_name = RichString(row->node_t_list["rich_explore_attr"].get()).find("a|b") != std::string::npos;
    if (!bar_name) world->JumpToTop();
    return bar_name;
  })) << "the name a|b as text";

  // The warehouse window shows the drawn items; extract moves them into the bag.
  Tap(Window().GetWidget());
  ASSERT_TRUE(RunUntil([] { return Store().IsOpen() && StoreSlot(0) != 0; })) << "the warehouse window";
  Tap(Store().GetWidget("btn_extract"));
  ASSERT_TRUE(RunUntil([] { return StoreSlot(0) == 0 && ItemData::Instance->GetItemNumInBagById(610) >= 1; }));
  Tap(Store().GetWidget("btn_close_window"));
  ASSERT_TRUE(RunUntil([] { return !Store().IsOpen(); }));

  // The wish button: the treasure hunt window on its wish tab only.
  ASSERT_TRUE(RunUntil([] { return Window().IsOpen(); }));
  Tap(Window().XuiBaseView::GetWidget("btn_goto_explore"));
  ExploreView& explore = *ExploreCtrl::Instance->view;
  ASSERT_TRUE(RunUntil([&] { return explore.IsOpen() && explore.IsLoaded(); })) << "the treasure hunt window";
  EXPECT_EQ(explore.GetShowIndex(), TabIndex::explore_xuyuan);
  EXPECT_FALSE(Ctrl().data->GetTiaoZhuan());
  EXPECT_TRUE(Ctrl().data->IsActivityOpen());
}

}  // namespace
