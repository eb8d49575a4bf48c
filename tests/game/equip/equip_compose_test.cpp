// The compose recipe model over a small recipe table, a bag, a worn model and the role: the trees
// filtered for the role, the per-tab counts with their node flags and better-product counts,
// the stored reminder counts, the listener map and the quick-compose offers.
#include <gtest/gtest.h>

#include "config/server/compose_tables.h"
#include "game/equipment/equipment_data.h"
#include "refine_host.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"

namespace {

ComposeEntry Item(int id, int count, std::optional<int32_t> job = std::nullopt, std::optional<int32_t> sex = std::nullopt) {
  return ComposeEntry{0, id, count, std::nullopt, job, sex};
}

ComposeRecipe Recipe(std::optional<ComposeEntryList> consumes, ComposeEntryList awards, int remind = 1) {
  ComposeRecipe r;
  r.consumes = std::move(consumes);
  r.awards = std::move(awards);
  r.remind = remind;
  return r;
}

// Type 5 (tab 1): one group of four recipes. Type 58 (tab 1): one group of one recipe.
// Type 8 (tab 2): one recipe whose consume and product depend on the transfer job. Type 57 is
// on no tab.
std::shared_ptr<CommonCompositeTable> Table() {
  using K = RefineHost;
  auto t = std::make_shared<CommonCompositeTable>(kCompositeTypeCount);
  ComposeGroup g{"一组", {}, 3, std::nullopt};
  g.items.push_back(Recipe(ComposeEntryList{Item(K::kStone, 2)}, {Item(K::kGrade21, 1)}));  // better: nothing worn there
  g.items.push_back(Recipe(ComposeEntryList{Item(K::kDress, 5)}, {Item(K::kEssence, 1)}));  // 4 in the bag + 1 worn
  g.items.push_back(Recipe(ComposeEntryList{}, {Item(K::kEssence, 1)}, 0));                  // remind 0
  ComposeRecipe ghost = Recipe(ComposeEntryList{Item(K::kStone, 1)}, {Item(K::kEssence, 1)});
  ghost.godDemConsumes = ComposeGodDem{9, 9, 99, std::nullopt};  // decided by consumes alone
  g.items.push_back(ghost);
  (*t)[4].push_back(g);
  (*t)[57].push_back(ComposeGroup{"二组", {Recipe(ComposeEntryList{Item(K::kEssence, 50)}, {Item(K::kStone, 1)})}, 4, {}});
  ComposeRecipe jobbed = Recipe(ComposeEntryList{Item(K::kStone, 1, 2), Item(K::kEssence, 1, 1)},
                                {Item(K::kGrade22, 1, 2), Item(K::kGrade21b, 1, 1)});
  jobbed.isShow = 1;
  ComposeRecipe by_sex = Recipe(ComposeEntryList{Item(188, 3, std::nullopt, 1), Item(188, 4, std::nullopt, 2)},
                                {Item(189, 1)});
  by_sex.isShow = 1;
  (*t)[7].push_back(ComposeGroup{"职业", {jobbed, by_sex}, 1, {}});
  (*t)[56].push_back(ComposeGroup{"无页", {Recipe(ComposeEntryList{Item(3561, 1)}, {Item(3565, 1)})}, 1, {}});
  return t;
}

class EquipComposeTest : public RefineHost {
 protected:
  EquipComposeTest() {
    CommonCompositeCfg = Table();
    model_ = std::make_unique<EquipmentData>();
  }
  ~EquipComposeTest() override {
    model_.reset();
    CommonCompositeCfg.reset();
  }
  EquipmentData& m() { return *model_; }
  std::unique_ptr<EquipmentData> model_;
};

TEST_F(EquipComposeTest, CountsFlagsAndBetterProducts) {
  Wear(EquipIndex::Dress, kDress);
  Bag({{kStone, 2}, {kDress, 4}});
  int fired = 0;
  ScopedEvent on{GlobalEventSystem::Bind(OtherEventType::EQUIP_COMPOSE, [&] { ++fired; })};

  // Both types of tab 1 have a tab name: type, group, recipe.
  const std::vector<ComposeNode>& tree = m().GetAccordionInfo(1);
  ASSERT_EQ(tree.size(), 2u);
  ASSERT_EQ(tree[0].child.size(), 1u);
  EXPECT_EQ(tree[0].child[0].name, "一组");
  ASSERT_EQ(tree[0].child[0].child.size(), 4u);
  const ComposeNode& first = tree[0].child[0].child[0];
  EXPECT_EQ(first.suitIndex, 3);
  EXPECT_EQ(first.nType, 5);
  EXPECT_EQ(first.id, kGrade21);

  EXPECT_EQ(m().GetComposeRemindNum(1), 3);
  EXPECT_EQ(fired, 1);
  // Depth-first numbers: type 1, group 2, its recipes 3 to 6, type 7, group 8, its recipe 9.
  struct Flag {
    int node, flag;
  } flags[] = {{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 0}, {6, 1}, {7, 0}, {8, 0}, {9, 0}, {10, 0}};
  for (const Flag& f : flags) EXPECT_EQ(m().GetComposeRemindNumByIndex(1, f.node), f.flag) << "node " << f.node;
  EXPECT_EQ(m().GetEquipComposeRemind(), 1) << "only the grade-21 piece beats what is worn";

  Bag({{kStone, 2}, {kDress, 3}});
  EXPECT_EQ(m().GetComposeRemindNum(1), 2) << "3 in the bag and 1 worn fall short of 5";
  EXPECT_EQ(m().GetComposeRemindNumByIndex(1, 4), 0);

  // For transfer job 0 and sex 0 both recipes of tab 2 keep no consume and no product: makeable,
  // yet neither adds to the better-product count.
  EXPECT_EQ(m().GetComposeRemindNum(2), 2);
  EXPECT_EQ(m().GetEquipComposeRemind(), 1);
  EXPECT_TRUE(m().GetAccordionInfo(13).empty());
  EXPECT_EQ(m().GetComposeRemindNum(13), 0);
  EXPECT_EQ(m().GetComposeRemindNumByIndex(3, 1), 0) << "a tab never counted";
}

TEST_F(EquipComposeTest, TreesFollowTheRoleWhileTheTableStaysAsItWas) {
  role().SetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB, 2);
  auto recipe_of = [&]() -> const ComposeRecipe& { return *m().GetAccordionInfo(2).at(0).child.at(0).child.at(0).recipe; };
  ASSERT_EQ(recipe_of().consumes->size(), 1u);
  EXPECT_EQ(recipe_of().consumes->front().id, kStone);
  EXPECT_EQ(recipe_of().Product()->id, kGrade22);

  role().SetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB, 1);
  EXPECT_EQ(recipe_of().Product()->id, kGrade22) << "the cached tree stands until a rebuild";
  m().GetAccordionInfo(2, true);
  EXPECT_EQ(recipe_of().consumes->front().id, kEssence);
  EXPECT_EQ(recipe_of().Product()->id, kGrade21b);
  EXPECT_EQ((*CommonCompositeCfg)[7][0].items[0].consumes->size(), 2u) << "the shared table is never written";
}

// Tab 5 under a limit table: the Wu types (28 to 30) wait for the Wu tab, type 31 does not; the
// rebirth type shows its groups up to the first one the role's level keeps closed.
TEST_F(EquipComposeTest, LimitTableGatesTypesAndGroups) {
  auto& t = const_cast<CommonCompositeTable&>(*CommonCompositeCfg);
  for (int type : {17, 29, 31}) t[type - 1].push_back(ComposeGroup{"组" + std::to_string(type), {}, 1, {}});
  t[16].push_back(ComposeGroup{"二阶", {}, 2, {}});
  t[16].push_back(ComposeGroup{"三阶", {}, 3, {}});
  auto limits = std::make_shared<CompositeLimitTable>();
  (*limits)[29] = CompositeLimit{};
  (*limits)[17].groups[2].openLevel = 80;
  (*limits)[17].groups[3].openLevel = 60;
  CompositeLimitCfg = limits;
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 70);
  auto shown = [&] {
    std::vector<std::string> names;
    for (const ComposeNode& type : m().GetAccordionInfo(5, true))
      for (const ComposeNode& g : type.child) names.push_back(g.name);
    return names;
  };
  using S = std::vector<std::string>;
  EXPECT_EQ(shown(), (S{"组17", "组31"}));
  three().tab_open[2] = true;
  EXPECT_EQ(shown(), (S{"组17", "组29", "组31"}));
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 80);
  EXPECT_EQ(shown(), (S{"组17", "二阶", "三阶", "组29", "组31"}));
  CompositeLimitCfg.reset();
}

TEST_F(EquipComposeTest, OffersAndListenersFollowTheRole) {
  role().SetAttr(OBJ_ATTR::ACTOR_SEX, 1);
  ASSERT_TRUE(m().GetIsShowCompose(188).has_value());
  EXPECT_EQ(m().GetIsShowCompose(188)->count, 3);
  role().SetAttr(OBJ_ATTR::ACTOR_SEX, 2);
  ASSERT_TRUE(m().GetIsShowCompose(188).has_value());
  EXPECT_EQ(m().GetIsShowCompose(188)->count, 4) << "rebuilt for the new sex";
  EXPECT_FALSE(m().GetIsShowCompose(kStone).has_value()) << "the job-2 consume is not the role's";

  const auto& listen = m().GetItemConsumesCfg();
  EXPECT_EQ(listen.at(kStone), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(listen.at(kEssence), (std::vector<int32_t>{1, 2}));
  EXPECT_FALSE(listen.contains(3561)) << "type 57 is on no tab";

  m().SetComposeUpQiangHuaHc(1, 2);
  m().SetComposeUpQiangHuaHc(3, 4);
  m().SetComposeUpQiangHuaHc(1, std::nullopt);
  EXPECT_EQ(m().GetComposeUpQiangHuaHcNum(), 4);
}

}  // namespace
