// The item source popup opened through OtherCtrl: the item it shows, its rows and their go
// links, and what it keeps from one opening to the next.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/common_road_table.h"
#include "game/charge_everyday/charge_every_day_ctrl.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/common/view_def.h"
#include "game/common_road/common_road_item.h"
#include "game/common_road/common_road_view.h"
#include "game/map/map_ctrl.h"
#include "game/other/other_ctrl.h"
#include "game/task/task_ctrl.h"
#include "item_window_host.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "protocol/map_msg.h"
#include "game/shop/shop_data.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"

namespace {

// Fields are given in the order the tests vary them: name, click type, window, parameter. An
// omitted type or parameter stays nullopt while an omitted window is an empty string. buyItemId
// and changeTab are not covered, so tests that need them set them on the returned row.
CommonRoadRow RoadRow(const char* name, std::optional<std::string> type = std::nullopt, std::string view = "",
                      std::optional<std::string> param = std::nullopt) {
  CommonRoadRow r;
  r.name = name;
  r.clickType = std::move(type);
  r.clickView = std::move(view);
  r.clickParam = std::move(param);
  return r;
}

// Road 2 shows one of three items (by index, else by profession); road 3 one item; road 4 an
// item without a config; road 9 has no rows.
std::shared_ptr<const CommonRoadTable> Roads() {
  auto t = std::make_shared<CommonRoadTable>();
  t->roads[2] = {RoadRow("击杀野外怪物"), RoadRow("找铁匠", "ClickNpc", "", "12/3"),
                 RoadRow("奇遇", "Teleport", "", "1"), RoadRow("首充礼包", "OpenView", ViewName::ChargeFirst, "1")};
  t->roads[3] = {RoadRow("商城", "OpenView", ViewName::Shop, "3")};
  t->roads[4] = {RoadRow("背包", "OpenView", "Bag")};
  // Positions count from 1: index 3 gives 503, profession 2 gives 502, and index 7 finds nothing.
  t->showItemIDList[2] = std::vector<int32_t>{501, 502, 503};
  t->showItemIDList[3] = 900;
  t->showItemIDList[4] = 12345;
  // An item without an entry in roads, so the popup can be checked with its cell filled and its
  // list empty.
  t->showItemIDList[9] = 900;
  return t;
}

class CommonRoad : public ItemWindowHost {
 protected:
  CommonRoad() {
    // The loader ignores the source it is handed and builds Roads(), so the expected rows and ids
    // come from this file.
    registry().Register(kCommonRoadModule, [](const ModuleSource&, std::string&) { return ModuleValue::Table(Roads()); });
    // Makes 502 the answer for road 2 whenever neither an index nor an id is given.
    role().SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 10);
  }

  // Usable before the first opening and after a release: the tests reset and read the view's
  // fields at both moments.
  CommonRoadView& popup() { return *other_.GetCommonRoadView(); }
  void Open(int road, std::optional<int> index = std::nullopt, std::optional<int> item = std::nullopt,
            std::optional<std::string> img = std::nullopt, std::optional<std::string> tips = std::nullopt,
            std::optional<int> color = std::nullopt) {
    // Omitted arguments are passed on as nullopt, which leaves an index or id kept from an earlier
    // opening in force. The frames let the popup draw before a test reads its widgets.
    other_.OpenCommonRoadView(road, index, item, std::move(img), std::move(tips), color);
    RunFrames(3);
  }
  Label* NameLabel() { return dynamic_cast<Label*>(popup().GetWidget("lbl_item_name")); }
  // Tolerates a missing cell, unlike CellItem, which needs one to exist.
  bool CellShown() { return popup().GetCell() && popup().GetCell()->GetView()->isVisible(); }
  int CellItem() { return popup().GetCell()->GetCellItem().item_id; }
  // The shown row render whose name reads `name`.
  BaseRender* RowNamed(const std::string& name) {
    // Compares the text as drawn, not the table's name, so a row whose label was replaced is found
    // under its new text. The result is null when no row reads so.
    for (BaseRender* r : popup().GetList()->GetAllItems()) {
      auto* l = dynamic_cast<Label*>(r->node_t_list.at("lbl_road_name").get());
      if (l && l->getString() == name) return r;
    }
    return nullptr;
  }
  // The name must belong to a listed row, as the lookup's null is not checked here.
  bool GoLinkShown(const std::string& name) { return RowNamed(name)->node_t_list.at("btn_road_go")->isVisible(); }
  // A row's go link, run as a tap on it would.
  void Go(CommonRoadRow row) {
    // The item stands outside the popup's list, so a link can be run with the popup closed or with
    // a row that Roads() does not hold. It lives until the frames have run.
    CommonRoadItem item;
    item.SetData(ViewValue::Object(std::move(row)));
    item.CallBackFunc();
    RunFrames(2);
  }

  OtherCtrl other_;
  MapCtrl map_;
  TaskCtrl task_;
  ChargeFirstCtrl charge_first_;
  ChargeEveryDayCtrl charge_every_day_;
  ShopData shop_;
};

TEST_F(CommonRoad, TheShownItemByIndexProfessionOrGivenId) {
  struct Case {
    int road;
    std::optional<int> index, item;
    std::optional<int> shown;  // nothing: the cell is hidden
  } cases[] = {
      {2, std::nullopt, std::nullopt, 502},  // profession 2
      {2, 3, std::nullopt, 503},
      {2, 3, 900, 900},  // a given id wins
      {3, std::nullopt, std::nullopt, 900},
      {4, std::nullopt, std::nullopt, std::nullopt},  // no config for the road's item
      {2, 7, std::nullopt, std::nullopt},             // an index beyond the list
  };
  for (const Case& c : cases) {
    // Index and id stay from one opening to the next: each case starts without them.
    popup().showItemIndex.reset();
    // Without this the 900 given in the third case would still win in the road 4 case, whose cell
    // must be hidden.
    popup().showItemId.reset();
    Open(c.road, c.index, c.item);
    ASSERT_TRUE(popup().IsOpen());
    EXPECT_EQ(CellShown(), c.shown.has_value()) << c.road;
    // A hidden cell has no expected id to compare, so item and name are checked just for the cases
    // that show one.
    if (c.shown) {
      EXPECT_EQ(CellItem(), *c.shown) << c.road;
      EXPECT_EQ(NameLabel()->getString(), ItemData::Config(*c.shown)->name);
    }
    other_.CloseCommonRoadView();
  }
}

TEST_F(CommonRoad, RowsGoLinksAndAnEmptyRoad) {
  Open(2);
  // Rows without a go link are listed too.
  EXPECT_EQ(popup().GetList()->GetCount(), 4);
  EXPECT_FALSE(GoLinkShown("击杀野外怪物"));
  EXPECT_TRUE(GoLinkShown("找铁匠"));
  EXPECT_FALSE(GoLinkShown("奇遇")) << "a click type outside the fixed set";
  // Once the first-recharge offer is over its row reads as the daily recharge.
  EXPECT_NE(RowNamed("首充礼包"), nullptr);
  // The table row keeps its name; opening again redraws the list, and the label then follows the
  // charge flags.
  charge_first_.GetData().nChargeFlags = 2;
  Open(2);
  EXPECT_NE(RowNamed("每日充值"), nullptr);

  other_.CloseCommonRoadView();
  Open(9);
  EXPECT_TRUE(popup().IsOpen());
  EXPECT_EQ(popup().GetList()->GetCount(), 0);
  EXPECT_EQ(CellItem(), 900);
}

TEST_F(CommonRoad, IndexAndIdStayWhileImageNameAndColourGoOnClose) {
  Open(2, 1, std::nullopt, "res/xui/explore/img_shenwei.png", "神威值", 5);
  EXPECT_EQ(NameLabel()->getString(), "神威值");
  EXPECT_EQ(popup().showImgRes, std::optional<std::string>("res/xui/explore/img_shenwei.png"));
  // A name without a colour does not replace the item's name.
  other_.CloseCommonRoadView();
  // No index is passed, yet the 1 from the first opening holds: the cell shows 501, not the 502 of
  // profession 2.
  Open(2, std::nullopt, std::nullopt, std::nullopt, "神威值");
  EXPECT_EQ(popup().showItemIndex, std::optional<int>(1));
  EXPECT_EQ(CellItem(), 501);
  EXPECT_EQ(NameLabel()->getString(), "战士石");
  other_.CloseCommonRoadView();
  EXPECT_FALSE(popup().showImgRes.has_value());
  EXPECT_FALSE(popup().showTips.has_value());
  EXPECT_FALSE(popup().showColor.has_value());
  EXPECT_EQ(popup().showItemIndex, std::optional<int>(1));
  // The delay counts from the close above; one second more takes the popup past its release.
  Advance(XuiBaseView::kReleaseDelay + 1);
  EXPECT_FALSE(popup().showItemIndex.has_value()) << "the release forgets the index";
}

TEST_F(CommonRoad, NpcLinksTeleportOnlyWithANumberPair) {
  // This local hides the fixture's role() for the rest of the test.
  RecordingWindow role(ViewName::Role);
  role.SetOpen(true);
  // Opened so that the link's closing of the popup can be seen.
  Open(2);
  Go(RoadRow("找铁匠", "ClickNpc", "", "12/3"));
  auto sent = sink().Sent<CSCommonTelePort>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].transmit_type, static_cast<int>(TelePort::enTpToNpcAtSameScene));
  // "12/3" is split at the slash: 12 goes out first, 3 second.
  EXPECT_EQ(sent[0].param_value_1, 12);
  EXPECT_EQ(sent[0].param_value_2, 3);
  EXPECT_FALSE(role.IsOpen());
  EXPECT_FALSE(popup().IsOpen());

  // In turn: no second number, a second part that is no number, no first number, and nothing at
  // all.
  for (const char* bad : {"12", "12/x", "/3", ""}) {
    Go(RoadRow("找铁匠", "ClickNpc", "", bad));
    EXPECT_TRUE(LogHas(std::string("ClickNpc parameter \"") + bad + "\"")) << bad;
  }
  // Still the one request of the good link, so none of the four bad ones sent anything.
  EXPECT_EQ(sink().Sent<CSCommonTelePort>().size(), 1u);
}

TEST_F(CommonRoad, ShopAndFirstRechargeRows) {
  RecordingWindow shop(ViewName::Shop), first(ViewName::ChargeFirst), daily(ViewName::ChargeEveryDay);
  Open(3);
  Go(RoadRow("商城", "OpenView", ViewName::Shop, "3"));
  EXPECT_TRUE(shop.opened_tabs.empty());
  EXPECT_TRUE(popup().IsOpen()) << "a closed god-field shop keeps the popup";
  EXPECT_EQ(TakeHints().back().second, "系统暂未开放");
  // The same row now passes: its parameter "3" becomes the tab, and the popup closes.
  shop_.SetGodFieldOpen(true);
  Go(RoadRow("商城", "OpenView", ViewName::Shop, "3"));
  EXPECT_EQ(shop.opened_tabs, (std::vector<std::optional<int>>{3}));
  EXPECT_FALSE(popup().IsOpen());

  Go(RoadRow("首充礼包", "OpenView", ViewName::ChargeFirst, "1"));
  EXPECT_EQ(first.opened_tabs.size(), 1u);
  // The same row is now led to the daily window with its tab 1 kept, and the first-recharge count
  // stays at 1.
  charge_first_.GetData().nChargeFlags = 2;
  Go(RoadRow("首充礼包", "OpenView", ViewName::ChargeFirst, "1"));
  EXPECT_EQ(first.opened_tabs.size(), 1u);
  EXPECT_EQ(daily.opened_tabs, (std::vector<std::optional<int>>{1}));
}

TEST_F(CommonRoad, BuyFubenTaskAndDailyExperienceLinks) {
  RecordingWindow shop(ViewName::Shop), fuben(ViewName::MaterialFbView), hud(ViewName::MainUi), role(ViewName::Role);
  CommonRoadRow buy = RoadRow("商城购买", "BuyItem", ViewName::Shop, "2");
  buy.buyItemId = 900;
  Go(buy);
  ASSERT_EQ(shop.flushes.size(), 1u);
  // The tab comes from the row's parameter "2", while the item travels in the flushed value.
  EXPECT_EQ(shop.flushes[0].tab, 2);
  EXPECT_EQ(shop.flushes[0].key, "find_item");
  EXPECT_EQ(shop.flushes[0].value["item_id"].AsInt(), 900);
  buy.clickView = ViewName::MaterialFbView;
  Go(buy);
  EXPECT_TRUE(fuben.flushes.empty()) << "a buy row of another window opens nothing";

  CommonRoadRow dungeon = RoadRow("材料副本", "FuBen", ViewName::MaterialFbView, "1");
  // Differs from the parameter "1" so that the check below tells which of the two is sent as
  // change_tab.
  dungeon.changeTab = 2;
  Go(dungeon);
  ASSERT_EQ(fuben.flushes.size(), 1u);
  EXPECT_EQ(fuben.flushes[0].key, "change_tab");
  EXPECT_EQ(fuben.flushes[0].value["change_tab"].AsInt(), 2);
  dungeon.clickView = ViewName::Shop;
  Go(dungeon);
  // The one flush is the earlier purchase; the dungeon row pointed at the shop added none.
  EXPECT_EQ(shop.flushes.size(), 1u);

  // The tracker's row of task 100 is clicked and the role window closes.
  int clicks = 0;
  Button task_row;
  task_row.addClickEventListener([&clicks](Widget*) { ++clicks; });
  hud.SetOpen(true);
  // The tracker row is looked up by list name and task id, so task 100 finds this button and 101
  // finds nothing.
  hud.list_nodes[{"taskList", 100}] = &task_row;
  role.SetOpen(true);
  Go(RoadRow("主线任务", "JumpToTask", "", "100"));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(role.IsOpen());
  // The successful jump closed the window; it is opened again to show that a failed one leaves it
  // alone.
  role.SetOpen(true);
  Go(RoadRow("支线任务", "JumpToTask", "", "101"));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(role.IsOpen()) << "no tracker row: nothing closes";

  // This link needs neither window nor parameter; the call is counted by the task controller.
  Go(RoadRow("每日经验", "EvenyDayExp"));
  EXPECT_EQ(task_.every_day_exp_calls, 1);
}

}  // namespace
