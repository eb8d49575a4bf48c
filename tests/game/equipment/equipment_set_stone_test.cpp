// The set-stone share of the gem model and the set-stone panel hosted in a test window: the slot
// choice against the fly-heaven slots' activity, the three stone cells, the picture, the bag
// stones' and inlaid stones' tips, the upgrade request, the attributes and the slot's red dot.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/text/text_tables.h"
#include "equipment_host.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/stone_render.h"
#include "game/fei_sheng/fei_sheng_data.h"
#include "game/wraithstone/wraithstone_ctrl.h"
#include "game/wraithstone/wraithstone_data.h"
#include "panel_host_view.h"
#include "protocol/equipment_msg.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "support/sink_net.h"
#include "support/sent_fields.h"

namespace {

// Feeds the bag, the inlaid stones and the active slots into the models, opens the set-stone panel
// on them and reads back what it draws, opens and sends. A tip lands in tips_ and a request in
// net_, so a tip's button can be run with the recorded values and its message compared. The state
// goes in before OpenPanel. Three slot numberings meet here: the equip index from kFirst on, the
// message location one lower, and the activity offset from 0. Stone positions count from 0 in
// messages but from 1 in the model's map and the panel's cells.
constexpr int kHpStone = 4701, kHpStone2 = 4702, kAtkStone = 4711, kDefStone = 4721, kStrayStone = 4731;
constexpr int kFlyHelmet = 2440;
constexpr int kFirst = EquipIndex::FeiShengEquipPosBegin;

// The stones differ in id, attribute type and value. The tests expect attribute 5 at position 0,
// 11 at position 1, 23 at position 2 and 9 at none.
ItemConfigRecord SetStone(int id, int attr, int value) {
  ItemConfigRecord r = Row(id, ItemType::itFairyStone, "仙石", 3);
  r.staitcAttrs = {{attr, value}};
  return r;
}

// Takes an equip index and stores one less, the same location the requests carry. The stones keep
// their positions counted from 0.
MsgSetStoneSlot SlotOf(int slot, std::vector<MsgSetStone> stones) { return {slot - 1, std::move(stones)}; }

// One recorded call of the tip opener. The from value finds the tip's buttons, and item and param
// are what a button's action is given; the opener's last flag is not kept.
struct SetStoneTipOpen {
  int from = 0;
  ViewValue item;
  ViewValue param;
};

// The constructor builds the models and controllers on extended tables, and the destructor takes
// them down by hand, before the members and the base class go.
class SetStoneTest : public EquipmentHost {
 protected:
  SetStoneTest() {
    net_.Connect();
    Step(0);
    // Starts from the tables in use and adds rows, so what the host installed stays available.
    BagHost::Tables t = BagHost::Current();
    t.items[kHpStone] = SetStone(kHpStone, 5, 100);
    t.items[kHpStone2] = SetStone(kHpStone2, 5, 200);
    t.items[kAtkStone] = SetStone(kAtkStone, 11, 50);
    t.items[kDefStone] = SetStone(kDefStone, 23, 30);
    t.items[kStrayStone] = SetStone(kStrayStone, 9, 1);  // of no set-stone kind
    t.items[kFlyHelmet] = Row(kFlyHelmet, ItemType::itFlyHeavenHelmet, "飞升头盔", 4);
    BagHost::InstallTables(std::move(t));
    model_ = std::make_unique<EquipmentData>();
    ctrl_ = std::make_unique<EquipmentCtrl>();
    gems_ = std::make_unique<WraithstoneCtrl>();
    // Recording the opens lets a test count them and later replay item and param to a button.
    ItemTipService::Instance->SetOpener(
        [this](const ViewValue& item, int from, const ViewValue& param, bool) { tips_.push_back({from, item, param}); });
  }
  ~SetStoneTest() override {
    // The opener holds this fixture's address and writes to tips_, so it is dropped before
    // anything else is torn down.
    ItemTipService::Instance->SetOpener(nullptr);
    // The host window was built on the view reached through ctrl_, so it has to go before the
    // controller.
    host_.reset();
    gems_.reset();
    ctrl_.reset();
    model_.reset();
  }

  WraithstoneData& gems() { return *WraithstoneData::Instance; }
  EquipmentView& view() { return *ctrl_->GetView(); }
  const EquipmentView::SetStonePanel& panel() { return view().GetSetStonePanel(); }
  // Returns once the shown index has loaded, with one more step before the widgets are read.
  void OpenPanel() {
    host_ = std::make_unique<PanelHostView>("SetStonePanelHost", view(), HostedPanel::SetStone());
    host_->Open();
    ASSERT_TRUE(RunUntil([&] { return host_->IsLoadedIndex(host_->GetShowIndex()); }, 5));
    Step(0);
  }
  // Goes straight to the model's setter and not through the controller, so a test sees what the
  // model makes of the list.
  void Stones(std::vector<MsgSetStoneSlot> list) {
    SCGetSetStoneList msg;
    msg.set_stone_list = std::move(list);
    gems().SetSetStoneList(msg);
  }
  std::string Picture() {
    auto* img = dynamic_cast<ImageView*>(panel().m_oSelectCell.get());
    return img ? img->getTexturePath() : "<none>";
  }
  // k counts from 1 to 3, and an empty cell gives 0.
  int CellItem(int k) { return panel().m_tStoneList.at(k)->GetCellItem().item_id; }
  // Returns the whole field set of the last request of the type, so a comparison checks the names
  // and the number of fields as well as the values.
  template <class CS>
  nlohmann::json Last() const {
    return SentLastFields<CS>(net_.sink());
  }

  SinkNet net_;
  // A plain member, so it exists before the constructor body makes the models and outlives them in
  // the destructor.
  FeiShengData fly_;
  std::unique_ptr<EquipmentData> model_;
  std::unique_ptr<EquipmentCtrl> ctrl_;
  std::unique_ptr<WraithstoneCtrl> gems_;
  std::unique_ptr<PanelHostView> host_;
  std::vector<SetStoneTipOpen> tips_;
};

TEST_F(SetStoneTest, TheModelSharePlacesStonesByKindAndDropsEntriesOutsideTheThreeSlots) {
  struct Case {
    int item_id;
    int pos;
  } cases[] = {{kHpStone, 0}, {kAtkStone, 1}, {kDefStone, 2}, {kStrayStone, -1}, {kFlyHelmet, -1}, {99999, -1}};
  for (const Case& c : cases) EXPECT_EQ(WraithstoneData::GetSetStonePos(c.item_id), c.pos) << c.item_id;

  items().SetDataList({Rec(kAtkStone, 1, 0, 801, 0), Rec(kFlyHelmet, 1, 0, 802, 1), Rec(kHpStone, 2, 0, 803, 2)});
  std::vector<int> bag;
  for (const ItemRecord& r : WraithstoneData::GetSetStoneList()) bag.push_back(r.item_id);
  // Sorted because the order of the bag list is not part of the check; the helmet must be missing
  // from it.
  std::sort(bag.begin(), bag.end());
  EXPECT_EQ(bag, (std::vector<int>{kHpStone, kAtkStone}));

  // Position 1 ends up under key 2. Positions 3 and -1 lie outside 0 to 2 and are dropped, which
  // leaves one entry of three.
  Stones({SlotOf(kFirst, {{kAtkStone, 1}, {kDefStone, 3}, {kHpStone, -1}}), SlotOf(kFirst + 1, {{kHpStone, 0}})});
  const auto first = gems().GetSetStone(kFirst);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first.at(2).item_id, kAtkStone);
  EXPECT_EQ(gems().GetSetStone(kFirst + 1).at(1).item_id, kHpStone);
  // A slot the message did not name reads as empty.
  EXPECT_TRUE(gems().GetSetStone(kFirst + 5).empty());

  // The selected slot's stones by stone slot, summed by attribute, as display rows.
  Stones({SlotOf(kFirst, {{kAtkStone, 1}, {kHpStone, 0}, {kHpStone2, 2}})});
  // Three stones make two rows: 100 + 200 = 300 from positions 0 and 2, and 50 from position 1.
  // The 300 row comes first although the message names the attack stone first.
  const auto rows = gems().GetSetStoneCreatePropertyLsit();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].value_str, "300");
  EXPECT_EQ(rows[1].value_str, "50");
  EXPECT_TRUE(WraithstoneData::GetSetStoneShopList().empty());
}

TEST_F(SetStoneTest, TheSlotsRedDotNeedsAnActiveSlotAnEmptyStoneSlotAndAFittingBagStone) {
  items().SetDataList({Rec(kAtkStone, 1, 0, 801, 0)});
  Stones({SlotOf(kFirst, {{kHpStone, 0}})});
  struct Case {
    const char* what;
    std::set<int> active;
    std::vector<MsgSetStone> inlaid;
    int dot;
  } cases[] = {
      {"inactive", {}, {{kHpStone, 0}}, 0},
      {"active, the attack slot empty", {0}, {{kHpStone, 0}}, 1},
      {"active, the attack slot taken", {0}, {{kAtkStone, 1}}, 0},
  };
  // The bag holds one attack stone, which fits position 1. With a health stone at 0 that position
  // is free, so the dot is 1. With an attack stone at 1, positions 0 and 2 are free but the bag
  // has nothing for them, so it is 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fly_.SetFeiShengEquipPosActive(c.active);
    Stones({SlotOf(kFirst, c.inlaid)});
    EXPECT_EQ(model_->GetSetStoneRemindByEquipIndex(kFirst), c.dot);
  }

  // The slot renders draw it: the active slot with its dot, an inactive one with its lock only.
  fly_.SetFeiShengEquipPosActive({0});
  // The last case left the attack position taken, so the state that raises the dot is set again
  // before the panel opens.
  Stones({SlotOf(kFirst, {{kHpStone, 0}})});
  OpenPanel();
  const SetStoneRender& active = *panel().tEquip_cells_list.at(kFirst);
  const SetStoneRender& inactive = *panel().tEquip_cells_list.at(kFirst + 1);
  EXPECT_TRUE(active.remind()->isVisible());
  EXPECT_FALSE(active.lock()->isVisible());
  EXPECT_FALSE(inactive.remind()->isVisible());
  EXPECT_TRUE(inactive.lock()->isVisible());
}

TEST_F(SetStoneTest, AnInactiveSlotFloatsItsTextAndKeepsTheSelectionAndTheDrawing) {
  fly_.SetFeiShengEquipPosActive({0});
  Stones({SlotOf(kFirst, {{kAtkStone, 1}})});
  OpenPanel();
  // No slot was chosen by hand; kFirst is the selection the panel starts with.
  EXPECT_EQ(gems().GetSetStoneSeclectIndex(), kFirst);
  // One inlaid stone in the cell of its entry, the two others empty.
  EXPECT_EQ(CellItem(1), 0);
  // Message position 1 is cell 2.
  EXPECT_EQ(CellItem(2), kAtkStone);
  EXPECT_EQ(CellItem(3), 0);
  EXPECT_EQ(Picture(), ResPath::GetFCommon("equip_cell_" + std::to_string(kFirst - 27)));

  // The history keeps growing, so the check is on one more entry than before the click.
  const size_t floated = SystemHint::Instance->GetHistory().size();
  view().OnClickSetStoneCellCallBack(panel().tEquip_cells_list.at(kFirst + 2).get());
  ASSERT_EQ(SystemHint::Instance->GetHistory().size(), floated + 1);
  EXPECT_EQ(SystemHint::Instance->GetHistory().back().second, Language::Instance->Text("Equipment", "SetStoneNoTips"));
  EXPECT_EQ(gems().GetSetStoneSeclectIndex(), kFirst);
  EXPECT_EQ(CellItem(2), kAtkStone);
  EXPECT_TRUE(panel().tEquip_cells_list.at(kFirst)->IsSelect());
  EXPECT_FALSE(panel().tEquip_cells_list.at(kFirst + 2)->IsSelect());
  EXPECT_TRUE(panel().tEquip_cells_list.at(kFirst + 2)->lock()->isVisible());

  // An active slot becomes the selection; while the selected slot is inactive its picture is the lock.
  fly_.SetFeiShengEquipPosActive({0, 2});
  // Offset 2 is active now, so the same click that was refused above goes through. The new slot
  // has no stones, and cell 2 becomes empty.
  view().OnClickSetStoneCellCallBack(panel().tEquip_cells_list.at(kFirst + 2).get());
  EXPECT_EQ(gems().GetSetStoneSeclectIndex(), kFirst + 2);
  EXPECT_EQ(CellItem(2), 0);
  // The selection stays on kFirst + 2 while its offset leaves the active set; the flush then
  // redraws it with the lock.
  fly_.SetFeiShengEquipPosActive({0});
  view().FlushSetStone();
  EXPECT_EQ(Picture(), ResPath::GetFCommon("equip_lock_1"));
}

TEST_F(SetStoneTest, TipsAndUpgradeCarryTheLocationAndTheStoneSlot) {
  fly_.SetFeiShengEquipPosActive({0});
  items().SetDataList({Rec(kDefStone, 1, 0, 801, 0)});
  Stones({SlotOf(kFirst, {{kAtkStone, 1}})});
  OpenPanel();

  view().OnClickSetStone(nullptr, 1);
  ASSERT_EQ(tips_.size(), 1u);
  EXPECT_EQ(tips_[0].from, EquipTip::FROME_BAG_SET_STONE);
  EXPECT_EQ(tips_[0].param["location"].AsInt(), kFirst - 1);
  // The trench is the defence stone's own position, 2, counted from 0.
  EXPECT_EQ(tips_[0].param["trench"].AsInt(), 2);
  EXPECT_EQ(tips_[0].param["llid"].AsInt(), 801);
  // Runs the tip's first button with exactly what the panel handed to the opener, so the request
  // below depends on the panel's values.
  ItemTipService::Instance->GetFromButtons(tips_[0].from).front().action(tips_[0].item, tips_[0].param);
  EXPECT_EQ(Last<CSSetWraithstonPickReq>(),
            (nlohmann::json{{"owner_type", 0}, {"location", kFirst - 1}, {"trench", 2}, {"llid", 801}}));

  view().OnClickSetStoneSlot(panel().m_tStoneList.at(2).get());
  ASSERT_EQ(tips_.size(), 2u);
  EXPECT_EQ(tips_[1].from, EquipTip::FROME_EQUIP_SET_STONE);
  // The cell is number 2 and its trench 1: cells count from 1, trenches from 0.
  EXPECT_EQ(tips_[1].param["trench"].AsInt(), 1);
  ItemTipService::Instance->GetFromButtons(tips_[1].from).front().action(tips_[1].item, tips_[1].param);
  EXPECT_EQ(Last<CSSetWraithstonTakeReq>(), (nlohmann::json{{"owner_type", 0}, {"location", kFirst - 1}, {"trench", 1}}));
  // An empty stone slot opens nothing.
  view().OnClickSetStoneSlot(panel().m_tStoneList.at(1).get());
  EXPECT_EQ(tips_.size(), 2u);

  // The upgrade handler's number goes out unchanged as the trench, 2 for 2, unlike the cell click
  // above.
  view().OnClickSetStoneUpgrade(2);
  EXPECT_EQ(Last<CSSetWraithstonUpgrade>(), (nlohmann::json{{"location", kFirst - 1}, {"trench", 2}}));
}

}  // namespace
