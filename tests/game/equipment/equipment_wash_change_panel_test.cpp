// The wash-change panel hosted in a test window that loads its layout record: the candidate
// grid and its tips, the choice made through the item tip's put-in and take-off actions, the
// heading, the cost line, the transfer request and what clears the choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/server/appraisal_tables.h"
#include "equipment_host.h"
#include "game/common/equip_tip.h"
#include "game/common/xui_base_view.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "protocol/equipment_msg.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/ui_services.h"
#include "support/scoped_table.h"
#include "support/sink_net.h"
#include "panel_host_view.h"

namespace {

// Tests moving wash lines from a source piece to a target piece. The fixture adds its own item
// rows and cost table, builds the model and controller, and hosts the panel of the controller's
// view in a small window of its own. The item tip's opener is replaced by one that records its
// arguments, so a tapped cell adds an entry to tips_ and PressTip runs that tip's first button.
// The choice itself lives in the model, where the first piece set becomes the source and the next
// one the target; the panel is redrawn from it by a flush.
constexpr int kGear = 31001;
constexpr int kShiftItem = 4915;

// Packs one wash line: type in the low 8 bits, sign from bit 8, value from bit 16. Word(5, 0, 300)
// is 300 * 65536 + 5 = 19660805. Type and sign must stay below 256 or they run into the next
// field.
int64_t Word(int type, int sign, int64_t value) { return (value << 16) | (sign << 8) | type; }

AppraisalEquipTable Table() {
  AppraisalEquipTable t;
  t.EquipTypeCfg = {{1, 30070, 0}};
  // One transfer needs 2 of the shift item, the number shown after the slash in the cost line.
  t.AppraisalShiftConsumeCfg = AppraisalCostRow{{{0, kShiftItem, 2, 50}}};
  return t;
}

// What the item tip was opened with.
struct TipOpen {
  int64_t series = 0;
  int from = 0;
  // Kept whole with the item, because the tip's button action takes both back as arguments.
  ViewValue param;
  ViewValue item;
};

class WashChangePanelTest : public EquipmentHost {
 protected:
  WashChangePanelTest() {
    net_.Connect();
    Step(0);
    // Starts from a copy of the installed tables, so the rows already there survive when the copy
    // with two more is put back.
    BagHost::Tables t = BagHost::Current();
    ItemConfigRecord gear = Row(kGear, 1, "装备", 3);
    gear.conds = std::vector<ItemUseCond>{{UseCondition::ucLevel, 80}, {UseCondition::ucMinCircle, 3}};
    t.items[kGear] = gear;
    t.items[kShiftItem] = Row(kShiftItem, ItemType::itFunctionItem, "转移石", 3);
    BagHost::InstallTables(std::move(t));
    model_ = std::make_unique<EquipmentData>();
    ctrl_ = std::make_unique<EquipmentCtrl>();
    // The host draws a panel that belongs to the controller's view, so the controller must be made
    // before it and destroyed after it.
    host_ = std::make_unique<PanelHostView>("WashChangePanelHost", *ctrl_->GetView(), HostedPanel::WashChange());
    // Captures this in a service that outlives the fixture, which is why the destructor takes the
    // opener out again.
    ItemTipService::Instance->SetOpener([this](const ViewValue& item, int from, const ViewValue& param, bool) {
      const auto* r = item.AsObject<ItemRecord>();
      // An item that is not an ItemRecord is logged with series 0, which no piece in these tests
      // uses.
      tips_.push_back({r ? r->series : 0, from, param, item});
    });
  }
  // The opener goes first because it refers to this fixture, then the host before the controller
  // whose view it shows.
  ~WashChangePanelTest() override {
    ItemTipService::Instance->SetOpener(nullptr);
    host_.reset();
    ctrl_.reset();
    model_.reset();
  }

  EquipmentView& view() { return *ctrl_->GetView(); }
  const EquipmentView::WashChangePanel& panel() { return view().wash_change_; }
  void OpenHost() {
    host_->Open();
    ASSERT_TRUE(RunUntil([&] { return host_->IsLoadedIndex(host_->GetShowIndex()); }, 5));
    Step(0);
  }
  // With smith_1 left at 0 the piece has no wash line; index is its position in the bag.
  static ItemRecord Gear(int64_t series, int64_t smith_1 = 0, int index = 0) {
    ItemRecord r = Rec(kGear, 1, 0, series, index);
    r.smith_1 = smith_1;
    return r;
  }
  // Lists the series in cell order and skips empty cells, so it checks both the choice of pieces
  // and their sequence.
  std::vector<int64_t> Candidates() {
    std::vector<int64_t> out;
    for (int k = 0; k < panel().WashChangeBagList->GetCellCount(); ++k) {
      const ItemRecord* r = panel().WashChangeBagList->GetCell(k)->GetData().AsObject<ItemRecord>();
      if (r) out.push_back(r->series);
    }
    return out;
  }
  // Cells are looked up by series because the grid is refilled after a choice and a piece may
  // move. Gives -1 when the piece is not listed.
  int CellOf(int64_t series) {
    for (int k = 0; k < panel().WashChangeBagList->GetCellCount(); ++k) {
      const ItemRecord* r = panel().WashChangeBagList->GetCell(k)->GetData().AsObject<ItemRecord>();
      if (r && r->series == series) return k;
    }
    return -1;
  }
  // Hides the Tap overloads of the base class inside this fixture. The step afterwards lets the
  // press be handled before the tip is checked.
  void Tap(BaseRender* cell) {
    ASSERT_NE(cell, nullptr);
    TapNode(cell->GetView());
    Step(0);
  }
  // Runs the first button of the last tip, as the player's press would, then the host's flush.
  void PressTip() {
    ASSERT_FALSE(tips_.empty());
    const TipOpen& t = tips_.back();
    const auto& buttons = ItemTipService::Instance->GetFromButtons(t.from);
    ASSERT_FALSE(buttons.empty());
    // The action gets the same item and parameters the tip was opened with, so opType travels from
    // the tapped cell to the take-off.
    buttons.front().action(t.item, t.param);
    // The panel is shown in the test's own window, not in the equipment window, so that host has
    // to be flushed for the new choice to be drawn.
    host_->Flush(0, "all");
    Step(0);
  }
  std::string Heading() {
    // A missing label gives a text that fails the comparison instead of dereferencing null.
    auto* label = dynamic_cast<Label*>(view().WashChangeWidget("equip_wash_change_name"));
    return label ? label->getString() : "<none>";
  }
  static int64_t Series(const std::optional<ItemRecord>& r) { return r ? r->series : 0; }

  // Members are built in this order before the constructor's body runs and destroyed in reverse,
  // so the cost table is in place for the whole life of the model and controller.
  ScopedTable<decltype(AppraisalEquipCfg), AppraisalEquipTable> table_{AppraisalEquipCfg, Table()};
  SinkNet net_;
  std::unique_ptr<EquipmentData> model_;
  std::unique_ptr<EquipmentCtrl> ctrl_;
  std::unique_ptr<PanelHostView> host_;
  std::vector<TipOpen> tips_;
};

TEST_F(WashChangePanelTest, SetUpListsPiecesWithLinesCellsAsManyAsTheBagAndNoGold) {
  // Piece 7 is worn with a line, 8 is worn without one; in the bag, 20 has none and 21 has one.
  // That leaves 7 and 21 as possible sources.
  equip().SetDataList({{0, Gear(7, Word(5, 0, 300))}, {1, Gear(8)}});
  items().SetDataList({Gear(20, 0, 0), Gear(21, Word(5, 0, 100), 1)});
  model_->SetWashChangeEquip(Gear(99, Word(5, 0, 1)));  // an old choice: the set-up clears it
  OpenHost();
  for (const char* node : {"layout_wash_change", "btn_wash_change_equip", "btn_shuoming_click", "btn_wash_change_cost",
                           "img_wash_change_cost", "equip_wash_change_name", "rich_wash_change_cost",
                           "rich_wash_change_costYb", "scroll_wash_change"})
    EXPECT_NE(view().WashChangeWidget(node), nullptr) << node;
  for (const char* ph : {"ph_wash_change_bag_list", "ph_wash_change_old", "ph_wash_change_new", "ph_wash_change_pre"})
    EXPECT_TRUE(panel().ph.count(ph)) << ph;
  EXPECT_FALSE(model_->GetWashChangeEquip().has_value());
  EXPECT_EQ(panel().useWashChangeCost, 0);
  EXPECT_FALSE(view().WashChangeWidget("img_wash_change_cost")->isVisible());
  ASSERT_NE(panel().WashChangeBagList, nullptr);
  // The grid has far more cells than the two candidates, since its size comes from the bag and not
  // from the list.
  EXPECT_EQ(panel().WashChangeBagList->GetCellCount(), 40);
  EXPECT_EQ(Candidates(), (std::vector<int64_t>{7, 21})) << "worn first, then the bag; only pieces with a line";
  EXPECT_EQ(CellOf(7), 0) << "position 0 in the first cell";
  EXPECT_EQ(Heading(), Language::Instance->Text("Equipment", "WashChangeBagName1"));
  // The two candidates fill cells 0 and 1, so cell 5 is empty, as is the source cell before any
  // choice.
  Tap(panel().WashChangeBagList->GetCell(5));
  Tap(panel().wash_change_old_equip.get());
  EXPECT_TRUE(tips_.empty()) << "empty cells open nothing";

  // The description fills its scroll view from the top.
  auto* scroll = dynamic_cast<ScrollView*>(view().WashChangeWidget("scroll_wash_change"));
  ASSERT_NE(scroll, nullptr);
  ASSERT_NE(panel().desc_list_txt.get(), nullptr);
  // The inner area must be at least 10 higher than the visible one, whatever the length of the
  // text.
  EXPECT_GE(scroll->getInnerContainerSize().height, scroll->getContentSize().height + 10);

  // The click switches the gold option from 0 to 1 and shows its mark; the release below must put
  // it back to 0 for the next opening.
  view().OnClickWashChangeCostYB();
  EXPECT_EQ(panel().useWashChangeCost, 1);
  EXPECT_TRUE(view().WashChangeWidget("img_wash_change_cost")->isVisible());
  host_->Close();
  host_->Release();
  EXPECT_EQ(panel().useWashChangeCost, 0);
  EXPECT_EQ(panel().WashChangeBagList, nullptr);
  EXPECT_EQ(panel().wash_change_old_equip, nullptr);
}

TEST_F(WashChangePanelTest, MoreCandidatesThanBagCellsAreCut) {
  // Two bag cells for three candidates: 20 and 21 are listed and 22 is dropped, the grid does not
  // grow.
  role().SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 2);
  items().SetDataList({Gear(20, Word(5, 0, 1), 0), Gear(21, Word(5, 0, 2), 1), Gear(22, Word(5, 0, 3), 2)});
  OpenHost();
  EXPECT_EQ(panel().WashChangeBagList->GetCellCount(), 2);
  EXPECT_EQ(Candidates(), (std::vector<int64_t>{20, 21}));
}

TEST_F(WashChangePanelTest, CostLineIsRedOnlyWhileTheBagHoldsFewerThanNeeded) {
  OpenHost();
  auto cost = [&] {
    auto* rich = dynamic_cast<RichText*>(view().WashChangeWidget("rich_wash_change_cost"));
    std::string out;
    if (rich)
      for (const RichElement& e : rich->getElements()) out += e.text;
    // The colour is read from the last element, the one that has to change with the count. A
    // missing or empty text gives the default colour, so back() is not called on an empty list.
    return std::make_pair(out, rich && !rich->getElements().empty() ? rich->getElements().back().color : Color3B{});
  };
  const Color3B red{0xff, 0x28, 0x28}, green{0x1c, 0xf2, 0x1c};
  struct Case {
    int64_t held;
    Color3B colour;
  } cases[] = {{0, red}, {1, red}, {2, green}, {10, green}};
  // The boundary lies at the needed 2: holding 1 is red, holding exactly 2 is already green.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    // Holding nothing is an empty bag, not a record with count 0.
    items().SetDataList(c.held ? std::vector<ItemRecord>{Rec(kShiftItem, c.held, 0, 90, 0)} : std::vector<ItemRecord>{});
    // Called directly, so the line is redrawn at once and no frame has to run before it is read.
    view().FlushWashChangeView();
    const auto [text, colour] = cost();
    EXPECT_NE(text.find(std::to_string(c.held) + "/2"), std::string::npos) << text;
    EXPECT_EQ(colour, c.colour);
  }
}

// Plays one transfer from start to finish: source, target with preview, request, then both
// take-offs. Later steps build on the choice made by the earlier ones.
TEST_F(WashChangePanelTest, PutInAndTakeOffChooseThroughTheItemTipAndTheTransferSendsBothSeries) {
  equip().SetDataList({{0, Gear(7, Word(5, 0, 300))}});
  items().SetDataList({Gear(20, 0, 0), Gear(21, Word(5, 0, 100), 1)});
  OpenHost();
  // The source.
  Tap(panel().WashChangeBagList->GetCell(CellOf(7)));
  ASSERT_EQ(tips_.size(), 1u);
  EXPECT_EQ(tips_.back().from, EquipTip::FROM_WASH_CHANGE_PUTIN);
  EXPECT_EQ(tips_.back().series, 7);
  PressTip();
  EXPECT_EQ(Series(model_->GetWashChangeEquip()), 7);
  EXPECT_EQ(Heading(), Language::Instance->Text("Equipment", "WashChangeBagName2")) << "before any target";
  // Choosing the source turns the grid into a list of targets. Piece 20 now appears although it
  // has no line, and the source itself is gone.
  EXPECT_EQ(Candidates(), (std::vector<int64_t>{20, 21})) << "the targets of the source";
  net_.sink().ClearSent();
  view().ClickWashChange();
  EXPECT_EQ(net_.sink().SentCount(CSEquipAppraisalAttrShift::kMsgType), 0u) << "a source alone";

  // The target, with its preview.
  Tap(panel().WashChangeBagList->GetCell(CellOf(20)));
  PressTip();
  EXPECT_EQ(Series(model_->GetNeedWashChangeEquip()), 20);
  ASSERT_TRUE(model_->GetPreViewEquip().has_value());
  // The preview is the target with the source's line: it carries series 20 but the value 300 of
  // piece 7.
  EXPECT_EQ(model_->GetPreViewEquip()->smith_1, Word(5, 0, 300));

  // The chosen cells open the take-off tip with their opType.
  struct Cell {
    const char* what;
    BaseCell* cell;
    int64_t op_type;
    int64_t series;
  } cells[] = {{"source", panel().wash_change_old_equip.get(), 1, 7},
               {"target", panel().wash_change_new_equip.get(), 2, 20},
               {"preview", panel().wash_change_pre_equip.get(), 2, 20}};
  for (const Cell& c : cells) {
    SCOPED_TRACE(c.what);
    // Emptied for each cell, so that a size of 1 proves this tap opened exactly one tip.
    tips_.clear();
    Tap(c.cell);
    ASSERT_EQ(tips_.size(), 1u);
    EXPECT_EQ(tips_.back().from, EquipTip::FROM_WASH_CHANGE_WEAR_OFF);
    EXPECT_EQ(tips_.back().param["opType"].AsInt(), c.op_type);
    EXPECT_EQ(tips_.back().series, c.series);
  }

  // The option starts at 0, so one click makes the request below carry is_use_gold 1.
  view().OnClickWashChangeCostYB();
  net_.sink().ClearSent();
  view().ClickWashChange();
  const auto sent = net_.sink().SentLast<CSEquipAppraisalAttrShift>();
  ASSERT_TRUE(sent.has_value());
  EXPECT_EQ(sent->target_series, 20);
  EXPECT_EQ(sent->original_series, 7);
  EXPECT_EQ(sent->is_use_gold, 1);

  // Taking off the preview drops the target and the preview; the source's cell drops everything.
  tips_.clear();
  // Sends opType 2, which leaves the source alone; the source's cell below sends opType 1 and ends
  // the whole choice.
  Tap(panel().wash_change_pre_equip.get());
  PressTip();
  EXPECT_EQ(Series(model_->GetWashChangeEquip()), 7);
  EXPECT_FALSE(model_->GetNeedWashChangeEquip().has_value());
  EXPECT_FALSE(model_->GetPreViewEquip().has_value());
  EXPECT_FALSE(panel().wash_change_new_equip->HasData());
  Tap(panel().wash_change_old_equip.get());
  PressTip();
  EXPECT_FALSE(model_->GetWashChangeEquip().has_value());
  EXPECT_EQ(Heading(), Language::Instance->Text("Equipment", "WashChangeBagName1"));
}

// Covers two ways a choice ends without a take-off: the server reports the transfer, or a chosen
// piece is no longer held when the button is pressed.
TEST_F(WashChangePanelTest, AShiftResultAndAPieceThatLeftClearTheChoice) {
  equip().SetDataList({{0, Gear(7, Word(5, 0, 300))}});
  items().SetDataList({Gear(20, 0, 0)});
  OpenHost();
  std::vector<FlushEntry> log;
  // Records flushes sent to the equipment view's name. It is declared after log, so it is
  // destroyed before the vector it writes to.
  RecordingView rec(ViewName::Equipment, log);
  model_->SetWashChangeEquip(Gear(7, Word(5, 0, 300)));
  // The same setter as for the source: with a source already chosen, the second piece becomes the
  // target.
  model_->SetWashChangeEquip(Gear(20, 0, 0));
  const SCEquipAppraisalShiftInfo done;
  // A default-built message is enough: its arrival clears both pieces and requests a full flush of
  // the wash-change tab.
  ctrl_->OnEquipAppraisalShiftInfo(done);
  EXPECT_FALSE(model_->GetWashChangeEquip().has_value());
  EXPECT_FALSE(model_->GetNeedWashChangeEquip().has_value());
  EXPECT_NE(std::find(log.begin(), log.end(), FlushEntry{ViewName::Equipment, TabIndex::equipment_wash_change, "all"}),
            log.end());

  model_->SetWashChangeEquip(Gear(7, Word(5, 0, 300)));
  model_->SetWashChangeEquip(Gear(20, 0, 0));
  // Piece 7 is still worn, so only the target is missing. The click must notice this, send nothing
  // and drop the source as well.
  items().SetDataList({});  // the target has left the bag
  net_.sink().ClearSent();
  view().ClickWashChange();
  EXPECT_EQ(net_.sink().SentCount(CSEquipAppraisalAttrShift::kMsgType), 0u);
  EXPECT_FALSE(model_->GetWashChangeEquip().has_value());
}

}  // namespace
