// The treasure hunt against the devserver with the hunts' development scenario (level 80, one
// treasure key, library 1, 300 points, two world records): the front page fills the model; two
// draws of one frame reach the devserver once, and the result opens the tip, marks the
// warehouse out of date and the new items; the warehouse comes sorted with the drawn item at
// index 0; taking everything out empties it into the bag and clears the wishing tree's store
// flag; a library message changes the HUD icon's picture; a reconnection keeps the warehouse
// and marks new items again.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_ran_king/cross_ran_king_ctrl.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_tip.h"
#include "game/login/login_controller.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/explore/explore_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "support/world/world_tap.h"
#include "runtime/remind/remind_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"

namespace {

constexpr int kGem = 703;
constexpr int kBox = 610;

std::string Scenario() {
  nlohmann::json j = nlohmann::json::parse(test_paths::DevserverScenario("treasure_hunts"), nullptr, false);
  if (!j.is_object()) return "";
  // Scripted results for draw kind 1: the gem, then the box.
  j["explore"]["draws"] = {{"1", {{kGem}, {kBox}}}};
  return j.dump();
}

ExploreCtrl& Ctrl() { return *ExploreCtrl::Instance; }
ExploreData& Model() { return *ExploreCtrl::Instance->data; }

std::string IconPicture() {
  MainUiIcon* icon = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetTop2IconByViewName(ViewName::Explore) : nullptr;
  ImageView* img = icon ? icon->GetIconImg() : nullptr;
  return img ? img->getTexturePath() : "";
}

class ExploreWorld : public WorldFixture {};

ExploreView& Window() { return *ExploreCtrl::Instance->view; }

int WarehouseSlot(int index) {
  BaseGrid* grid = Window().bag_grid();
  auto* cell = grid ? dynamic_cast<BaseCell*>(grid->GetCell(index)) : nullptr;
  return cell && cell->IsCreated() ? cell->GetCellItem().item_id : -1;
}

// Icons of the item flying on the stage's UI layer.
int Flying(int item_id) {
  const ItemConfigRecord* cfg = ItemData::Instance->GetItemConfig(item_id);
  if (!cfg || !HandleRenderUnit) return 0;
  int n = 0;
  for (const auto& c : HandleRenderUnit->GetUiRoot()->getChildren())
    if (auto* sp = dynamic_cast<Sprite*>(c.get()); sp && sp->getTexturePath() == ResPath::GetItem(cfg->icon)) ++n;
  return n;
}

std::string LineText(ListView* list, int index) {
  BaseRender* r = list ? list->GetItemAt(index) : nullptr;
  auto* rich = r ? dynamic_cast<RichText*>(r->node_t_list["rich_record"].get()) : nullptr;
  std::string out;
  if (rich)
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

TEST_F(ExploreWorld, ADrawFromTheHudIconIntoTheWarehouseAndOutIntoTheBag) {
  const std::string scenario = Scenario();
  ASSERT_FALSE(scenario.empty());
  ASSERT_TRUE(EnterWorld({.account = "explore2", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(RunUntil([] { return ItemData::Instance->GetItemNumInBagById(29) == 1; })) << "the scenario's key";

  ASSERT_TRUE(TapHudWayTo(*this, ViewName::Explore)) << "the HUD's treasure-hunt icon";
  ASSERT_TRUE(RunUntil([] { return Window().IsLoadedIndex(TabIndex::explore_main) && Window().world_record_list(); }));
  EXPECT_EQ(Window().GetShowIndex(), TabIndex::explore_main);
  ASSERT_TRUE(Sync());
  EXPECT_FALSE(Received("CSFirstPageDataReq").empty());
  // The crafted name shows as it was written, no link made of it.
  ASSERT_TRUE(RunUntil([] {
    ListView* w = Window().world_record_list();
    for (int i = 1; w && i <= w->GetCount(); ++i)
      if (LineText(w, i).find("{wordcolor;ff0000;<a>点我</a>}") == 0) return true;
    return false;
  })) << "the world lines";

  // Kind 1 tapped twice in one frame: one draw.
  ASSERT_TRUE(Sync());
  Tap(Window().XuiBaseView::GetWidget("btn_tanbao_1"));
  Tap(Window().XuiBaseView::GetWidget("btn_tanbao_1"));
  ASSERT_TRUE(RunUntil([] { return Ctrl().explore_tip->IsOpen() && Ctrl().explore_tip->GetList(); })) << "the result tip";
  ASSERT_TRUE(Sync());
  ASSERT_EQ(Received("CSXunbaoReq").size(), 1u);
  EXPECT_EQ(Received("CSXunbaoReq")[0]["fields"].value("type_index", 0), 1);
  ASSERT_TRUE(RunUntil([] {
    BaseRender* item = Ctrl().explore_tip->GetList()->GetItemAt(1);
    auto* name = item ? dynamic_cast<Label*>(item->node_t_list["txt_name"].get()) : nullptr;
    return name && name->getString() == ItemData::Instance->GetItemName(kGem);
  })) << "the drawn item with its name";

  // OK closes the tip, and the item's icon flies to the warehouse toggle.
  Tap(Ctrl().explore_tip->GetWidget("btn_ok"));
  ASSERT_TRUE(RunUntil([] { return !Ctrl().explore_tip->IsOpen(); }));
  EXPECT_EQ(Flying(kGem), 1);

  // The warehouse tab asks for the warehouse; slot 1 shows the item.
  Tap(Window().GetWidget());
  ASSERT_TRUE(RunUntil([] { return WarehouseSlot(0) == kGem; })) << "slot 1";
  ASSERT_TRUE(Sync());
  EXPECT_FALSE(Received("CSReturnWarehouseDataReq").empty());

  // Everything into the bag.
  Tap(Window().XuiBaseView::GetWidget("btn_extract"));
  ASSERT_TRUE(RunUntil([] { return WarehouseSlot(0) == 0 && ItemData::Instance->GetItemNumInBagById(kGem) == 1; }));
  ASSERT_TRUE(Sync());
  const auto out = Received("CSMovetoBagReq");
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]["fields"].value("series", int64_t{-1}), 0);
}

TEST_F(ExploreWorld, DrawTakeOutAndTheLibraryIconOnTheDevserver) {
  const std::string scenario = Scenario();
  ASSERT_FALSE(scenario.empty());
  ASSERT_TRUE(EnterWorld({.account = "explore1", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(RunUntil([] { return ItemData::Instance->GetItemNumInBagById(29) == 1; })) << "the scenario's key";

  // The front page.
  Ctrl().SendFirstPageDataReq();
  ASSERT_TRUE(RunUntil([] { return Model().GetXunBaoRecord().world_record_list.size() == 2; }));
  EXPECT_EQ(Model().GetLibIndex(), 1);
  EXPECT_EQ(Model().GetXunBaoData().current_treasure_jifen, 300);
  EXPECT_EQ(Model().GetXunbaoCount(), 0);
  EXPECT_EQ(Model().GetXunBaoRecord().world_record_list[1].roleName, "{wordcolor;ff0000;<a>点我</a>}");

  // Two draws in one frame: one request.
  CrossRanKingChristmas wish;
  wish.nStoreFlag = 1;
  CrossRanKingCtrl::Instance->data->GetCommonChristmas(wish);
  ASSERT_TRUE(CrossRanKingCtrl::Instance->data->GetChristmasRecord());
  Ctrl().SendXunbaoReq(1);
  Ctrl().SendXunbaoReq(1);
  ASSERT_TRUE(RunUntil([] { return Ctrl().explore_tip->IsOpen(); })) << "the result tip";
  ASSERT_TRUE(Sync());
  ASSERT_EQ(Received("CSXunbaoReq").size(), 1u);
  EXPECT_EQ(Received("CSXunbaoReq")[0]["fields"].value("type_index", 0), 1);
  ASSERT_EQ(Ctrl().explore_tip->GetData().size(), 1u);
  EXPECT_EQ(Ctrl().explore_tip->GetData()[0].item_id, kGem);
  EXPECT_TRUE(Model().GetChangeData());
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::Explore_New), 1);
  ASSERT_TRUE(RunUntil([] { return Model().GetXunbaoCount() == 1 && Model().GetXunBaoRecord().my_record_list.size() == 1; }));
  Ctrl().explore_tip->Close();

  // The warehouse, then everything into the bag.
  Ctrl().SendReturnWarehouseDataReq();
  ASSERT_TRUE(RunUntil([] { return !Model().GetChangeData(); }));
  ASSERT_EQ(Model().GetWearHouseAllData().size(), 1u);
  EXPECT_EQ(Model().GetWearHouseAllData()[0].item_id, kGem);
  Ctrl().SendMovetoBagReq(0);
  ASSERT_TRUE(RunUntil([] { return Model().GetWearHouseAllData().empty() && ItemData::Instance->GetItemNumInBagById(kGem) == 1; }));
  EXPECT_EQ(CrossRanKingCtrl::Instance->data->GetChristmasRecord()->nStoreFlag, 0) << "nothing left";

  // Library 2's picture on the HUD icon.
  ASSERT_TRUE(RunUntil([] { return !IconPicture().empty(); })) << "the HUD's treasure-hunt icon";
  ASSERT_TRUE(SendMsg("SCXunBaoConfigInfo", {{"lib_index", 2}}));
  ASSERT_TRUE(RunUntil([] { return IconPicture() == ResPath::GetFMainui("icon_xunbao_2"); })) << IconPicture();
  EXPECT_EQ(Model().GetLibIndex(), 2);

  // A second draw left in the warehouse; the new-item mark taken away, as the warehouse tab does.
  Ctrl().SendXunbaoReq(1);
  ASSERT_TRUE(RunUntil([] { return Ctrl().explore_tip->IsOpen(); }));
  Ctrl().explore_tip->Close();
  Ctrl().SendReturnWarehouseDataReq();
  ASSERT_TRUE(RunUntil([] { return !Model().GetChangeData() && Model().GetWearHouseAllData().size() == 1; }));
  EXPECT_EQ(Model().GetWearHouseAllData()[0].item_id, kBox);
  Model().SetRemindNum(0);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::Explore_New), 0);

  // A dropped connection and the reconnection.
  ASSERT_EQ(Control("/dev/drop?account=explore1"), "ok 1");
  ASSERT_TRUE(RunUntil([] {
    return LoginController::Instance->GetDisconnectAlert() && LoginController::Instance->GetDisconnectAlert()->IsOpen();
  }));
  ASSERT_TRUE(LoginController::Instance->DisReconnect());
  ASSERT_TRUE(RunUntil([&] { return !LoginController::Instance->GetDisconnectAlert()->IsOpen() && InWorld(); }, 40))
      << "back in the world";
  ASSERT_EQ(Model().GetWearHouseAllData().size(), 1u) << "the model's warehouse is kept";
  EXPECT_EQ(Model().GetWearHouseAllData()[0].item_id, kBox);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::Explore_New), 1);
  EXPECT_EQ(Model().GetIsFirstLogin(), 1) << "the window was never opened";
}

// The points tab, reached by the window's tab strip: the role's rows with the affordable ones
// first; an exchange of the first lowers the points by its price and the list redraws.
TEST_F(ExploreWorld, ThePointsTabExchangesTheFirstAffordableRow) {
  const std::string scenario = Scenario();
  ASSERT_FALSE(scenario.empty());
  ASSERT_TRUE(EnterWorld({.account = "explore_shop1", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::Explore)) << "the HUD's treasure-hunt icon";
  ASSERT_TRUE(RunUntil([] { return Window().IsLoadedIndex(TabIndex::explore_main) && Window().tab_strip(); }));
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_AUTH_SCORE) > 0; })) << "the points";
  Tap(Window().tab_strip()->GetToggleByIndex(TabIndex::explore_change).first);
  ASSERT_TRUE(RunUntil([] {
    return Window().GetShowIndex() == TabIndex::explore_change && Window().shop_list() &&
           Window().shop_list()->GetItemAt(1) != nullptr;
  })) << "the points tab";
  const auto& rows = Window().shop_list()->GetDataList();
  ASSERT_FALSE(rows.empty());
  bool seen_unaffordable = false;
  for (const ViewValue& v : rows) {
    const auto* e = v.AsObject<ExploreShopEntry>();
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->affordable && seen_unaffordable) << "affordable rows first";
    seen_unaffordable = seen_unaffordable || !e->affordable;
  }
  const auto* first = rows.front().AsObject<ExploreShopEntry>();
  ASSERT_TRUE(first->affordable);
  const int64_t before = RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_AUTH_SCORE);
  const int64_t price = first->row.point > 0 ? first->row.point : 0;
  const int index = first->index;
  ASSERT_TRUE(Sync());
  auto* row = dynamic_cast<ExploreListInfo*>(Window().shop_list()->GetItemAt(1));
  ASSERT_TRUE(row);
  Tap(row->Part("btn_exchange"));
  ASSERT_TRUE(RunUntil([&] { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_AUTH_SCORE) == before - price; }));
  ASSERT_TRUE(Sync());
  const auto sent = Received("CSIntegralExchangeBagReq");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["fields"].value("index", 0), index);
  EXPECT_EQ(sent[0]["fields"].value("count", 0), 1);
  ASSERT_TRUE(RunUntil([&] {
    auto* points = dynamic_cast<RichText*>(Window().XuiBaseView::GetWidget("text_jifen"));
    std::string words;
    if (points)
      for (const RichElement& e : points->getElements()) words += e.text;
    return words.find(std::to_string(before - price)) != std::string::npos;
  })) << "the list and its points redrawn";
}

}  // namespace
