// The heaven-treasure draw against the devserver with the hunts' development scenario (the draw
// open for three days, six reward rows at status 0, a count of 0, an empty storage) and five draw
// items in the bag: the HUD icon opens the draw window, a double tap on the five-item draw draws
// once and its particles fly to the store button, which glows; the storage window shows the drawn
// items and extract moves them into the bag; the first reward row is claimed; an ended state
// closes the window and hides the icon.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/effect/effect_ctrl.h"
#include "game/effect/effect_view.h"
#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "game/heaven_treasure/heaven_treasure_store_view.h"
#include "game/heaven_treasure/heaven_treasure_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "runtime/time_service.h"
#include "runtime/ui/base_grid.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

constexpr int kDrawItem = HeavenTreasureData::CostItemId;
constexpr int kFirstDrawn = 605;

std::string Scenario() {
  nlohmann::json j = nlohmann::json::parse(test_paths::DevserverScenario("treasure_hunts"), nullptr, false);
  if (!j.is_object()) return "";
  j["explore"]["bag"].push_back({{"item_id", kDrawItem}, {"num", 5}});
  return j.dump();
}

HeavenTreasureCtrl& Ctrl() { return *HeavenTreasureCtrl::Instance; }
HeavenTreasureView& Window() { return *HeavenTreasureCtrl::Instance->view; }
HeavenTreasureStoreView& Store() { return *HeavenTreasureCtrl::Instance->store_view; }

MainUiIcon* Icon() { return MainuiCtrl::Instance ? MainuiCtrl::Instance->GetTop2IconByViewName(ViewName::HeavenTreasureView) : nullptr; }

bool IconShown() { return Icon() && Icon()->IsVisible(); }

int StoreSlot(int index) {
  BaseGrid* grid = Store().GetGrid();
  auto* cell = grid ? dynamic_cast<BaseCell*>(grid->GetCell(index)) : nullptr;
  return cell && cell->HasData() ? cell->GetCellItem().item_id : 0;
}

Node* RowNode(int index, const char* name) {
  BaseGrid* g = Window().GetRewardGrid();
  BaseRender* r = g ? g->GetCell(index - 1) : nullptr;
  if (!r) return nullptr;
  auto it = r->node_t_list.find(name);
  return it == r->node_t_list.end() ? nullptr : it->second.get();
}

class HeavenTreasureWorld : public WorldFixture {};

TEST_F(HeavenTreasureWorld, ADrawFromTheHudIconIntoTheStorageAndOutIntoTheBag) {
  const std::string scenario = Scenario();
  ASSERT_FALSE(scenario.empty());
  ASSERT_TRUE(EnterWorld({.account = "heaven1", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(RunUntil([] { return ItemData::Instance->GetItemNumInBagById(kDrawItem) == 5; })) << "the draw items";
  ASSERT_TRUE(RunUntil([] { return Ctrl().data->GetIsOpen() && IconShown(); })) << "the HUD icon after the state";

  ASSERT_TRUE(TapHudWayTo(*this, ViewName::HeavenTreasureView)) << "the HUD's heaven-treasure icon";
  ASSERT_TRUE(RunUntil([] { return Window().IsOpen() && Window().GetRewardGrid(); }));
  ASSERT_TRUE(Sync());
  EXPECT_FALSE(Received("CSTreasureReq").empty());

  // Draw 2 (five items) twice in one frame: one draw.
  const size_t flights_before = EffectCtrl::Instance->GetView()->GetFlights().size();
  ASSERT_TRUE(Sync());
  const size_t asked = Received("CSTreasureReq").size();
  Tap(Window().GetWidget("btn_search_2"));
  Tap(Window().GetWidget("btn_search_2"));
  ASSERT_TRUE(RunUntil([] { return Ctrl().data->GetActorTotalCount() == 5; })) << "the draw's data";
  ASSERT_TRUE(Sync());
  const auto sent = Received("CSTreasureReq");
  int draws = 0;
  for (size_t i = asked; i < sent.size(); ++i)
    if (sent[i]["fields"].value("nActType", -1) == 1) {
      ++draws;
      EXPECT_EQ(sent[i]["fields"].value("nIndex", 0), 2);
    }
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(EffectCtrl::Instance->GetView()->GetFlights().size() - flights_before, 3u) << "three particles";
  ASSERT_TRUE(RunUntil([] {
    Node* glow = Window().GetWidget("btn_store_effect");
    return glow && !glow->getChildren().empty();
  })) << "the store button glows";

  // The store button opens the storage with the drawn items; extract moves them into the bag.
  Tap(Window().GetWidget("btn_store"));
  ASSERT_TRUE(RunUntil([] { return Store().IsOpen() && StoreSlot(0) == kFirstDrawn; })) << "the storage's first cell";
  Tap(Store().GetWidget("btn_extract"));
  ASSERT_TRUE(RunUntil([] { return StoreSlot(0) == 0 && ItemData::Instance->GetItemNumInBagById(kFirstDrawn) >= 1; }));
  Tap(Store().GetWidget("btn_close_window"));
  ASSERT_TRUE(RunUntil([] { return !Store().IsOpen(); }));

  // Row 1 (five draws) is reached: claimed, it shows its mark.
  ASSERT_TRUE(RunUntil([] { return RowNode(1, "btn_get") && RowNode(1, "btn_get")->isVisible(); }));
  Tap(RowNode(1, "btn_get"));
  ASSERT_TRUE(RunUntil([] { return RowNode(1, "img_has_get") && RowNode(1, "img_has_get")->isVisible(); })) << "the mark";
  ASSERT_TRUE(Sync());
  const auto claims = Received("CSTreasureReq");
  ASSERT_FALSE(claims.empty());
  EXPECT_EQ(claims.back()["fields"].value("nActType", 0), 2);
  EXPECT_EQ(claims.back()["fields"].value("nIndex", 0), 1);

  // An ended state closes the window and hides the icon.
  const double past = TimeService::Instance->GetServerMiniTime() - 100;
  ASSERT_TRUE(SendMsg("SCTreasureState", {{"endTime", static_cast<int64_t>(past)}}));
  ASSERT_TRUE(RunUntil([] { return !Ctrl().data->GetIsOpen(); })) << "the ended state";
  EXPECT_TRUE(RunUntil([] { return !Window().IsOpen(); })) << "the window closed";
  EXPECT_TRUE(RunUntil([] { return !IconShown(); })) << "the icon hidden";
}

}  // namespace
