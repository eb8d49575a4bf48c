// The workshop's soul and rebuild tabs on the headless stage: the real controller makes the
// window, the shipped layouts build it, small tables of our own give the souls and the rebuild
// levels, the model is fed through the controller's handlers and setters, requests go to a
// message sink.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "equipment_host.h"
#include "game/common/alert.h"
#include "game/common/equip_tip.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/soul_render.h"
#include "game/other/other_ctrl.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/equipment_msg.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "soul_rebuild_tables.h"
#include "support/sink_net.h"

namespace {

// Plays both tabs from data in to request out. Bag fills the bag model, SoulState and Ticks hand a
// message to the controller as if the server had sent it, and the open tab draws the result. Taps
// and direct handler calls then end in a request kept by net_ or in a hint read by LastHint. A bag
// change alone does not refresh the whole tab, so the tests follow it with a state message, a
// click or a flush. SoulTab and RebuildTab add readers for their own tab's widgets.
std::string Plain(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

// Shared by both tabs: it holds the real controllers and the model, and the sink that stands where
// the server would be, so nothing answers a request unless a test does.
class SoulRebuildTabs : public EquipmentHost {
 protected:
  SoulRebuildTabs() {
    InstallSoulRebuildTables();
    net_.Connect();
    Step(0);
    // The host's message service goes first, and the SysMsgCtrl made next stands in its place.
    DropSysMsgService();
    sys_msg_ = std::make_unique<SysMsgCtrl>();
    other_ = std::make_unique<OtherCtrl>();
    model_ = std::make_unique<EquipmentData>();
    ctrl_ = std::make_unique<EquipmentCtrl>();
    role().SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 10);
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 150);
  }
  ~SoulRebuildTabs() override {
    // Taken down in the reverse order of construction, with the configurations last because the
    // objects above read them.
    ctrl_.reset();
    model_.reset();
    other_.reset();
    sys_msg_.reset();
    EquipmentSoulConfig.reset();
    EquipFoundryConfig.reset();
  }

  EquipmentView& view() { return *ctrl_->GetView(); }
  // Opens the window at a tab and waits until that tab's widgets are loaded; the extra step comes
  // before a test reads them.
  void OpenAt(int tab_index) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, tab_index));
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(view().GetShowIndex()); }, 5));
    Step(0);
  }
  // Bag records of the ids, series 101 onward.
  void Bag(const std::vector<int>& ids) {
    std::vector<ItemRecord> list;
    int64_t series = 100;
    for (int id : ids) list.push_back(Rec(id, 1, 0, ++series));
    items().SetDataList(list);
  }
  // Entry 0 is position 1, the weapon. A list may be shorter than the eleven positions, so
  // {kWeaponSoul1} gives just the weapon a soul, while eleven zeros mean nothing worn.
  void SoulState(std::vector<int32_t> list) {
    SCEquipSoulItemData msg;
    msg.soul_list = std::move(list);
    ctrl_->OnEquipSoulItemData(msg);
    Step(0);
  }
  // One 0 or 1 for each command row. The tests fill the bag first, because the rows count the
  // pieces found there.
  void Ticks(std::vector<int32_t> list) {
    SCEquipRebuildInfo msg;
    msg.status_list = std::move(list);
    ctrl_->OnEquipRebuildInfo(msg);
    Step(0);
  }
  // Gives the newest hint, or an empty string when none has been shown yet.
  std::string LastHint() {
    if (!SystemHint::Instance || SystemHint::Instance->GetHistory().empty()) return "";
    return SystemHint::Instance->GetHistory().back().second;
  }

  SinkNet net_;
  std::unique_ptr<SysMsgCtrl> sys_msg_;
  std::unique_ptr<OtherCtrl> other_;
  std::unique_ptr<EquipmentData> model_;
  std::unique_ptr<EquipmentCtrl> ctrl_;
};

// ---------------------------------------------------------------------------------- soul tab

class SoulTab : public SoulRebuildTabs {
 protected:
  EquipmentView::SoulTab& tab() { return view().soul_; }
  Node* W(const std::string& name) { return view().GetWidget("layout_ly007." + name); }
  // Empty cells have item id 0 and are skipped, so the result is the filled cells in grid order.
  std::vector<int> GridIds() {
    std::vector<int> out;
    for (int k = 0; k < tab().scroll_bag_soul->GetCellCount(); ++k)
      if (auto* cell = dynamic_cast<BaseCell*>(tab().scroll_bag_soul->GetCell(k)); cell && cell->GetCellItem().item_id > 0)
        out.push_back(cell->GetCellItem().item_id);
    return out;
  }
  // Taps the cell of the worn soul; what happens depends on whether the selected position holds
  // one.
  void TapWornCell() {
    TapNode(tab().soul_cell_list->GetView());
    Step(0);
  }
};

TEST_F(SoulTab, OpeningSelectsTheWeaponListsItsSoulsAndAsksForTheState) {
  Bag({kWeaponSoul1, kDressSoul, kWeaponSoul2});
  OpenAt(TabIndex::equipment_soul);
  EXPECT_EQ(net_.sink().Sent<CSSetSoulInfoReq>().size(), 1u);
  // The selection counts from 1 and the operation index from 0, so the weapon is 1 and 0, and
  // position 7 below becomes 6. Requests use the one from 0 as location.
  EXPECT_EQ(tab().equip_soul_select_index, 1);
  EXPECT_EQ(tab().equip_soul_operation_index, 0);
  EXPECT_EQ(model_->GetSoulSelectIndex(), 1);
  EXPECT_EQ(GridIds(), (std::vector<int>{kWeaponSoul2, kWeaponSoul1}));
  // Ninety cells on five pages of eighteen; the page dots turn them.
  EXPECT_EQ(tab().scroll_bag_soul->GetCellCount(), 90);
  EXPECT_EQ(tab().scroll_bag_soul->GetPageCount(), 5);
  view().BagSoulRadioHandler(4);
  EXPECT_EQ(tab().scroll_bag_soul->GetCurPageIndex(), 4);
  // Eleven position cells, the decoration's never shown, also after a redraw.
  ASSERT_EQ(tab().equip_soul_cell_list.size(), 11u);
  SoulState(std::vector<int32_t>(11, 0));
  EXPECT_FALSE(tab().equip_soul_cell_list.at(5)->GetView()->isVisible());
  EXPECT_TRUE(tab().equip_soul_cell_list.at(1)->IsSelect());
  // Position 7 lists the bracelet's souls.
  Bag({kBraceletSoul, kWeaponSoul1});
  view().OnClickSoulCellBtn(tab().equip_soul_cell_list.at(7).get());
  EXPECT_EQ(tab().equip_soul_operation_index, 6);
  EXPECT_EQ(GridIds(), (std::vector<int>{kBraceletSoul}));
  EXPECT_FALSE(tab().equip_soul_cell_list.at(1)->IsSelect());
}

TEST_F(SoulTab, TheEmptyWornCellPutsOnTheBestSoulAndAWornOneSendsNothing) {
  // The better soul comes second and gets series 102, so the request below shows that the tab
  // picked by rank and not by bag order.
  Bag({kWeaponSoul1, kWeaponSoul2});
  OpenAt(TabIndex::equipment_soul);
  SoulState(std::vector<int32_t>(11, 0));
  EXPECT_TRUE(tab().soul_cell_list->add_mark()->isVisible());
  TapWornCell();
  ASSERT_TRUE(net_.sink().SentLast<CSSetSoulPickReq>());
  EXPECT_EQ(net_.sink().SentLast<CSSetSoulPickReq>()->location, 0);
  EXPECT_EQ(net_.sink().SentLast<CSSetSoulPickReq>()->llid, 102) << "3838's series";

  // Worn: the tab sends nothing, the cell's tip names the slot for the take-off.
  SoulState({kWeaponSoul1});
  EXPECT_FALSE(tab().soul_cell_list->add_mark()->isVisible());
  // Drops the earlier pick, so an empty list after the tap means that this tap sent none.
  net_.sink().ClearSent();
  TapWornCell();
  EXPECT_TRUE(net_.sink().Sent<CSSetSoulPickReq>().empty());
  ItemTipService& tips = *ItemTipService::Instance;
  EXPECT_EQ(tips.GetLastFrom(), EquipTip::FROME_EQUIP_SOUL);
  // Runs the tip's button with the location the cell would give; 0 is the weapon.
  tips.GetFromButtons(EquipTip::FROME_EQUIP_SOUL).at(0).action(tips.GetLastItem(), ViewValue::Map({{"location", 0}}));
  ASSERT_TRUE(net_.sink().SentLast<CSSetSoulTakeReq>());
  EXPECT_EQ(net_.sink().SentLast<CSSetSoulTakeReq>()->location, 0);

  // No soul fits the helmet: the hint floats and nothing goes.
  view().OnClickSoulCellBtn(tab().equip_soul_cell_list.at(3).get());
  net_.sink().ClearSent();
  TapWornCell();
  EXPECT_TRUE(net_.sink().Sent<CSSetSoulPickReq>().empty());
  EXPECT_EQ(LastHint(), "没有可附魂的魂器，可通过合成获得");
}

TEST_F(SoulTab, ABagSoulsTipCarriesItsLocationAndSeriesAndItsButtonPutsItOn) {
  Bag({kWeaponSoul1, kWeaponSoul2});
  OpenAt(TabIndex::equipment_soul);
  ItemTipService& tips = *ItemTipService::Instance;
  for (int kind : {CLICK_TYPE::SINGLE, CLICK_TYPE::DOUBLE}) {
    // The grid is sorted best first, so cell 1 holds kWeaponSoul1, the piece with series 101 that
    // the button puts on below.
    view().OnSelectSoulBag(tab().scroll_bag_soul->GetCell(1), kind);
    EXPECT_EQ(tips.GetLastFrom(), EquipTip::FROME_BAG_SOUL);
    EXPECT_EQ(tips.GetLastIsDoubleClick(), kind == CLICK_TYPE::DOUBLE);
  }
  // An empty cell opens nothing.
  const int opened = tips.GetOpenCount();
  // Two souls fill cells 0 and 1, so cell 5 is empty.
  view().OnSelectSoulBag(tab().scroll_bag_soul->GetCell(5), CLICK_TYPE::SINGLE);
  EXPECT_EQ(tips.GetOpenCount(), opened);
  net_.sink().ClearSent();
  tips.GetFromButtons(EquipTip::FROME_BAG_SOUL).at(0).action(tips.GetLastItem(), ViewValue::Map({{"location", 0}, {"llid", 101}}));
  ASSERT_TRUE(net_.sink().SentLast<CSSetSoulPickReq>());
  EXPECT_EQ(net_.sink().SentLast<CSSetSoulPickReq>()->llid, 101);
}

TEST_F(SoulTab, ABagChangeRedrawsTheGridOnlyAndTheTabDotFollowsTheCounter) {
  Bag({kWeaponSoul1});
  OpenAt(TabIndex::equipment_soul);
  SoulState({kWeaponSoul1});
  // Kept to show later that the bag flush was not delivered as a full refresh of the tab.
  const int deliveries = view().GetTabDelivery(TabIndex::equipment_soul)->count;
  // The bag's one soul equals the worn one, so there is nothing better to point at.
  EXPECT_FALSE(tab().equip_soul_cell_list.at(1)->remind_dot()->isVisible());
  // A better soul arrives: the grid shows it with its arrow; the position dots wait for "all".
  Bag({kWeaponSoul1, kWeaponSoul2});
  view().Flush(TabIndex::equipment_soul, "soul_bag_change");
  Step(0);
  EXPECT_EQ(GridIds(), (std::vector<int>{kWeaponSoul2, kWeaponSoul1}));
  auto* best = dynamic_cast<SoulBagCell*>(tab().scroll_bag_soul->GetCell(0));
  ASSERT_NE(best, nullptr);
  EXPECT_TRUE(best->up_arrow()->isVisible());
  // Cell 1 holds the same soul as the worn one and gets no arrow.
  EXPECT_FALSE(dynamic_cast<SoulBagCell*>(tab().scroll_bag_soul->GetCell(1))->up_arrow()->isVisible());
  EXPECT_EQ(view().GetTabDelivery(TabIndex::equipment_soul)->count, deliveries);
  EXPECT_FALSE(tab().equip_soul_cell_list.at(1)->remind_dot()->isVisible());
  // The next state redraws the dots; the tab's dot follows the count.
  SoulState({kWeaponSoul1});
  // The bag's kWeaponSoul2 beats the worn kWeaponSoul1, so the dot and the count of 1 appear. Once
  // kWeaponSoul2 is worn, the count falls to 0.
  EXPECT_TRUE(tab().equip_soul_cell_list.at(1)->remind_dot()->isVisible());
  EXPECT_EQ(view().GetRemindTemp().at(TabIndex::equipment_soul), 1);
  SoulState({kWeaponSoul2});
  EXPECT_EQ(view().GetRemindTemp().at(TabIndex::equipment_soul), 0);
}

// ---------------------------------------------------------------------------------- rebuild tab

class RebuildTab : public SoulRebuildTabs {
 protected:
  EquipmentView::RebuildTab& tab() { return view().rebuild_; }
  Node* W(const std::string& name) { return view().GetWidget("layout_rebuild." + name); }
  // Sets both role attributes and lets time pass, because the bar moves to its new value in steps
  // and would be read too early otherwise.
  void LevelChips(int level, int64_t chips) {
    role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_LEVEL, level);
    role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_CHIP, chips);
    Advance(1);
  }
  std::vector<CSEquipRebuildReq> Sent() { return net_.sink().Sent<CSEquipRebuildReq>(); }
  // Counts the ambient sprites among the page's direct children, and gives 0 while the page is not
  // built.
  int Ambients() {
    int n = 0;
    if (Node* page = view().GetWidget("layout_rebuild"))
      for (const auto& c : page->getChildren())
        if (auto* s = dynamic_cast<AnimateSprite*>(c.get()); s && s->GetSheet() == "res/effect_ui/58.png") ++n;
    return n;
  }
};

TEST_F(RebuildTab, TheBarTheTextAndTheRowsFollowTheLevelAndChips) {
  LevelChips(0, 4);
  OpenAt(TabIndex::equipment_rebuild);
  Advance(1);
  // Level 1 needs 10 chips, so 4 of them fill 40 percent of the bar.
  EXPECT_EQ(Plain(W("txt_percent")), "4/10");
  EXPECT_FLOAT_EQ(tab().progress->GetCurPercent(), 40);
  EXPECT_EQ(tab().level_num->GetText(), "0");
  ASSERT_EQ(tab().attr_list->GetCount(), 2);
  // List items count from 1, so this is the health row, whose next value is 100.
  auto* first = tab().attr_list->GetItemAt(1);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->node_t_list.at("img_arrow_up")->isVisible());
  EXPECT_EQ(Plain(first->node_t_list.at("rich_next_attr").get()), "100");
  // Too few chips for the level-up.
  TapNode(W("btn_upgrade"));
  EXPECT_EQ(LastHint(), "碎片不足，无法升级");
  EXPECT_TRUE(Sent().empty());
  // Enough: the level-up goes.
  LevelChips(0, 10);
  TapNode(W("btn_upgrade"));
  ASSERT_EQ(Sent().size(), 1u);
  // Request type 1 is the level-up, 2 a tick and 3 the decomposition.
  EXPECT_EQ(Sent()[0].nType, 1);
  EXPECT_EQ(Sent()[0].nParam, 0);
  // The top: full bar, the top text, no arrows, the top notice.
  LevelChips(3, 0);
  EXPECT_FLOAT_EQ(tab().progress->GetCurPercent(), 100);
  EXPECT_EQ(Plain(W("txt_percent")), "已满级");
  EXPECT_FALSE(tab().attr_list->GetItemAt(1)->node_t_list.at("img_arrow_up")->isVisible());
  TapNode(W("btn_upgrade"));
  EXPECT_EQ(LastHint(), "重铸已达到最高等级");
  // The count stays at the one request from before, so the tap at the top level sent nothing.
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(RebuildTab, CircleEightAndTenRowsWithPiecesAskFirst) {
  struct Case {
    const char* what;
    std::vector<int> bag;
    std::vector<int32_t> ticks;
    bool asks;
    int sent_count;  // of the request sent at once (0: none)
  } cases[] = {
      {"circle 8 with a piece", {kCircle8, kCircle9}, {0, 0, 0, 1, 1, 0}, true, 0},
      {"circle 10 with a piece", {kCircle10}, {0, 0, 0, 0, 0, 1}, true, 0},
      {"circle 8 without pieces", {kCircle9}, {0, 0, 0, 1, 1, 0}, false, 1},
      {"circle 9 never asks", {kCircle9, kCircle9}, {0, 0, 0, 0, 1, 0}, false, 2},
  };
  OpenAt(TabIndex::equipment_rebuild);
  // The question depends on pieces and not on ticks alone. In the third case the circle 8 row is
  // ticked but empty, so the one circle 9 piece goes at once; in the first a single circle 8 piece
  // is enough to ask.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bag(c.bag);
    Ticks(c.ticks);
    net_.sink().ClearSent();
    // Closes the dialog of the case before, so that IsOpen below tells about this tap. The pointer
    // is empty until a case has asked.
    if (tab().confirm) tab().confirm->Close();
    Step(0);
    TapNode(W("btn_decompose"));
    Step(0);
    EXPECT_EQ(tab().confirm && tab().confirm->IsOpen(), c.asks);
    if (c.asks) {
      // While the question is open nothing may be sent.
      EXPECT_TRUE(Sent().empty());
      EXPECT_EQ(tab().confirm->GetLableString(), "分解的装备中包含八转或十转装备，确定分解吗？");
    } else {
      ASSERT_EQ(Sent().size(), 1u);
      EXPECT_EQ(Sent()[0].nType, 3);
      // The parameter repeats the number of series in the data.
      EXPECT_EQ(Sent()[0].nParam, c.sent_count);
      EXPECT_EQ(Sent()[0].nData.size(), static_cast<size_t>(c.sent_count));
    }
  }
  // Nothing ticked holds a piece: the notice, nothing sent.
  Bag({});
  // Every row is ticked but the bag is empty, so there is nothing to send.
  Ticks({1, 1, 1, 1, 1, 1});
  net_.sink().ClearSent();
  TapNode(W("btn_decompose"));
  EXPECT_EQ(LastHint(), "没有可分解的装备");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RebuildTab, ThreeHundredPiecesGoInRequestsOfTheRecycleCap) {
  // Gives the bag more grids than the 300 pieces used below.
  role().SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 400);
  OpenAt(TabIndex::equipment_rebuild);
  Bag(std::vector<int>(300, kCircle9));
  Ticks({0, 0, 0, 0, 1, 0});
  ASSERT_EQ(model_->GetRebuildCmdList()[4].total_num, 300);
  net_.sink().ClearSent();
  TapNode(W("btn_decompose"));
  const std::vector<CSEquipRebuildReq> sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  std::vector<int> counts;
  std::vector<int64_t> all;
  for (const CSEquipRebuildReq& r : sent) {
    EXPECT_EQ(r.nType, 3);
    EXPECT_EQ(r.nParam, static_cast<int>(r.nData.size()));
    counts.push_back(r.nParam);
    all.insert(all.end(), r.nData.begin(), r.nData.end());
  }
  // 300 splits into 127 + 127 + 46, so the last request carries the rest.
  EXPECT_EQ(counts, (std::vector<int>{127, 127, 46}));
  // The requests joined together must equal the row's series in the same order, with none lost or
  // sent twice.
  EXPECT_EQ(all, model_->GetRebuildCmdList()[4].seriesData);
}

TEST_F(RebuildTab, ATickFlipsItsRowAtOnceAndSendsItsPosition) {
  OpenAt(TabIndex::equipment_rebuild);
  Bag({kCircle9});
  Ticks({0, 0, 0, 0, 0, 0});
  ASSERT_EQ(tab().cmd_list->GetCount(), 6);
  // The circle-8 row holds no piece; its tick still goes.
  BaseRender* row = tab().cmd_list->GetItemAt(4);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Plain(row->node_t_list.at("rich_desc").get()), "八转装备（0件）");
  net_.sink().ClearSent();
  TapNode(row->node_t_list.at("btn_checkbox").get());
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].nType, 2);
  EXPECT_EQ(Sent()[0].nParam, 4);
  // The sink gives no answer, so the mark and the model's flag can only come from the tap itself.
  EXPECT_TRUE(row->node_t_list.at("img_is_check")->isVisible());
  EXPECT_TRUE(model_->GetRebuildCmdList()[3].is_select);
  // The circle-9 row's tick counts in the next preview.
  TapNode(tab().cmd_list->GetItemAt(5)->node_t_list.at("btn_checkbox").get());
  // Circle 8 is ticked too but has no piece, so the sum is the one circle 9 piece at 1600.
  EXPECT_EQ(model_->GetRebuildDecomposeChipNum(), 1600);
  // The model already has the new sum; the flush brings it into the text.
  view().Flush(TabIndex::equipment_rebuild, "all");
  Step(0);
  EXPECT_EQ(Plain(W("rich_upgrade_cost")), "分解可获得碎片：1600");
}

TEST_F(RebuildTab, TheBallTailFollowsTheBarAndTheAmbientEffectIsMadeOnce) {
  OpenAt(TabIndex::equipment_rebuild);
  Node* tail = tab().clip_effect.get();
  ASSERT_NE(tail, nullptr);
  struct Case {
    float current, target;
    float x;
    bool shown;
  } cases[] = {{0, 40, -220, true}, {50, 60, 0, true}, {100, 99, 220, true}, {0, 0, -220, false}, {100, 100, 220, false}};
  // The place follows the current percent alone, from -220 at 0 through 0 at 50 to 220 at 100. The
  // tail shows while current and target differ, in either direction, as with 100 and 99, and hides
  // once they are equal.
  for (const Case& c : cases) {
    view().OnRebuildBarStep(c.current, c.target);
    EXPECT_FLOAT_EQ(tail->getPosition().x, c.x) << c.current;
    EXPECT_EQ(tail->isVisible(), c.shown) << c.current << " " << c.target;
  }
  EXPECT_EQ(Ambients(), 1);
  // Closing and opening again must reuse the effect; a second sprite on the page would make the
  // count 2.
  view().Close();
  Step(0);
  OpenAt(TabIndex::equipment_rebuild);
  EXPECT_EQ(Ambients(), 1);
}

}  // namespace
