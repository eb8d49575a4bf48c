// The workshop's gem tab on the headless stage (gem_host.h): the real workshop window built from
// the shipped layout, the gem controller and model fed with messages, a bag of our own and the
// item tip's opener recorded.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../equipment/recording_view.h"
#include "game/common/alert.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/wraithstone_render.h"
#include "game/equipment/wraithstone_tab.h"
#include "gem_host.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/wraithstone_msg.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/cell_item_read.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/ui_services.h"

namespace {

using namespace gem_host;

constexpr int kGemTab = TabIndex::equipment_wraithstone;

std::string Plain(const Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<const RichText*>(node))
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

std::string Lang(const char* key) { return Language::Instance->Text("WraithStone", key); }

struct TipCall {
  int item_id = 0;
  int from = 0;
  ViewValue param;
  bool double_click = false;
};

class GemTab : public GemHost {
 protected:
  GemTab() {
    role().SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 10);
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 150);
    gems_ = std::make_unique<WraithstoneCtrl>();
    ItemTipService::Instance->SetOpener([this](const ViewValue& item, int from, const ViewValue& param, bool dbl) {
      tips_.push_back({ReadCellItem(item).item_id, from, param, dbl});
    });
  }

  EquipmentView& view() { return *ctrl_->GetView(); }
  WraithStoneTab& tab() { return *view().GetStoneTab(); }
  Node* W(const std::string& name) { return view().GetWidget("layout_wraithstone." + name); }
  void Open() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, kGemTab));
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(kGemTab); }, 5));
    Step(0);
    ASSERT_NE(view().GetStoneTab(), nullptr);
  }
  // A bag change reaches its listeners on the next frame, a window's flush on the one after.
  void Settle() {
    for (int i = 0; i < 3; ++i) Step(0);
  }
  WraithStoneRender& Position(int p) { return *tab().equip_cell_list.at(p); }
  WraithStoneTab::Hole& Hole(int k) { return tab().wraithstone_cell_list.at(k); }
  std::vector<int> BagGrid() {
    std::vector<int> out;
    for (int k = 0; k < tab().scroll_bag->GetCellCount(); ++k) {
      const BaseRender* cell = tab().scroll_bag->GetCell(k);
      if (cell && cell->HasData()) out.push_back(ReadCellItem(cell->GetData()).item_id);
    }
    return out;
  }
  int64_t SeriesOf(int item_id) {
    const ItemRecord* r = items().GetOneItem(item_id);
    return r ? r->series : 0;
  }
  std::vector<CSSetWraithstonPickReq> Picks() const { return net_.sink().Sent<CSSetWraithstonPickReq>(); }

  std::vector<TipCall> tips_;
};

// ---------------------------------------------------------------------------------- positions

TEST_F(GemTab, PositionsShowTheirPictureLockAndDotAndAClosedOneCanBeSelected) {
  // Position 2 opens from tower floor 10: its better bag gem lights no dot. Position 3 holds a
  // top gem in the one hole the bag has gems for.
  Bag({{kDef2, 1}});
  List({{0, Pos(0, {kDef1, 0, 0, 0, 0, 0, 0, 0})},
        {1, Pos(1, {kDef1, 0, 0, 0, 0, 0, 0, 0})},
        {2, Pos(2, {kDefTop, 0, 0, 0, 0, 0, 0, 0})}});
  Open();
  EXPECT_EQ(tab().equip_cell_list.size(), 11u);
  EXPECT_FALSE(Position(STONE_EQUIP_INDEX::Decoration).GetView()->isVisible());
  struct Case {
    int position;
    bool lock, dot, selected;
  } cases[] = {{1, false, true, true}, {2, true, false, false}, {3, false, false, false}};
  for (const Case& c : cases) {
    WraithStoneRender& r = Position(c.position);
    EXPECT_EQ(r.picture()->getTexturePath(), ResPath::GetFCommon("equip_cell_" + std::to_string(c.position - 1)));
    EXPECT_EQ(r.lock()->isVisible(), c.lock) << c.position;
    EXPECT_EQ(r.remind()->isVisible(), c.dot) << c.position;
    EXPECT_EQ(r.IsSelect(), c.selected) << c.position;
  }

  TapNode(Position(2).GetView());
  Step(0);
  EXPECT_EQ(tab().equip_select_index, 2);
  EXPECT_EQ(tab().equip_operation_index, 1);
  EXPECT_TRUE(Position(2).IsSelect());
  EXPECT_FALSE(Position(1).IsSelect());
  EXPECT_EQ(Hole(1).cell->GetCellItem().item_id, kDef1);
  EXPECT_EQ(Hole(3).cell->GetTipParam()["location"].AsInt(), 1);
  EXPECT_EQ(Hole(3).cell->GetTipParam()["trench"].AsInt(), 2);

  // A hole's gem opens its tip with the hole's request parameters.
  TapNode(Hole(1).cell->GetView());
  ASSERT_EQ(tips_.size(), 1u);
  EXPECT_EQ(tips_[0].item_id, kDef1);
  EXPECT_EQ(tips_[0].from, EquipTip::FROME_EQUIP_STONE);
  EXPECT_EQ(tips_[0].param["trench"].AsInt(), 0);
  TapNode(Hole(2).cell->GetView());
  EXPECT_EQ(tips_.size(), 1u) << "an empty hole opens no tip";

  // The floor passed: the position opens, its dot follows its reminder.
  tower_.SetMaxTowerFloor(10);
  ctrl_->OnFlushStone();
  Step(0);
  EXPECT_FALSE(Position(2).lock()->isVisible());
  EXPECT_TRUE(Position(2).remind()->isVisible());
}

// ---------------------------------------------------------------------------------- holes

TEST_F(GemTab, HolesShowTheirGemsNamesAttributesAndLocks) {
  Wear(kPlainWorn);  // gems without conditions are active, kDef3 (level 60 or circle 2) grey
  // Total level 25: hole 7 (from 20) open, hole 8 (from 30) closed. The bag pays for the
  // upgrades of kDef1 and kMo1.
  Bag({{kDef1, 2}, {kMo1, 2}});
  List({{0, Pos(0, {kDef1, 0, kDef3, 0, 0, 0, 0, kMo1}, 25)}, {3, Pos(3, {0, 0, 0, 0, 0, 0, 0, 0}, 10)}});
  Open();
  const ItemConfigRecord* def1 = ItemData::Config(kDef1);
  ASSERT_NE(def1, nullptr);
  const std::string def1_attr = RoleAttrFormat::AttrName(GemAttrType::STONE_FANGYU) + " +20";
  struct Case {
    int position, hole;
    std::string name, second;
    bool grey;
    std::string add;  // the add image shown ("" hidden)
    bool dot;         // an upgrade the bag pays for, on an open hole
  } cases[] = {
      {1, 1, "宝石", def1_attr, false, "", true},
      {1, 2, "物防宝石", "", true, "btn_add", false},
      {1, 3, "未激活", "", true, "", false},
      {1, 7, "神威宝石", "", true, "btn_add", false},
      {1, 8, "宝石", "30级开启", false, "", false},  // holes 7 and 8 show no attributes
      {4, 7, "神威宝石", "20级开启", true, "img_stone_lock", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + "." + std::to_string(c.hole));
    if (tab().equip_select_index != c.position) {
      TapNode(Position(c.position).GetView());
      Step(0);
    }
    WraithStoneTab::Hole& h = Hole(c.hole);
    EXPECT_EQ(Plain(h.rich_node.get()), c.name);
    EXPECT_EQ(Plain(h.rich_node_2.get()), c.second);
    EXPECT_EQ(h.cell->GetView()->isGray(), c.grey);
    EXPECT_EQ(h.cell->add_image()->isVisible(), !c.add.empty());
    EXPECT_EQ(h.img_node->isVisible(), c.dot);
    if (!c.add.empty()) {
      EXPECT_EQ(h.cell->add_image()->getTexturePath(), ResPath::GetFCommon(c.add));
    }
  }
}

TEST_F(GemTab, ArrowsAndOneKeyInlayFollowTheBestBagGemOfEachKind) {
  Open();
  // Before the first list no hole has data: nothing is sent and the hint floats.
  view().OnClickOnekeyBtn();
  EXPECT_TRUE(Picks().empty());
  ASSERT_FALSE(Floated().empty());
  EXPECT_EQ(Floated().back(), Lang("OnekeyHint"));

  // Hole 1 holds kDef2; hole 8 is closed (total 25 below 30) and empty.
  Bag({{kDef1, 1}, {kDef3, 1}, {kMo2, 1}, {kNoKind, 2}});
  List({{0, Pos(0, {kDef2, 0, 0, 0, 0, 0, 0, 0}, 25)}});
  EXPECT_TRUE(Hole(1).cell->arrow()->isVisible()) << "kDef3 beats kDef2";
  EXPECT_FALSE(Hole(2).cell->arrow()->isVisible()) << "no gem of the kind";
  EXPECT_FALSE(Hole(8).cell->arrow()->isVisible()) << "a closed hole never shows it";

  // One pick per hole whose best gem beats the inlaid one, the closed hole 8 included; the gem
  // of no kind never goes anywhere.
  const int64_t def3 = SeriesOf(kDef3), mo2 = SeriesOf(kMo2);
  view().OnClickOnekeyBtn();
  const std::vector<CSSetWraithstonPickReq> picks = Picks();
  ASSERT_EQ(picks.size(), 2u);
  EXPECT_EQ((std::vector<int64_t>{picks[0].location, picks[0].trench, picks[0].llid}), (std::vector<int64_t>{0, 0, def3}));
  EXPECT_EQ((std::vector<int64_t>{picks[1].location, picks[1].trench, picks[1].llid}), (std::vector<int64_t>{0, 7, mo2}));

  // Nothing better than the inlaid gem: no arrow, no pick, the hint.
  Bag({{kDef1, 1}});
  ctrl_->OnFlushStone();
  Step(0);
  EXPECT_FALSE(Hole(1).cell->arrow()->isVisible());
  net_.sink().ClearSent();
  const size_t floated = Floated().size();
  view().OnClickOnekeyBtn();
  EXPECT_TRUE(Picks().empty());
  EXPECT_EQ(Floated().size(), floated + 1);
}

// ---------------------------------------------------------------------------------- the gem bag

TEST_F(GemTab, TheBagGridHoldsTheBagsGemsByIdAndFollowsOnlyGemChanges) {
  Bag({{kMo2, 1}, {kIron, 3}, {kDef3, 1}, {kDef1, 2}, {kNoKind, 1}});
  List({{0, Pos(0, {0, 0, 0, 0, 0, 0, 0, 0})}});
  Open();
  EXPECT_EQ(tab().scroll_bag->GetCellCount(), 60);
  EXPECT_EQ(tab().scroll_bag->GetPageCount(), 5);
  EXPECT_EQ(BagGrid(), (std::vector<int>{kNoKind, kDef1, kDef3, kMo2}));

  // Another material: the grid stays, the holes and positions redraw through the controller.
  const int redraws = tab().bag_redraws;
  const int deliveries = view().GetTabDelivery(kGemTab)->count;
  items().AddOneItem(Rec(kIron, 1, 0, 9001, 20));
  Settle();
  EXPECT_EQ(tab().bag_redraws, redraws);
  EXPECT_GT(view().GetTabDelivery(kGemTab)->count, deliveries);
  // A gem arrives: the grid redraws.
  items().AddOneItem(Rec(kDef2, 1, 0, 9002, 21));
  Settle();
  EXPECT_EQ(tab().bag_redraws, redraws + 1);
  EXPECT_EQ(BagGrid(), (std::vector<int>{kNoKind, kDef1, kDef2, kDef3, kMo2}));

  // A bag gem opens its tip with its hole on the selected position; a gem of no kind with -1,
  // which a double click (the tip's first button, the inlay) never sends.
  TapNode(Position(3).GetView());
  Step(0);
  view().OnSelectBag(tab().scroll_bag->GetCell(3), CLICK_TYPE::SINGLE);
  ASSERT_EQ(tips_.size(), 1u);
  EXPECT_EQ(tips_[0].from, EquipTip::FROME_BAG_STONE);
  EXPECT_EQ(tips_[0].param["location"].AsInt(), 2);
  EXPECT_EQ(tips_[0].param["trench"].AsInt(), 0);
  EXPECT_EQ(tips_[0].param["llid"].AsInt(), SeriesOf(kDef3));
  EXPECT_FALSE(tips_[0].double_click);
  view().OnSelectBag(tab().scroll_bag->GetCell(0), CLICK_TYPE::DOUBLE);
  EXPECT_EQ(tips_.size(), 1u) << "a double click inlays without the tip";
  EXPECT_TRUE(Picks().empty());
  view().OnSelectBag(tab().scroll_bag->GetCell(4), CLICK_TYPE::DOUBLE);
  ASSERT_EQ(Picks().size(), 1u);
  EXPECT_EQ(Picks()[0].trench, 7);
  EXPECT_EQ(Picks()[0].location, 2);
}

// ---------------------------------------------------------------------------------- chain

TEST_F(GemTab, TheChainHintStandsHighUnlessBothBonusLinesShow) {
  Wear(kWorn);  // every gem active
  Open();
  struct Case {
    const char* what;
    int gem;
    std::string cur, next, hint;
    float hint_y;
  } cases[] = {
      {"chain 0", kDef1, "", "", "全部宝石达到3级激活连锁", 415},
      {"chain 1 of 3", kDef3, "当前连锁：宝石属性+2%", "下级连锁：宝石属性+4%", "全部宝石达到5级升级连锁（0/8）", 388},
      {"the last row", kDefTop, "当前连锁：宝石属性+10%", "", "连锁已达最高级", 415},
  };
  for (const Case& c : cases) {
    List({{0, Pos(0, std::vector<int32_t>(8, c.gem))}});
    Settle();
    EXPECT_EQ(Plain(W("rich_cur_chain_attr")), c.cur) << c.what;
    EXPECT_EQ(Plain(W("rich_next_chain_attr")), c.next) << c.what;
    EXPECT_EQ(Plain(W("rich_chain_act_cmd")), c.hint) << c.what;
    EXPECT_EQ(W("rich_chain_act_cmd")->getPosition(), Vec2(445, c.hint_y)) << c.what;
  }
}

// ---------------------------------------------------------------------------------- buttons

TEST_F(GemTab, TotalAttributesRaiseEachPositionByItsChainAndLeaveOutTwoTypes) {
  auto list = std::make_shared<KeyedRows<int32_t, DaimondRow>>(*DaimondList);
  (*list)[kDef1].staitcAttrs = {{GemAttrType::STONE_FANGYU, 20}, {69, 5}, {121, 7}};
  DaimondList = list;
  Wear(kWorn);
  // The weapon: eight level-10 gems of 200, chain 3 (+10 %); location 3: a grey kDef1, counted.
  List({{0, Pos(0, std::vector<int32_t>(8, kDefTop))}, {3, Pos(3, {kDef1, 0, 0, 0, 0, 0, 0, 0})}});
  Open();
  TapNode(W("btn_total_attr"));
  Step(0);
  const std::string name = RoleAttrFormat::AttrName(GemAttrType::STONE_FANGYU);
  EXPECT_EQ(DescTipService::Instance->GetContent(),
            Language::Instance->Format("WraithStone", "StoneAttr", name, std::string("1780")));
  EXPECT_EQ(DescTipService::Instance->GetTitle(), Lang("StoneTotalAttr"));

  TapNode(W("btn_god_wraithstone"));
  Step(0);
  EXPECT_EQ(DescTipService::Instance->GetContent(), Lang("WraithstoneContent"));
  EXPECT_EQ(DescTipService::Instance->GetTitle(), Lang("WraithstoneTitle"));
}

TEST_F(GemTab, TheGoldConfirmationNamesTheCostsAndSendsOnOkEvenWithTooLittleGold) {
  Wear(kPlainWorn);
  List({{0, Pos(0, {kDefTop, kDef2, 0, 0, 0, 0, 0, 0})}});
  Open();
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 50);
  struct Case {
    std::vector<std::pair<int, int64_t>> bag;
    std::string text;
  } cases[] = {
      // Only the second material short by 3 at 20: {0, 60}, its own entry.
      {{{kDef2, 2}, {kIron, 2}}, "辅助材料不足，是否花费60元宝补足并升级？"},
      // Both short: {40, 60}, the entry after them with the sum.
      {{{kIron, 2}}, "升级材料不足，是否共花费100元宝补足并升级？"},
  };
  Alert* first = nullptr;
  for (const Case& c : cases) {
    Bag(c.bag);
    net_.sink().ClearSent();
    WraithstoneCtrl::SendWraithstonUpgradeIndex(ItemType::itItemDiamond, 0, 1);
    Step(0);
    ASSERT_NE(tab().upgrade_alert, nullptr);
    if (!first) first = tab().upgrade_alert.get();
    EXPECT_EQ(tab().upgrade_alert.get(), first) << "one alert, reused";
    EXPECT_TRUE(first->IsOpen());
    EXPECT_EQ(first->GetLableString(), c.text);
    EXPECT_EQ(net_.sink().SentCount(msg_type::CSSetWraithstonUpgrade), 0u);
    Step(0);
    TapNode(first->GetWidget("btn_alert_ok"));
    Step(0);
    EXPECT_EQ(Floated().back(), Language::Instance->Text("Common", "NoEnoughGold"));
    ASSERT_EQ(net_.sink().SentCount(msg_type::CSSetWraithstonUpgrade), 1u);
    EXPECT_EQ(Last<CSSetWraithstonUpgrade>(), (nlohmann::json{{"location", 0}, {"trench", 1}}));
  }

  // While another tab shows, the confirmation is dropped and nothing goes out.
  first->Close();
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, TabIndex::equipment_soul));
  Step(0);
  ASSERT_EQ(view().GetShowIndex(), TabIndex::equipment_soul);
  net_.sink().ClearSent();
  WraithstoneCtrl::SendWraithstonUpgradeIndex(ItemType::itItemDiamond, 0, 1);
  Step(0);
  EXPECT_FALSE(first->IsOpen());
  EXPECT_EQ(Sent(), 0u);
}

TEST_F(GemTab, TheComposeLinkOpensTheGemGroupAndTheReleaseLetsTheBagGo) {
  std::vector<FlushEntry> log;
  RecordingView compose(ViewName::EquipmentCompose, log);
  Open();
  ASSERT_NE(tab().btn_compose.get(), nullptr);
  EXPECT_EQ(Plain(tab().btn_compose.get()), Language::Instance->Text("Equipment", "GoCompose"));
  TapNode(tab().btn_compose.get());
  Step(0);
  EXPECT_TRUE(compose.open);
  EXPECT_EQ(log, (std::vector<FlushEntry>{{ViewName::EquipmentCompose, TabIndex::compose_god_advanced, "wraithstone_item"}}));

  // Released with the window: no cell is left and a bag change of a gem reaches nothing.
  TapNode(Position(4).GetView());
  view().Close();
  Advance(EquipmentView::kReleaseDelay + 0.1);
  EXPECT_TRUE(tab().equip_cell_list.empty());
  EXPECT_TRUE(tab().wraithstone_cell_list.empty());
  EXPECT_EQ(tab().scroll_bag, nullptr);
  items().AddOneItem(Rec(kDef2, 1, 0, 9003, 5));
  Step(0);
  // A new build starts at the weapon.
  Open();
  EXPECT_EQ(tab().equip_select_index, 1);
  EXPECT_EQ(tab().bag_redraws, 1);
}

}  // namespace
