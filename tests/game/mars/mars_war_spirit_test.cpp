// The war spirit, the life stones and the two life-stone NPC panels with the real controller,
// model and windows over the shipped tables (small changes where a case needs them), worn
// records and bag set by the test, and recording windows for the rule tips.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mars_host.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/companion_tables.h"
#include "config/server/server_tables.h"
#include "config/tables/client_tables.h"
#include "config/tables/table_paths.h"
#include "config/text/text_tables.h"
#include "game/activity/activity_data.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/ui_layout_modules.h"
#include "game/common_npc_panel/common_recycle_view.h"
#include "game/common_npc_panel/common_shop_recycle_data.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/guide/fun_open.h"
#include "game/guide/guide_ctrl.h"
#include "game/mars/mars_ctrl.h"
#include "game/mars/mars_data.h"
#include "game/mars/mars_view.h"
#include "game/other/other_ctrl.h"
#include "game/role/role_rule_tips_view.h"
#include "game/role/role_skin_skill_tips.h"
#include "game/sand_city_supply/sand_city_supply_ctrl.h"
#include "game/task/task_ctrl.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/mars_msg.h"
#include "runtime/time_service.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "support/test_paths.h"

namespace {

// Shipped life stones: kind k (1..6) at item level 1 is 8760 + k, level 2 8766 + k, level 3 8772 + k.
int Stone(int kind, int level) { return 8760 + 6 * (level - 1) + kind; }
constexpr int kSpiritCost = 8752;  // the war-spirit level cost (level L costs L)
constexpr int kStoneCost = 8753;   // the position strengthening cost (level L costs L)

std::string RichOf(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const auto& e : r->getElements()) out += e.text;
  return out;
}

std::string LabelOf(Node* n) {
  auto* l = dynamic_cast<Label*>(n);
  return l ? l->getString() : "";
}

class WarSpiritTest : public MarsHost {
 protected:
  WarSpiritTest() : MarsHost({.std_items = true}) {
    task_ = std::make_unique<TaskCtrl>();
    mars_ = std::make_unique<MarsCtrl>();
    rule_ = std::make_unique<HudTestWindow>(ViewName::RoleRule);
    if (!DescTipService::Instance) desc_ = std::make_unique<DescTipService>();
    if (!ItemTipService::Instance) item_tips_ = std::make_unique<ItemTipService>();
    SetAttr(OBJ_ATTR::CREATURE_LEVEL, 60);
    SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 100);
    RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG, 2);
    Inject(SCMarsList{0, {{1, 1, 0}, {2, 0, 0}}});
  }
  ~WarSpiritTest() override {
    item_tips_.reset();
    desc_.reset();
    rule_.reset();
    mars_.reset();
    task_.reset();
  }
  MarsData& model() { return *mars_->GetData(); }
  MarsView& view() { return *mars_->GetView(); }
  CommonShopRecycleData& shop() { return *mars_->GetShopRecycleData(); }
  Node* W(const std::string& name) { return view().GetWidget(name); }
  bool OpenAt(int tab) {
    if (!ViewManager::Instance->Open(ViewName::Mars, tab)) return false;
    if (!RunUntil([&] { return view().IsOpen() && view().IsLoadedIndex(tab); }, 5)) return false;
    RunFrames(2);
    return true;
  }
  void SpiritLevel(int level) {
    RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_WARRIORSPIRIT_LV, level);
    RunFrames(2);
  }
  // Puts `num` of an item into the bag as one record.
  int64_t Give(int item_id, int64_t num = 1) {
    ItemRecord r;
    r.item_id = item_id;
    r.series = ++series_;
    r.num = num;
    items_->AddOneItem(r);
    return r.series;
  }
  // Wears the stones in slots 1 to 6 (0: the slot stays empty).
  void Wear(const std::vector<int>& ids) {
    std::map<int, ItemRecord> worn;
    for (size_t i = 0; i < ids.size(); ++i) {
      if (ids[i] == 0) continue;
      ItemRecord r;
      r.item_id = ids[i];
      r.series = ++series_;
      r.num = 1;
      worn[EquipIndex::itWarriorSpiritPosOne + static_cast<int>(i)] = r;
    }
    equips_->SetDataList(worn);
  }
  void StoneLevels(std::vector<int32_t> levels) {
    SCMarsLiveStoneLevel m;
    m.tLiveStoneList = std::move(levels);
    Inject(m);
    RunFrames(2);
  }
  // A copy of the shipped war-spirit table, changed by `edit`, in its place.
  template <class F>
  void EditTable(F edit) {
    WarriorSpiritTable t = *WarriorSpiritConfig;
    edit(t);
    WarriorSpiritConfig = std::make_shared<const WarriorSpiritTable>(std::move(t));
  }
  std::vector<CSWarriorSpiritOperate> Spirit() { return sink().Sent<CSWarriorSpiritOperate>(); }
  // Gives the item the level condition `level` in the item model's config of it (shipped stones
  // stop at level 3).
  void StoneLevel(int item_id, int level) {
    auto* cfg = const_cast<ItemConfigRecord*>(ItemData::Config(item_id));
    ASSERT_TRUE(cfg && cfg->conds);
    for (ItemUseCond& c : *cfg->conds)
      if (c.cond == UseCondition::ucLevel) c.value = level;
  }

  std::unique_ptr<TaskCtrl> task_;
  std::unique_ptr<MarsCtrl> mars_;
  std::unique_ptr<HudTestWindow> rule_;
  std::unique_ptr<DescTipService> desc_;
  std::unique_ptr<ItemTipService> item_tips_;
  int64_t series_ = 1000;
};

std::string MarsText(const char* key) { return Language::Instance->Text("Mars", key); }

// ---------------------------------------------------------------------------------- requests

TEST_F(WarSpiritTest, EveryActionSendsItsOperation) {
  Give(Stone(1, 1));
  Give(Stone(2, 2));
  const int64_t top = Give(Stone(3, 3));
  EditTable([](WarriorSpiritTable& t) { t.LifeStoneEquipRecycle.MaxEquipGrade = 2; });
  ASSERT_TRUE(OpenAt(TabIndex::zhan_ling));
  XUI::SimulateClick(W("btn_level_up"));
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Mars, TabIndex::life_stone_strong));
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(TabIndex::life_stone_strong); }, 5));
  RunFrames(2);
  XUI::SimulateClick(W("btn_strong"));
  ViewManager::Instance->Close(ViewName::Mars);
  RunFrames(2);
  mars_->OpenZhanlingRecycle();
  CommonRecycle& panel = *mars_->GetRecycleView();
  ASSERT_TRUE(RunUntil([&] { return panel.IsOpen() && panel.GetCycleList(); }, 5));
  RunFrames(2);
  // The totals count the stone above MaxEquipGrade too (levels 1, 2, 3).
  EXPECT_EQ(shop().GetTotalExpAndPoint(), (std::pair<int64_t, int64_t>{100 + 200 + 300, 5 + 10 + 15}));
  EXPECT_EQ(RichOf(panel.GetWidget("rich_cycle_title")), "30");
  // The ranges {1,1}, {2,2}, {3,3}, {1,3}: the third, then the last, then recycle-all.
  auto* third = dynamic_cast<CommonCycleRender*>(panel.GetCycleList()->GetItemAt(3));
  ASSERT_NE(third, nullptr);
  third->OnClickRecycle();
  panel.OnClickRecycleAll();
  ViewManager::Instance->Open(ViewName::CommonExChange);
  CommonExChange& ex = *mars_->GetExChangeView();
  ASSERT_TRUE(RunUntil([&] { return ex.IsOpen() && ex.GetExchangeList() && ex.GetExchangeList()->GetItemAt(1); }, 5));
  RunFrames(2);
  dynamic_cast<CommonExChangeRender*>(ex.GetExchangeList()->GetItemAt(1))->OnClickBuy();

  const auto sent = Spirit();
  ASSERT_EQ(sent.size(), 6u);
  const std::vector<std::pair<int, NumberOrList>> want = {
      {1, NumberOrList(0)},
      {2, NumberOrList(1)},
      {3, NumberOrList(std::vector<int64_t>{top})},
      {3, NumberOrList(std::vector<int64_t>{1001, 1002})},
      {5, NumberOrList(0)},
      {4, NumberOrList(1)}};
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(sent[i].nOperType, want[i].first) << i;
    EXPECT_EQ(sent[i].nOperIndex, want[i].second) << i << ": recycle-all leaves out the stone above MaxEquipGrade";
  }
  // A range without stones sends nothing.
  Give(Stone(4, 1));  // the bag listener redraws
  RunFrames(2);
  sink().ClearSent();
  items_->SetDataList({});
  RunFrames(2);
  for (BaseRender* r : panel.GetCycleList()->GetAllItems()) dynamic_cast<CommonCycleRender*>(r)->OnClickRecycle();
  panel.OnClickRecycleAll();
  EXPECT_TRUE(Spirit().empty());
}

// ---------------------------------------------------------------------------------- war spirit

TEST_F(WarSpiritTest, TheTabAcrossLevels) {
  ASSERT_TRUE(OpenAt(TabIndex::zhan_ling));
  const int top = MarsData::GetZhanLingMaxLevel();
  ASSERT_EQ(top, 20);
  struct Case {
    int level;
    int64_t held;  // spirit cost items in the bag
    int lit;
    bool next;     // next values shown
    std::string colour;
    int dot;
  };
  const Case cases[] = {
      {0, 0, 0, true, "ff0000", 0},   // level 1's cost of 1, none held
      {1, 1, 1, true, "ff0000", 0},   // level 2 costs 2: one short
      {10, 11, 10, true, "36ff00", 1},  // exactly the cost of 11
      {11, 12, 1, true, "36ff00", 1},
      {20, 50, 10, false, "", 0},     // the top
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    items_->SetDataList({});
    if (c.held > 0) Give(kSpiritCost, c.held);
    SpiritLevel(c.level);
    view().Flush(TabIndex::zhan_ling);
    RunFrames(2);
    int lit = 0;
    for (int i = 1; i <= 10; ++i)
      lit += dynamic_cast<ImageView*>(W("img_dot_" + std::to_string(i)))->getTexturePath() ==
                     ResPath::GetFMars("energy_dot_light")
                 ? 1
                 : 0;
    EXPECT_EQ(lit, c.lit);
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(W("img_line_" + std::to_string(i))->isGray(), i >= c.lit) << "line " << i;
    EXPECT_EQ(view().zhan_ling_.level_number->GetText(), std::to_string(c.level));
    const std::string cost = RichOf(W("rich_cost"));
    if (c.level == top) {
      EXPECT_EQ(cost, MarsText("WarriorSpiritUpgradeMax"));
    } else {
      const std::string want = Language::Instance->Format("Mars", "ZhanlingConsume", kSpiritCost,
                                                          ItemData::Config(kSpiritCost)->name, c.colour, c.level + 1);
      EXPECT_EQ(MarsView::CostLine(MarsData::GetWarriorSpiritLevelCost(c.level + 1), "WarriorSpiritUpgradeMax"), want);
      EXPECT_FALSE(cost.empty());
    }
    EXPECT_EQ(model().GetMarsZhanlingRenmind(), c.dot);
    // Both lists: one row each, level 0 at zero beside level 1.
    for (ListView* list : {view().zhan_ling_.fight_attr_list.get(), view().zhan_ling_.actor_attr_list.get()}) {
      ASSERT_EQ(list->GetCount(), 1);
      const auto* row = list->GetDataList()[0].AsObject<AttrShowNextRow>();
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->next_attr.has_value(), c.next);
      if (c.level == 0) {
        EXPECT_EQ(row->attr.value, 0);
        EXPECT_GT(row->next_attr->value, 0);
      }
      BaseRender* r = list->GetItemAt(1);
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->node_t_list.at("img_arrow")->isVisible(), c.next);
      EXPECT_EQ(LabelOf(r->node_t_list.at("lbl_next_value").get()).empty(), !c.next);
    }
  }
  // The upgrade is sent whatever the level and the bag.
  sink().ClearSent();
  XUI::SimulateClick(W("btn_level_up"));
  ASSERT_EQ(Spirit().size(), 1u);
  EXPECT_EQ(Spirit()[0].nOperType, 1);
}

TEST_F(WarSpiritTest, TheCompanionListKeepsTheRolesProfession) {
  // Level 1 grants the companion one record for every profession and one for each of two.
  EditTable([](WarriorSpiritTable& t) {
    t.WarriorSpiritLevelConfig.fightGodAttr[0] = {{9, 15, std::nullopt}, {11, 40, 1}, {5, 300, 2}};
    t.WarriorSpiritLevelConfig.fightGodAttr[1] = {{9, 30, std::nullopt}, {11, 80, 1}, {5, 600, 2}};
  });
  SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
  SpiritLevel(1);
  EXPECT_EQ(MarsData::GetWarriorSpiritFightAttrShow(1).size(), 3u) << "the model keeps every profession's";
  ASSERT_TRUE(OpenAt(TabIndex::zhan_ling));
  ListView* list = view().zhan_ling_.fight_attr_list.get();
  ASSERT_EQ(list->GetCount(), 2);
  const auto* second = list->GetDataList()[1].AsObject<AttrShowNextRow>();
  EXPECT_EQ(second->attr.type, 5);
  ASSERT_TRUE(second->next_attr);
  EXPECT_EQ(second->next_attr->value, 600) << "paired with its own next row";
}

TEST_F(WarSpiritTest, SkillsFollowTheLevelAndTheWornStones) {
  const int one = RoleSkinSkillTips::SkillType::ZhanlingBegin;
  // The lowest item level over the six worn stones, capped at 100 (kind k's first stone given
  // the level of the case).
  struct Worn {
    std::vector<int> levels;
    int want;
  };
  const Worn worn[] = {{{7, 3, 9, 3, 8, 12}, 3}, {{120, 130, 101, 140, 150, 160}, 100}, {{100, 100, 100, 100, 100, 100}, 100}};
  for (const Worn& w : worn) {
    std::vector<int> ids;
    for (int k = 1; k <= 6; ++k) {
      StoneLevel(Stone(k, 1), w.levels[static_cast<size_t>(k - 1)]);
      ids.push_back(Stone(k, 1));
    }
    Wear(ids);
    EXPECT_EQ(MarsData::GetZhanlingLifeStoneSuitLevel(), w.want) << w.levels[0];
    EXPECT_EQ(MarsData::GetZhanlingSkillLevelByType(one + 1), w.want);
    EXPECT_EQ(MarsData::GetZhanlingSkillLevelByType(one + 2), w.want);
  }
  // An empty slot makes it 0.
  Wear({Stone(1, 3), Stone(2, 3), 0, Stone(4, 3), Stone(5, 3), Stone(6, 3)});
  EXPECT_EQ(MarsData::GetZhanlingLifeStoneSuitLevel(), 0);
  for (int type : {one + 1, one + 2}) {
    EXPECT_EQ(MarsData::GetZhanlingSkillLevelByType(type), 0);
    const auto d = MarsData::GetZhanlingSkillDesc(type, 0);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->desc, Language::Instance->Text("Common", "NoActivate"));
    EXPECT_EQ(d->need, "");
  }
  // Item levels: the first level condition; none for other items.
  EXPECT_EQ(MarsData::GetZhanLingLifeStoneLevel(Stone(4, 2)), std::make_pair(2, 4));
  EXPECT_EQ(MarsData::GetZhanLingLifeStoneLevel(kSpiritCost), std::make_pair(-1, -1));
  EXPECT_EQ(MarsData::GetZhanLingLifeStoneLevel(2487), std::make_pair(-1, 1)) << "a life stone without a level";

  // Skill 1: the leading rows reached.
  EditTable([](WarriorSpiritTable& t) { t.WarriorSpiritLevelConfig.warriorSpiritAppendSkillLevels = {{1}, {5}, {5}, {20}}; });
  SpiritLevel(5);
  EXPECT_EQ(MarsData::GetZhanlingSkillOneLevel(), 3);
  SpiritLevel(0);
  EXPECT_EQ(MarsData::GetZhanlingSkillOneLevel(), 0);

  // Texts: past the top, at a threshold, between thresholds, the next level's pair.
  const auto past = MarsData::GetZhanlingSkillDesc(one, 11);
  ASSERT_TRUE(past);
  EXPECT_TRUE(past->past_top);
  EXPECT_EQ(past->desc, Language::Instance->Text("Role", "MaxLv"));
  EXPECT_EQ(past->title, Language::Instance->TextAt({"Mars", "ZhanlingBuffTitle", 1}));
  const auto at20 = MarsData::GetZhanlingSkillDesc(one + 1, 20);
  ASSERT_TRUE(at20);
  EXPECT_FALSE(at20->past_top);
  EXPECT_EQ(at20->desc, Language::Instance->TextAt({"Mars", "ZhanlingSkillDesc", 2, 20}));
  const auto between = MarsData::GetZhanlingSkillDesc(one, 4);
  EXPECT_EQ(between->desc, Language::Instance->TextAt({"Mars", "ZhanlingSkillDesc", 1, 3}));
  EXPECT_EQ(between->need, Language::Instance->TextAt({"Mars", "ZhanlingSkillActNeed", 1, 3}));
  const auto next = MarsData::GetZhanlingSkillDesc(one, 4, true);
  EXPECT_EQ(next->desc, Language::Instance->TextAt({"Mars", "ZhanlingSkillDesc", 1, 5}));
  EXPECT_FALSE(MarsData::GetZhanlingSkillDesc(one, std::nullopt)) << "no level: nothing";
  EXPECT_FALSE(MarsData::GetZhanlingSkillDesc(one + 3, 1)) << "not a war-spirit skill";
}

TEST_F(WarSpiritTest, CellsSkillTipsAndRules) {
  Wear({Stone(1, 1), Stone(2, 1), Stone(3, 1), Stone(4, 1), Stone(5, 1), 0});
  SpiritLevel(5);
  ASSERT_TRUE(OpenAt(TabIndex::zhan_ling));
  auto& cells = view().zhan_ling_.cells;
  EXPECT_EQ(cells[0]->GetCellItem().item_id, Stone(1, 1));
  EXPECT_EQ(cells[5]->GetCellItem().item_id, 0) << "an empty slot";
  // A tap on a worn stone opens its tip from the war spirit; an empty cell opens none.
  const int tips_before = ItemTipService::Instance->GetOpenCount();
  TapNode(cells[0]->GetView());
  ASSERT_EQ(ItemTipService::Instance->GetOpenCount(), tips_before + 1);
  EXPECT_EQ(ItemTipService::Instance->GetLastFrom(), EquipTip::FROM_WarriorSpirit);
  EXPECT_EQ(ItemTipService::Instance->GetLastItem().AsObject<ItemRecord>()->item_id, Stone(1, 1));
  TapNode(cells[5]->GetView());
  EXPECT_EQ(ItemTipService::Instance->GetOpenCount(), tips_before + 1);
  // Three taps: one tips window, given each skill and its level.
  view().OnClickZhanLingSkill(1);
  RoleSkinSkillTips* tips = view().zhan_ling_.skill_tips.get();
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->GetSkillType(), RoleSkinSkillTips::SkillType::ZhanlingBegin);
  EXPECT_EQ(tips->GetLevel(), std::optional<int>(2));
  view().OnClickZhanLingSkill(2);
  view().OnClickZhanLingSkill(3);
  EXPECT_EQ(view().zhan_ling_.skill_tips.get(), tips);
  EXPECT_EQ(tips->GetSkillType(), RoleSkinSkillTips::SkillType::ZhanlingBegin + 2);
  EXPECT_EQ(tips->GetLevel(), std::optional<int>(0));
  ASSERT_TRUE(RunUntil([&] { return tips->IsOpen() && tips->GetWidget("skill_name"); }, 5));
  EXPECT_EQ(LabelOf(tips->GetWidget("skill_name")), Language::Instance->TextAt({"Mars", "ZhanlingBuffTitle", 3}));
  EXPECT_EQ(RichOf(tips->GetWidget("rich_curr_text")), Language::Instance->Text("Common", "NoActivate"));
  EXPECT_EQ(RichOf(tips->GetWidget("rich_next_text")), Language::Instance->TextAt({"Mars", "ZhanlingSkillDesc", 3, 1}));
  tips->Close();
  RunFrames(2);
  XUI::SimulateClick(W("btn_zhan_ling_tip"));
  EXPECT_EQ(DescTipService::Instance->GetTitle(), MarsText("ZhanLingTipTitle"));
}

TEST_F(WarSpiritTest, CooldownLeftFollowsTheServerClock) {
  // Server time 1000 s with message time counted from 900 s at two units a second: 200 now.
  TimeService::Instance->SyncServerTime(1000);
  TimeService::Instance->SetMiniTimeUnit(900, 2);
  ASSERT_EQ(TimeCtrl::GetServerMiniTime(), 200);
  RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_FIGHT_GOD_APPENDAGE_CD, 230);
  EXPECT_EQ(MarsData::GetZhanLingCdTime(), 30);
  Advance(5);
  EXPECT_NEAR(MarsData::GetZhanLingCdTime(), 20, 1e-6) << "ten units in five seconds";
  Advance(20);
  EXPECT_LE(MarsData::GetZhanLingCdTime(), 0) << "ready";
}

// ---------------------------------------------------------------------------------- life stones

TEST_F(WarSpiritTest, LifeStonesBeforeAnyLevelMessage) {
  Wear({Stone(1, 1), 0, Stone(3, 1), Stone(4, 1), Stone(5, 1), Stone(6, 1)});
  const std::map<int, ItemRecord> worn_before = equips_->GetDataList();
  ASSERT_TRUE(OpenAt(TabIndex::life_stone_strong));
  EXPECT_EQ(model().GetMarsLiveStoneBodySuitLevel(), 0) << "no levels yet: no suit";
  EXPECT_EQ(model().GetMarsLiveStoneBodyLevel(1), 0);
  auto& t = view().life_stone_;
  EXPECT_EQ(t.equip_grid->GetGridName(), "equip");
  EXPECT_EQ(t.select_index, 0);
  EXPECT_EQ(t.big_cell->GetCellItem().item_id, Stone(1, 1));
  for (int i = 1; i <= 10; ++i)
    EXPECT_EQ(dynamic_cast<ImageView*>(W("img_star_" + std::to_string(i)))->getTexturePath(), ResPath::GetFCommon("img_star_4"));
  ASSERT_EQ(t.attr_list->GetCount(), 1);
  const auto* row = t.attr_list->GetDataList()[0].AsObject<AttrShowNextRow>();
  EXPECT_EQ(row->attr.value, 0);
  ASSERT_TRUE(row->next_attr);
  EXPECT_GT(row->next_attr->value, 0);
  EXPECT_FALSE(RichOf(W("rich_cost")).empty());
  EXPECT_EQ(MarsView::CostLine(MarsData::GetLifeStoneStrongCost(1, 1), "ShenLiUpgradeMax"),
            Language::Instance->Format("Mars", "ZhanlingConsume", kStoneCost, ItemData::Config(kStoneCost)->name, "ff0000", 1))
      << "level 1's cost";
  // The cells show copies with the position's level; the worn records stay as they were.
  StoneLevels({3, 0, 0, 0, 0, 0});
  EXPECT_EQ(t.equip_grid->GetCell(0)->GetData().AsObject<LifeStoneCellItem>()->slot_strength, 3);
  EXPECT_EQ(equips_->GetDataList().size(), worn_before.size());
  for (const auto& [slot, r] : equips_->GetDataList()) EXPECT_EQ(r.strengthen_level, worn_before.at(slot).strengthen_level);
  EXPECT_EQ(model().GetMarsLiveStoneBodySuitLevel(), 0);
}

TEST_F(WarSpiritTest, SelectionStarsCostsAndTheSuit) {
  Wear({Stone(1, 1), Stone(2, 1), Stone(3, 1), 0, Stone(5, 1), Stone(6, 1)});
  ASSERT_TRUE(OpenAt(TabIndex::life_stone_strong));
  auto& t = view().life_stone_;
  const int top = MarsData::GetLifeStoneMaxLevel(4);
  ASSERT_EQ(top, 20);
  auto lit = [&] {
    int n = 0;
    for (int i = 1; i <= 10; ++i)
      n += dynamic_cast<ImageView*>(W("img_star_" + std::to_string(i)))->getTexturePath() == ResPath::GetFCommon("img_star_3");
    return n;
  };
  // A tap on a worn stone selects its position and opens no tip.
  const int tips_before = ItemTipService::Instance->GetOpenCount();
  TapNode(t.equip_grid->GetCell(1)->GetView());
  EXPECT_EQ(t.select_index, 1);
  EXPECT_EQ(t.big_cell->GetCellItem().item_id, Stone(2, 1));
  EXPECT_EQ(ItemTipService::Instance->GetOpenCount(), tips_before);
  // The empty position 4 selected: its own cost and attributes, strengthened by (2, 4).
  t.equip_grid->SelectCellByIndex(3);
  EXPECT_EQ(t.big_cell->GetCellItem().item_id, 0);
  sink().ClearSent();
  XUI::SimulateClick(W("btn_strong"));
  ASSERT_EQ(Spirit().size(), 1u);
  EXPECT_EQ(Spirit()[0].nOperType, 2);
  EXPECT_EQ(Spirit()[0].nOperIndex, NumberOrList(4));
  // New levels keep the selection; stars per level.
  for (const auto& [level, stars] : std::vector<std::pair<int, int>>{{9, 9}, {10, 10}, {11, 1}, {20, 10}}) {
    StoneLevels({1, 1, 1, level, 1, 1});
    EXPECT_EQ(t.select_index, 3);
    EXPECT_EQ(lit(), stars) << level;
    const auto* row = t.attr_list->GetDataList()[0].AsObject<AttrShowNextRow>();
    EXPECT_EQ(row->attr.value, MarsData::GetLifeStoneAttr(4, level).front().value);
    EXPECT_EQ(row->next_attr.has_value(), level < top);
  }
  EXPECT_EQ(RichOf(W("rich_cost")), "已升至满级") << "the top text, drawn without its markup";
  EXPECT_FALSE(MarsData::GetLifeStoneStrongCost(4, top + 1)) << "above the top: no cost";
  EXPECT_EQ(model().GetMarsLiveStoneBodySuitLevel(), 1);

  // The dot: only position 4 affordable, then every position at its top.
  items_->SetDataList({});
  StoneLevels({19, 19, 19, 0, 19, 19});
  Give(kStoneCost, 1);
  EXPECT_EQ(model().GetMarsLifeStoneRenmind(), 1);
  StoneLevels({top, top, top, top, top, top});
  Give(kStoneCost, 99);
  EXPECT_EQ(model().GetMarsLifeStoneRenmind(), 0);

  // Suit rows below the first, between, at and above the last.
  const auto& suits = WarriorSpiritConfig->LiftStonePosSuitConfig;
  auto [none, first] = MarsData::GetLifeStoneSuitConfig(suits.front().level - 1);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(first, &suits.front());
  auto [last, after] = MarsData::GetLifeStoneSuitConfig(suits.back().level);
  EXPECT_EQ(last, &suits.back());
  EXPECT_EQ(after, nullptr);
  EXPECT_EQ(MarsData::GetLifeStoneSuitConfig(suits.back().level + 7).first, &suits.back());
  // Item attributes and the suit button.
  EXPECT_TRUE(model().GetItemMarsAttrByItemId(Stone(1, 1)).first);
  const auto missing = model().GetItemMarsAttrByItemId(kStoneCost);
  EXPECT_FALSE(missing.first);
  EXPECT_TRUE(missing.second.empty());
  XUI::SimulateClick(W("btn_suit_attr"));
  ASSERT_TRUE(RunUntil([&] { return !rule_->opened_tabs.empty(); }, 5));
  EXPECT_EQ(rule_->opened_tabs.back(), RoleRuleTipsView::LifeStoneSuit);
}

// ---------------------------------------------------------------------------------- the panels

TEST_F(WarSpiritTest, RangeLabels) {
  Give(Stone(1, 1));
  Give(Stone(2, 3), 5);  // one record of five counts once
  shop().InitZhanLingRecycleData();
  auto label = [](const char* key, auto... args) {
    return Language::Instance->FormatAt({"CommonRecycle", "zhanling", key}, args...);
  };
  struct Case {
    int first, last;
    std::string want;
  };
  const Case cases[] = {{1, 5, label("Recycle3", 5, 2)},    {6, 10, label("Recycle2", 6, 10, 0)},
                        {11, 15, label("Recycle4", 11, 0)}, {7, 7, label("Recycle1", 7, 0)},
                        {11, 14, label("Recycle2", 11, 14, 0)}, {1, 15, label("Recycle3", 15, 2)},
                        {3, 3, label("Recycle1", 3, 1)}};
  for (const Case& c : cases) EXPECT_EQ(shop().GetZhanlingRecycleType(c.first, c.last, "zhanling").sName, c.want);
  EXPECT_EQ(shop().GetZhanlingRecycleType(std::nullopt, 3, "zhanling").nCount, 0);
  EXPECT_FALSE(CommonShopRecycleData::GetRecycleBtnCfgByType("other"));
}

TEST_F(WarSpiritTest, TheRecyclePanelRedrawsFromTheBag) {
  // Opened as the NPC's link line opens it, by open link 5 without a parameter: the war
  // spirit's panel (its labels below).
  ActivityData activity;
  activity.JoinJump("OpenView,5");
  CommonRecycle& panel = *mars_->GetRecycleView();
  ASSERT_TRUE(RunUntil([&] { return panel.IsOpen() && panel.GetCycleList(); }, 5));
  RunFrames(2);
  auto enabled = [&](Node* n) { return dynamic_cast<Widget*>(n)->isEnabled(); };
  // An empty bag: totals 0, nothing to recycle.
  EXPECT_FALSE(enabled(panel.GetWidget("btn_recycle_all")));
  EXPECT_EQ(RichOf(panel.GetWidget("rich_cycle_title")), "0");
  EXPECT_EQ(panel.GetCycleList()->GetCount(), 4);
  for (BaseRender* r : panel.GetCycleList()->GetAllItems())
    EXPECT_FALSE(enabled(r->node_t_list.at("btn_cycle").get()));
  EXPECT_EQ(panel.GetWidget("rich_open_exchange")->getChildByName("link_exchange") != nullptr, true);

  // The listener: a life stone redraws, another item does not, a whole list does.
  int before = panel.redraws();
  Give(kSpiritCost);
  RunFrames(2);
  EXPECT_EQ(panel.redraws(), before);
  Give(Stone(1, 1));
  Give(Stone(2, 3));
  RunFrames(2);
  EXPECT_GT(panel.redraws(), before);
  const auto [money, points] = shop().GetTotalExpAndPoint();
  EXPECT_EQ(money, 100 + 300);
  EXPECT_EQ(points, 5 + 15);
  EXPECT_EQ(RichOf(panel.GetWidget("rich_cycle_title")), "20");
  EXPECT_EQ(RichOf(panel.GetWidget("rich_cycle_all_exp")), "400");
  EXPECT_TRUE(enabled(panel.GetWidget("btn_recycle_all")));
  auto* second = dynamic_cast<CommonCycleRender*>(panel.GetCycleList()->GetItemAt(2));
  EXPECT_EQ(second->GetCount(), 0) << "no stone of level 2";
  EXPECT_FALSE(enabled(second->node_t_list.at("btn_cycle").get()));
  auto* btn = dynamic_cast<Button*>(panel.GetCycleList()->GetItemAt(4)->node_t_list.at("btn_cycle").get());
  EXPECT_EQ(btn->getTitleText(), Language::Instance->FormatAt({"CommonRecycle", "zhanling", "Recycle3"}, 3, 2));
  before = panel.redraws();
  items_->SetDataList({});
  RunFrames(2);
  EXPECT_GT(panel.redraws(), before);
  EXPECT_EQ(RichOf(panel.GetWidget("rich_cycle_title")), "0");
}

TEST_F(WarSpiritTest, TheExchangePanelLimitsAndPoints) {
  // Before any shop message: 0 points, every limited row at its full limit.
  ViewManager::Instance->Open(ViewName::CommonExChange);
  CommonExChange& ex = *mars_->GetExChangeView();
  ASSERT_TRUE(RunUntil([&] { return ex.IsOpen() && ex.GetExchangeList() && ex.GetExchangeList()->GetItemAt(3); }, 5));
  RunFrames(2);
  ASSERT_EQ(Spirit().size(), 1u);
  EXPECT_EQ(Spirit()[0].nOperType, 5);
  EXPECT_EQ(RichOf(ex.GetWidget("rich_has_count")), "0");
  auto left = [&](int row) { return LabelOf(ex.GetExchangeList()->GetItemAt(row + 1)->node_t_list.at("lbl_left_count").get()); };
  auto buy_on = [&](int row) {
    return dynamic_cast<Widget*>(ex.GetExchangeList()->GetItemAt(row + 1)->node_t_list.at("btn_time_limit_buy").get())->isEnabled();
  };
  // Rows: index 1 limit 2, index 2 no limit, index 3 limit 5.
  EXPECT_EQ(left(0), Language::Instance->Format("FeiShengInfo", "LeftFashionCount2", 2));
  EXPECT_EQ(left(1), "");
  EXPECT_TRUE(buy_on(1));
  EXPECT_EQ(left(2), Language::Instance->Format("FeiShengInfo", "LeftFashionCount2", 5));
  // The name of the shown award in its colour.
  EXPECT_EQ(LabelOf(ex.GetExchangeList()->GetItemAt(1)->node_t_list.at("lbl_item_name").get()), ItemData::Config(Stone(1, 1))->name);

  // Bought up (and past) the limit: sold out; the unlimited row stays buyable; a row the shop
  // names that the table lacks is kept unread.
  SCMarsLiveStoneStoneShop m;
  m.shopIndexLimit = {2, 40, 7, 9};
  m.shopPoint = 70;
  Inject(m);
  RunFrames(2);
  EXPECT_EQ(RichOf(ex.GetWidget("rich_has_count")), "70");
  EXPECT_EQ(left(0), Language::Instance->Format("FeiShengInfo", "LeftFashionCount1", 0));
  EXPECT_FALSE(buy_on(0));
  EXPECT_TRUE(buy_on(1));
  EXPECT_EQ(left(2), Language::Instance->Format("FeiShengInfo", "LeftFashionCount1", 0));
  EXPECT_FALSE(buy_on(2));
  EXPECT_EQ(shop().GetZhanlingShopDataByIndex(4), 9);

  // The shop's flush reaches the open panel and not a closed one; a new load asks again.
  int flushes = ex.flushes();
  TaskCtrl::FlushCommonExchange();
  RunFrames(2);
  EXPECT_EQ(ex.flushes(), flushes + 1);
  ex.Close();
  RunFrames(2);
  flushes = ex.flushes();
  TaskCtrl::FlushCommonExchange();
  RunFrames(2);
  EXPECT_EQ(ex.flushes(), flushes) << "closed: no flush";
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::CommonExChange));
  ViewManager::Instance->Open(ViewName::CommonExChange);
  RunFrames(3);
  EXPECT_EQ(Spirit().size(), 1u) << "the layout is still loaded: no second question";
}

}  // namespace
