// The stone lists of the workshop model over a small stone table of our own, and the stone panel
// hosted in a test window: the equipment tabs and choice, the holes, the stone strip and the item
// tip's inlay and take-off requests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/server/stone_tables.h"
#include "equipment_host.h"
#include "game/common/equip_tip.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/stone_render.h"
#include "game/wraithstone/wraithstone_ctrl.h"
#include "panel_host_view.h"
#include "platform/scene/label.h"
#include "protocol/equipment_msg.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/ui_services.h"
#include "support/scoped_table.h"
#include "support/sink_net.h"
#include "support/sent_fields.h"

namespace {

// Kind 1: 9001 .. 9045 (three profession blocks); kind 2: 9101 .. 9115; kinds 3 to 5 one each.
constexpr int kKind1 = 9000, kKind2 = 9100;
constexpr int kKind3Stone = 9201;
constexpr int kGearProf2 = 31101, kGearAny = 31102, kGearLow = 31103;

EquipInlayTable StoneTable() {
  EquipInlayTable t(5);
  for (int i = 1; i <= 45; ++i) t[0].push_back(kKind1 + i);
  for (int i = 1; i <= 15; ++i) t[1].push_back(kKind2 + i);
  t[2] = {kKind3Stone};
  t[3] = {9301};
  t[4] = {9401};
  return t;
}

ItemConfigRecord Gear(int id, int level, std::optional<int> job) {
  ItemConfigRecord r = Row(id, ItemType::itBaseEquip, "灵石装备", 3);
  r.conds = std::vector<ItemUseCond>{{UseCondition::ucLevel, level}};
  if (job) r.conds->push_back({UseCondition::ucJob, *job});
  return r;
}

// What the item tip was opened with.
struct TipOpen {
  int from = 0;
  ViewValue item;
  ViewValue param;
};

class StoneTest : public EquipmentHost {
 protected:
  StoneTest() {
    net_.Connect();
    Step(0);
    BagHost::Tables t = BagHost::Current();
    for (const auto& kind : StoneTable())
      for (int id : kind) t.items[id] = Row(id, ItemType::itFunctionItem, "灵石", 2);
    t.items[kGearProf2] = Gear(kGearProf2, 70, 2);
    t.items[kGearAny] = Gear(kGearAny, 60, std::nullopt);
    t.items[kGearLow] = Gear(kGearLow, 59, std::nullopt);
    BagHost::InstallTables(std::move(t));
    model_ = std::make_unique<EquipmentData>();
    ItemTipService::Instance->SetOpener(
        [this](const ViewValue& item, int from, const ViewValue& param, bool) { tips_.push_back({from, item, param}); });
  }
  ~StoneTest() override {
    ItemTipService::Instance->SetOpener(nullptr);
    host_.reset();
    gems_.reset();
    ctrl_.reset();
    model_.reset();
  }

  static ItemRecord Piece(int item_id, int64_t series, int index = 0) { return Rec(item_id, 1, 0, series, index); }
  // The bag: one record per id, series 801 on.
  void Bag(const std::vector<int>& ids) {
    std::vector<ItemRecord> list;
    int k = 0;
    for (int id : ids) list.push_back(Piece(id, 801 + k, k)), ++k;
    items().SetDataList(list);
  }
  static std::vector<int> Ids(const std::vector<EquipmentData::StoneEntry>& list) {
    std::vector<int> out;
    for (const auto& e : list) out.push_back(e ? e->item_id : 0);
    return out;
  }

  // The panel in its host, after the host's set-up duties.
  void OpenPanel() {
    ctrl_ = std::make_unique<EquipmentCtrl>();
    gems_ = std::make_unique<WraithstoneCtrl>();
    model_->InitStoneEquipList();
    host_ = std::make_unique<PanelHostView>("StonePanelHost", view(), HostedPanel::Stone());
    host_->Open();
    ASSERT_TRUE(RunUntil([&] { return host_->IsLoadedIndex(host_->GetShowIndex()); }, 5));
    Step(0);
  }
  EquipmentView& view() { return *ctrl_->GetView(); }
  const EquipmentView::StonePanel& panel() { return view().GetStonePanel(); }
  std::vector<int> Strip() {
    std::vector<int> out;
    for (const ViewValue& v : panel().stone_list->GetDataList()) {
      const auto* r = v.AsObject<ItemRecord>();
      out.push_back(r ? r->item_id : 0);
    }
    return out;
  }
  std::vector<int> Holes() {
    std::vector<int> out;
    for (const auto& [hole, cell] : panel().stone_cell_list) out.push_back(cell->GetCellItem().item_id);
    return out;
  }
  // Runs the tip's buttons offered for its parameter, as the tip window lists them.
  std::vector<const ItemTipService::TipButton*> Offered(const TipOpen& t) {
    std::vector<const ItemTipService::TipButton*> out;
    for (const auto& b : ItemTipService::Instance->GetFromButtons(t.from))
      if (b.OfferedFor(t.param)) out.push_back(&b);
    return out;
  }
  template <class CS>
  nlohmann::json Last() const {
    return SentLastFields<CS>(net_.sink());
  }

  ScopedTable<decltype(EquipInlayCfg), EquipInlayTable> table_{EquipInlayCfg, StoneTable()};
  SinkNet net_;
  std::unique_ptr<EquipmentData> model_;
  std::unique_ptr<EquipmentCtrl> ctrl_;
  std::unique_ptr<WraithstoneCtrl> gems_;
  std::unique_ptr<PanelHostView> host_;
  std::vector<TipOpen> tips_;
};

// ---------------------------------------------------------------------------------- the model

TEST_F(StoneTest, KindsIndexesGradesAndHoleValues) {
  struct Case {
    int item_id;
    std::pair<int, int> slot;
    int grade;
  } cases[] = {
      {kKind1 + 30, {1, 30}, 15}, {kKind1 + 16, {1, 16}, 1}, {kKind1 + 15, {1, 15}, 15},
      {kKind2 + 3, {2, 3}, 3},    {kKind3Stone, {3, 1}, 1},  {4444, {-1, -1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item_id);
    EXPECT_EQ(EquipmentData::GetStoneSlot(c.item_id), c.slot);
    EXPECT_EQ(EquipmentData::IsStone(c.item_id), c.slot.first > 0);
    EXPECT_EQ(EquipmentData::GetStoneGrade(c.slot.second), c.grade);
  }
  EXPECT_EQ(EquipmentData::GetStoneSlotitem(1, 46), std::nullopt);
  EXPECT_EQ(EquipmentData::GetStoneSlotitem(6, 1), std::nullopt);

  // Bits 0 .. 6 name the index; the higher bits are not read; 0 or an index the kind lacks is empty.
  ItemRecord gear = Piece(kGearAny, 1);
  gear.slot_1 = 133;
  gear.slot_2 = 2;
  gear.slot_3 = 5;  // kind 3 has one stone
  EXPECT_EQ(EquipmentData::GetHoleStone(gear, 1), kKind1 + 5);
  EXPECT_EQ(EquipmentData::GetHoleStone(gear, 2), kKind2 + 2);
  EXPECT_EQ(EquipmentData::GetHoleStone(gear, 3), std::nullopt);
  EXPECT_EQ(EquipmentData::GetHoleStone(gear, 4), std::nullopt);
}

TEST_F(StoneTest, StoneEquipmentNeedsBaseEquipmentOfLevelSixty) {
  EXPECT_TRUE(EquipmentData::IsStoneEquipment(kGearAny));
  EXPECT_FALSE(EquipmentData::IsStoneEquipment(kGearLow));
  EXPECT_FALSE(EquipmentData::IsStoneEquipment(kKind1 + 1));
  EXPECT_EQ(EquipmentData::GetItemNeedProf(kGearProf2), 2);
  EXPECT_EQ(EquipmentData::GetItemNeedProf(kGearAny), 0);
  // Profession 2 owns kind-1 indexes 16 .. 30 and every stone of the other kinds.
  EXPECT_FALSE(EquipmentData::GetIsProfStone(2, kKind1 + 15));
  EXPECT_TRUE(EquipmentData::GetIsProfStone(2, kKind1 + 16));
  EXPECT_TRUE(EquipmentData::GetIsProfStone(2, kKind1 + 30));
  EXPECT_FALSE(EquipmentData::GetIsProfStone(2, kKind1 + 31));
  EXPECT_TRUE(EquipmentData::GetIsProfStone(2, kKind2 + 1));
  EXPECT_FALSE(EquipmentData::GetIsProfStone(2, 4444));
}

TEST_F(StoneTest, ListsArePaddedSortedAndFilteredByTheEquipmentsProfession) {
  // An empty bag: eight empty stone cells and six empty rows each.
  model_->InitStoneEquipList();
  EXPECT_EQ(Ids(model_->GetBagStoneList()), std::vector<int>(8, 0));
  EXPECT_EQ(Ids(model_->GetStoneBagEquip()), std::vector<int>(6, 0));
  EXPECT_EQ(Ids(model_->GetStoneRoleEquip()), std::vector<int>(6, 0));

  // Three stones: the higher grade first, the lower kind for equal grades, then five empty cells.
  Bag({kKind2 + 1, kKind1 + 15, kKind2 + 15});
  model_->InitStoneEquipList();
  EXPECT_EQ(Ids(model_->GetBagStoneList()), (std::vector<int>{kKind1 + 15, kKind2 + 15, kKind2 + 1, 0, 0, 0, 0, 0}));

  // Stone equipment of the bag and the worn list; level 59 is none.
  Bag({kKind1 + 1, kKind1 + 16, kKind1 + 30, kKind1 + 31, kKind2 + 1, kGearAny, kGearLow});
  equip().SetDataList({{0, Piece(kGearProf2, 70)}, {1, Piece(kGearLow, 71)}});
  model_->InitStoneEquipList();
  EXPECT_EQ(Ids(model_->GetStoneBagEquip()), (std::vector<int>{kGearAny, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Ids(model_->GetStoneRoleEquip()), (std::vector<int>{kGearProf2, 0, 0, 0, 0, 0}));
  const std::vector<int> all = {kKind1 + 30, kKind1 + 1, kKind1 + 16, kKind1 + 31, kKind2 + 1, 0, 0, 0};
  EXPECT_EQ(Ids(model_->GetBagStoneList()), all);
  EXPECT_EQ(Ids(model_->GetBagStoneList(kGearAny)), all);
  EXPECT_EQ(Ids(model_->GetBagStoneList(99999)), all);  // no config
  EXPECT_EQ(Ids(model_->GetBagStoneList(kGearProf2)),
            (std::vector<int>{kKind1 + 30, kKind1 + 16, kKind2 + 1, 0, 0, 0, 0, 0}));
}

// ---------------------------------------------------------------------------------- the panel

TEST_F(StoneTest, TheTabsChooseTheirFirstEntryAndAPlaceholderChoosesNothing) {
  Bag({kKind1 + 5, kKind1 + 20, kKind2 + 2, kGearLow});
  ItemRecord worn = Piece(kGearProf2, 70);
  worn.slot_1 = 20;   // kind 1, index 20
  worn.slot_2 = 130;  // kind 2, index 2 (the high bit unread)
  equip().SetDataList({{0, worn}});
  OpenPanel();

  // Tab 1 (worn) chooses its first entry: its holes with a bind mark, the strip for profession 2.
  ASSERT_TRUE(panel().cur_stone_equip);
  EXPECT_EQ(panel().cur_stone_equip->series, 70);
  EXPECT_EQ(panel().cur_bs_cell->GetCellItem().item_id, kGearProf2);
  EXPECT_EQ(Holes(), (std::vector<int>{kKind1 + 20, kKind2 + 2, 0, 0, 0}));
  EXPECT_EQ(panel().stone_cell_list.at(1)->GetCellItem().is_bind, 1);
  EXPECT_EQ(Strip(), (std::vector<int>{kKind1 + 20, kKind2 + 2, 0, 0, 0, 0, 0, 0}));
  // Its row: the equipment, the holes without a bind mark and the name; a padded row holds nothing.
  auto* row = dynamic_cast<BsEquipRander*>(panel().bs_equip_list->GetItemAt(1));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->equip_cell()->GetCellItem().item_id, kGearProf2);
  EXPECT_EQ(row->hole_cell(1)->GetCellItem().item_id, kKind1 + 20);
  EXPECT_EQ(row->hole_cell(1)->GetCellItem().is_bind, 0);
  EXPECT_EQ(row->hole_cell(3)->GetCellItem().item_id, 0);
  ASSERT_NE(dynamic_cast<Label*>(row->name_label()), nullptr);
  EXPECT_EQ(dynamic_cast<Label*>(row->name_label())->getString(), "灵石装备");
  if (auto* padded = dynamic_cast<BsEquipRander*>(panel().bs_equip_list->GetItemAt(2))) {
    EXPECT_FALSE(padded->HasData());
    EXPECT_EQ(padded->equip_cell()->GetCellItem().item_id, 0);
    EXPECT_EQ(dynamic_cast<Label*>(padded->name_label())->getString(), "");
  }

  // Tab 2 (bag) has no stone equipment: its first entry is a placeholder, so nothing is chosen,
  // the holes are empty and the strip holds every stone.
  view().StoneEquipChangeIndex(2);
  EXPECT_EQ(panel().stone_eq_index, 2);
  EXPECT_EQ(panel().cur_stone_index, 1);
  EXPECT_FALSE(panel().cur_stone_equip);
  EXPECT_EQ(panel().cur_bs_cell->GetCellItem().item_id, 0);
  EXPECT_EQ(Holes(), std::vector<int>(5, 0));
  EXPECT_EQ(Strip(), (std::vector<int>{kKind1 + 5, kKind1 + 20, kKind2 + 2, 0, 0, 0, 0, 0}));
  EXPECT_EQ(panel().bs_equip_list->GetCount(), 6);
}

TEST_F(StoneTest, StoneAndHoleTipsCarryTheRequestsParametersAndSendThem) {
  Bag({kKind1 + 20, kKind2 + 2});
  ItemRecord worn = Piece(kGearProf2, 70);
  worn.slot_2 = 2;
  equip().SetDataList({{0, worn}});
  OpenPanel();

  struct Case {
    const char* what;
    std::function<void()> touch;
    int from;
    int hole;
  } cases[] = {
      {"a stone of kind 2", [&] { view().SelectStoneItemCallBack(nullptr, 2); }, EquipTip::FROME_BAG_STONE, 2},
      {"the stone in hole 2", [&] { view().SelectEquipStoneCallBack(panel().stone_cell_list.at(2).get()); },
       EquipTip::FROME_EQUIP_STONE, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tips_.clear();
    c.touch();
    ASSERT_EQ(tips_.size(), 1u);
    EXPECT_EQ(tips_[0].from, c.from);
    EXPECT_EQ(tips_[0].param["inlay_hole_index"].AsInt(), c.hole);
    EXPECT_EQ(tips_[0].param["equip_pos"].AsInt(), 0);
    EXPECT_EQ(tips_[0].param["equip_series"].AsInt(), 70);
  }
  // An empty hole and an empty stone cell open nothing.
  tips_.clear();
  view().SelectEquipStoneCallBack(panel().stone_cell_list.at(1).get());
  view().SelectStoneItemCallBack(nullptr, 3);
  EXPECT_TRUE(tips_.empty());

  // The tip offers the stone panel's one action (not the gem tab's) and sends it.
  view().SelectStoneItemCallBack(nullptr, 2);
  auto inlay = Offered(tips_.back());
  ASSERT_EQ(inlay.size(), 1u);
  inlay[0]->action(tips_.back().item, tips_.back().param);
  EXPECT_EQ(Last<CSEquipInlayGemReq>(),
            (nlohmann::json{{"inlay_hole_index", 2}, {"equip_pos", 0}, {"equip_series", 70}, {"gem_series", 802}}));
  view().SelectEquipStoneCallBack(panel().stone_cell_list.at(2).get());
  auto take_off = Offered(tips_.back());
  ASSERT_EQ(take_off.size(), 1u);
  take_off[0]->action(tips_.back().item, tips_.back().param);
  EXPECT_EQ(Last<CSEquipUnloadGemReq>(), (nlohmann::json{{"inlay_hole_index", 2}, {"equip_pos", 0}, {"equip_series", 70}}));

  // Without a chosen equipment the tip offers nothing.
  view().StoneEquipChangeIndex(2);
  view().SelectStoneItemCallBack(nullptr, 1);
  EXPECT_EQ(tips_.back().param["equip_series"].AsInt(), 0);
  EXPECT_TRUE(Offered(tips_.back()).empty());

  // The gem tab's parameters still get the gem actions.
  TipOpen gem{EquipTip::FROME_EQUIP_STONE, ViewValue(), ViewValue::Map({{"location", ViewValue(int64_t{0})},
                                                                      {"trench", ViewValue(int64_t{1})}})};
  EXPECT_EQ(Offered(gem).size(), 2u);
}

TEST_F(StoneTest, TheRulesButtonAndTheRelease) {
  OpenPanel();
  view().OnClickBsTipHandler();
  EXPECT_FALSE(DescTipService::Instance->GetContent().empty());
  EXPECT_FALSE(DescTipService::Instance->GetTitle().empty());
  host_.reset();
  EXPECT_FALSE(panel().stone_list);
  EXPECT_FALSE(panel().bs_equip_list);
  EXPECT_TRUE(panel().stone_cell_list.empty());
}

}  // namespace
