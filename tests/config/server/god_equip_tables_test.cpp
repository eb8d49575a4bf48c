// The god equipment and god cast tables as they ship and the god-equipment model's and window's
// reads of them: strengthening, suits, advancing, god cast, effects and appearance.
#include <gtest/gtest.h>

#include "config/server/god_equip_tables.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Loads the god equipment and god cast modules and checks both their rows and the functions that
// read them. The fixture's constructor fills the table globals through a registry, the tests read
// them through E() and C(), and the destructor empties them again. Positions and levels count from
// 1 in the function calls, while the table vectors are indexed from 0, so level 5 of position 2 is
// [1][4]. Held() stands in for the player's bag, and the cost summary test builds its own lists
// and needs no loaded table.
class GodEquipTablesTest : public TestHost {
 protected:
  GodEquipTablesTest() : registry_(ShippedServerRegistry()) {
    for (std::string_view m : {server_path::kGodEquipConfig, server_path::kGodEquipGodCastConfig})
      EXPECT_TRUE(registry_->Require(ServerModule(m)).is_loaded_mark()) << m;
  }
  // The tables hang on globals, not on the fixture, so they are reset here; otherwise a later test
  // would find them still set and could pass without loading anything.
  ~GodEquipTablesTest() override {
    GodEquipPosConfig.reset();
    GodEquipModelEnum.reset();
    GodEquipEffectID.reset();
    GodEquipNotShowModelID.reset();
    GodEquipConfig.reset();
    GodEquipGodCastConfig.reset();
  }
  // Dereferences the global without a check, so it may be called only after the constructor has
  // loaded the module.
  const GodEquipTable& E() { return *GodEquipConfig; }
  const GodEquipGodCastTable& C() { return *GodEquipGodCastConfig; }
  std::unique_ptr<ModuleRegistry> registry_;
};

using V = std::vector<int32_t>;

// Keeps the list order and drops every field but id and count, so a comparison also fails on
// reordered entries. The dropped fields are checked apart, by check_entries below.
std::vector<std::pair<int32_t, int32_t>> Costs(const GodEquipCostList& list) {
  std::vector<std::pair<int32_t, int32_t>> v;
  for (const GodEquipCostEntry& e : list) v.emplace_back(e.id, e.count);
  return v;
}
using Cost = std::vector<std::pair<int32_t, int32_t>>;

// Holdings: items by id, bound coin by kind 3.
HeldAmountFn Held(std::map<int32_t, int64_t> items, int64_t bind_coin) {
  // Captures by value, so the returned function stays usable after the arguments are gone.
  return [=](int32_t id, int32_t kind) -> int64_t {
    // Id 0 marks a currency entry, which is told apart by its kind; a currency other than bound
    // coin is answered as 0. For any other id the kind is ignored.
    if (id == 0) return kind == tagAwardType::qatBindMoney ? bind_coin : 0;
    auto it = items.find(id);
    return it == items.end() ? 0 : it->second;
  };
}

TEST_F(GodEquipTablesTest, ShippedGlobals) {
  // Stops the test at once if a global is null, since everything below dereferences them.
  ASSERT_TRUE(GodEquipPosConfig && GodEquipModelEnum && GodEquipEffectID && GodEquipNotShowModelID && GodEquipConfig &&
              GodEquipGodCastConfig);
  EXPECT_EQ(E().GodEquipNumber, 10);
  EXPECT_EQ(E().GodEquiPosName, (std::vector<std::string>{"神器", "神甲", "头盔", "项链", "戒指", "护腕", "腰带", "鞋子", "虎符", "战袍"}));
  EXPECT_EQ(E().GodEquipIndexCorrespondPos, (V{19, 20, 21, 22, 23, 24, 25, 26, 124, 125}));
  EXPECT_EQ(*GodEquipEffectID, (V{201, 202, 206, 230, 232, 231, 205, 204}));
  // Each effect id must have an offset row, because the effect lookup joins the two tables by that
  // id. Only 206, the effect of position 3, is shifted, by 40 in y.
  for (int32_t id : *GodEquipEffectID) {
    ASSERT_EQ(GodEquipPosConfig->count(id), 1u) << id;
    EXPECT_EQ(GodEquipPosConfig->at(id).posX, 0);
    EXPECT_EQ(GodEquipPosConfig->at(id).posY, id == 206 ? 40 : 0);
  }
  EXPECT_EQ(GodEquipModelEnum->at("GodWeaponIndex"), 1);
  EXPECT_EQ(GodEquipModelEnum->at("GodClothIndex"), 2);
  EXPECT_TRUE(GodEquipNotShowModelID->empty());
  EXPECT_EQ(E().GodEquipPosStrongConfig.openLv, (V{0, 1}));
  EXPECT_EQ(E().GodEquipPosStrongConfig.BroadcastStrengtherLV2, 100);

  // Position 1's strengthening costs as they ship; every cost entry has the table's own fields.
  const Cost first[] = {{{5040, 8}},  {{5040, 10}}, {{5040, 12}}, {{5040, 14}, {5126, 1}}, {{5040, 16}, {5126, 1}},
                        {{5040, 20}, {5126, 1}}, {{5040, 24}, {5126, 2}}, {{5040, 28}, {5126, 2}},
                        {{5040, 32}, {5126, 3}}, {{5040, 36}, {5126, 3}}};
  const auto& strong = E().GodEquipPosStrongConfig.GodEquipPosStrongConsumes;
  ASSERT_EQ(strong.size(), 10u);
  ASSERT_EQ(strong[0].size(), 10u);
  for (size_t l = 0; l < 10; ++l) EXPECT_EQ(Costs(strong[0][l]), first[l]) << "level " << l + 1;
  // Covers the fields that Costs() leaves out, for strengthening, advancing and god cast lists
  // alike.
  auto check_entries = [](const GodEquipCostList& list) {
    for (const GodEquipCostEntry& e : list) {
      EXPECT_EQ(e.bind, -1);
      EXPECT_EQ(e.quality, 0);
      EXPECT_EQ(e.strong, 0);
      EXPECT_TRUE(e.type == 0 || e.type == tagAwardType::qatBindMoney) << e.type;
    }
  };
  for (const auto& pos : strong)
    for (const auto& level : pos) check_entries(level);
  for (const auto& pos : E().GodEquipAdvancedConfig.GodEquipPosAdvancedConsumeAndAward) {
    EXPECT_FALSE(pos.empty());
    for (const auto& level : pos) check_entries(level.consumes);
  }

  EXPECT_EQ(C().GodEquipNumber, 8);
  EXPECT_EQ(C().GodEquiPosName.size(), 8u);
  EXPECT_EQ(C().GodEquiPosName[2], "护肩");
  ASSERT_EQ(C().GodEquipPromotePercentageCfg.size(), 8u);
  // The eleven figures stand for god cast levels 0 to 10, and only the one for level 1 differs by
  // position: position 3 has 0, 3, 6, 8 and so on.
  for (int32_t i = 1; i <= 8; ++i)
    EXPECT_EQ(C().GodEquipPromotePercentageCfg[static_cast<size_t>(i - 1)], (V{0, i, 6, 8, 9, 10, 12, 14, 15, 20, 30}));
  const auto& cast = C().GodEquipPosGodCastConsumes;
  ASSERT_EQ(cast.size(), 8u);
  // Counts per level of items 3653 and 3654. A second count of 0 means the entry is absent, not
  // present with 0: level 3 expects only {3653, 12}, level 4 expects {3653, 14} and {3654, 1}.
  const int32_t main[] = {8, 10, 12, 14, 16, 20, 24, 28, 32, 36}, second[] = {0, 0, 0, 1, 1, 1, 2, 2, 3, 3};
  for (size_t l = 0; l < 10; ++l) {
    Cost want{{3653, main[l]}};
    if (second[l]) want.emplace_back(3654, second[l]);
    EXPECT_EQ(Costs(cast[0][l].consumes), want) << "level " << l + 1;
  }
  for (const auto& pos : cast)
    for (const auto& level : pos) check_entries(level.consumes);
  EXPECT_EQ(C().GodEquipPosGodCastAttrCfg.size(), 8u);
}

TEST_F(GodEquipTablesTest, StrengthenCostsAndAttributes) {
  // The argument is the level already reached, so 3 gives the cost of level 4, which is index 3 in
  // the table.
  const GodEquipCostList* next = GodEquipNextStrongCost(E(), 1, 3);
  ASSERT_TRUE(next);
  EXPECT_EQ(Costs(*next), (Cost{{5040, 14}, {5126, 1}}));
  EXPECT_EQ(Costs(*GodEquipNextStrongCost(E(), 1, 0)), (Cost{{5040, 8}}));
  EXPECT_EQ(GodEquipNextStrongCost(E(), 1, 10), nullptr) << "the top: the button is disabled";
  // Positions run from 1 to 10; one outside on either side gives null instead of an index out of
  // range.
  EXPECT_EQ(GodEquipNextStrongCost(E(), 11, 0), nullptr);
  EXPECT_EQ(GodEquipNextStrongCost(E(), 0, 0), nullptr);

  const auto& attrs = E().GodEquipPosStrongConfig.GodEquipPosStrongAttrCfg;
  // Level 0 has no row of its own. The current list then takes the shape of level 1 with each
  // value 0, and next is level 1 itself.
  const GodEquipAttrView zero = GodEquipStrongAttrs(E(), 2, 0);
  EXPECT_EQ(Values(zero.current), V(attrs[1][0].size(), 0));
  ASSERT_TRUE(zero.next);
  EXPECT_EQ(Values(*zero.next), Values(attrs[1][0]));
  EXPECT_TRUE(attrs[1][0][1].job) << "entries may be for one profession";

  // Level 5 reads index 4 as current and index 5 as next.
  const GodEquipAttrView mid = GodEquipStrongAttrs(E(), 2, 5);
  EXPECT_EQ(Values(mid.current), Values(attrs[1][4]));
  EXPECT_EQ(Values(*mid.next), Values(attrs[1][5]));
  const GodEquipAttrView top = GodEquipStrongAttrs(E(), 2, 10);
  EXPECT_FALSE(top.current.empty());
  EXPECT_FALSE(top.next) << "the top-level text";
  // A level above the top has no row, so the list is empty, unlike level 0, which answers with
  // zeros.
  EXPECT_TRUE(GodEquipStrongAttrs(E(), 2, 11).current.empty());
  EXPECT_TRUE(GodEquipStrongAttrs(E(), 11, 1).current.empty()) << "a position past the number";
  EXPECT_FALSE(GodEquipStrongAttrs(E(), 11, 0).next);
}

TEST(GodEquipCost, SummaryOfALevel) {
  auto entry = [](int32_t type, int32_t id, int32_t count, int32_t yb) {
    GodEquipCostEntry e;
    e.type = type;
    e.id = id;
    e.count = count;
    e.bind = -1;
    e.needYb = yb;
    return e;
  };
  struct Case {
    GodEquipCostList cost;
    int32_t item, count, yb, coin;
  } cases[] = {
      {{entry(0, 5040, 14, 0), entry(0, 5126, 1, 20)}, 5126, 1, 20, 0},  // the last entry that is not bound coin
      {{entry(0, 5040, 14, 5), entry(3, 0, 5000, 0)}, 5040, 14, 5, 5000},
      {{entry(3, 0, 5000, 0)}, 0, 0, 0, 5000},
      {{}, 0, 0, 0, 0},
  };
  // Bound coin goes to its own total and leaves the item fields alone: 14 of item 5040 plus 5000
  // coin gives item 5040, count 14 and coin 5000. A list with only coin leaves the item at 0.
  for (const Case& c : cases) {
    const GodEquipCostSummary s = GodEquipCostSummaryOf(c.cost);
    EXPECT_EQ(s.item_id, c.item);
    EXPECT_EQ(s.count, c.count);
    EXPECT_EQ(s.needYb, c.yb);
    EXPECT_EQ(s.bind_coin, c.coin);
  }
}

TEST_F(GodEquipTablesTest, SuitsFollowTheLowestLevel) {
  // Strengthen suit rows at 3, 5, 8 and 10; advance suit rows at 1, 3 and 5.
  auto all = [](int32_t level, int32_t lowest_at = -1) {
    // Gives ten positions one level, and the first position another when lowest_at is not
    // negative.
    V v(10, level);
    if (lowest_at >= 0) v[0] = lowest_at;
    return v;
  };
  struct Case {
    V levels;
    std::optional<int32_t> current, next;
  } cases[] = {
      {all(5), 5, 8},         // at a row
      {all(9, 6), 5, 8},      // between rows, the lowest position decides
      {all(9, 2), {}, 3},     // below the first
      {all(10), 10, {}},      // at the last
      {all(12), 10, {}},      // above it
      {V{9, 9, 9}, {}, 3},    // positions without a level are at 0
  };
  // The current suit is the highest row not above the lowest level, and next is the first row
  // above it. With nine positions at 9 and one at 6, the rows 3, 5, 8, 10 give 5 and 8.
  for (const Case& c : cases) {
    const auto v = GodEquipStrongSuit(E(), c.levels);
    // Either side may be missing, so it is turned into an optional before its level is compared.
    EXPECT_EQ(v.current ? std::optional<int32_t>(v.current->strengLv) : std::nullopt, c.current);
    EXPECT_EQ(v.next ? std::optional<int32_t>(v.next->strengLv) : std::nullopt, c.next);
  }
  // The lowest level is 2, which lies between advance rows 1 and 3.
  const auto adv = GodEquipAdvanceSuit(E(), all(4, 2));
  ASSERT_TRUE(adv.current && adv.next);
  EXPECT_EQ(adv.current->suitLv, 1);
  EXPECT_EQ(adv.next->suitLv, 3);
  // The second argument is the number of positions to look at. A negative level counts as 0, so
  // the result is 0 and not -1.
  EXPECT_EQ(GodEquipLowestLevel({4, -1, 6}, 3), 0);
  EXPECT_EQ(GodEquipLowestLevel({4, 7, 6}, 3), 4);
}

TEST_F(GodEquipTablesTest, Advancing) {
  EXPECT_EQ(GodEquipAdvanceItem(E(), 1, 1), 5311);
  EXPECT_EQ(GodEquipAdvanceItem(E(), 10, 3), 5403);
  // Level 0, a level past the last row and a position past the last all answer item 0.
  EXPECT_EQ(GodEquipAdvanceItem(E(), 1, 0), 0);
  EXPECT_EQ(GodEquipAdvanceItem(E(), 1, 6), 0);
  EXPECT_EQ(GodEquipAdvanceItem(E(), 11, 1), 0);
  EXPECT_FALSE(GodEquipFullyAdvanced(E(), 1, 4));
  // The last level differs by position: position 1 is finished at 5, position 9 already at 3.
  EXPECT_TRUE(GodEquipFullyAdvanced(E(), 1, 5));
  EXPECT_TRUE(GodEquipFullyAdvanced(E(), 9, 3));
  EXPECT_TRUE(GodEquipFullyAdvanced(E(), 11, 0)) << "no rows: nothing to advance";

  // Level 1 of position 1 takes one item 5201 and 100000 bound coin.
  EXPECT_TRUE(GodEquipCanAdvance(E(), 1, 0, Held({{5201, 1}}, 100000)));
  // One coin short is enough to refuse, although the item is there.
  EXPECT_FALSE(GodEquipCanAdvance(E(), 1, 0, Held({{5201, 1}}, 99999)));
  EXPECT_FALSE(GodEquipCanAdvance(E(), 1, 0, Held({}, 1 << 30)));
  EXPECT_FALSE(GodEquipCanAdvance(E(), 1, 5, Held({{5201, 99}}, 1 << 30))) << "fully advanced";
}

TEST_F(GodEquipTablesTest, GodCast) {
  // Covers the dearest level of position 1, 36 and 3 items, so a refusal with these holdings comes
  // from the levels and not from the cost.
  const HeldAmountFn plenty = Held({{3653, 999}, {3654, 999}}, 0);
  // The numbers are the position, its advance level and its god cast level. Going from cast level
  // 0 to 1 takes 8 of item 3653, so 8 pass and 7 fail.
  EXPECT_TRUE(GodCastPossible(C(), E(), 1, 5, 0, Held({{3653, 8}}, 0)));
  EXPECT_FALSE(GodCastPossible(C(), E(), 1, 5, 0, Held({{3653, 7}}, 0)));
  EXPECT_TRUE(GodCastPossible(C(), E(), 1, 5, 3, Held({{3653, 14}, {3654, 1}}, 0)));
  EXPECT_FALSE(GodCastPossible(C(), E(), 1, 5, 3, Held({{3653, 14}}, 0))) << "every entry is needed";
  EXPECT_FALSE(GodCastPossible(C(), E(), 1, 4, 0, plenty)) << "not fully advanced";
  EXPECT_FALSE(GodCastPossible(C(), E(), 1, 5, 10, plenty)) << "the top god-cast level";
  // The god cast table has only 8 positions, so these two are refused even at their last advance
  // level.
  for (int32_t pos : {9, 10}) EXPECT_FALSE(GodCastPossible(C(), E(), pos, 3, 0, plenty)) << pos;

  // Positions 9 and 10 fully advanced light nothing; position 3 fully advanced does.
  const V advance_9_10{0, 0, 0, 0, 0, 0, 0, 0, 3, 3};
  EXPECT_FALSE(GodCastRemind(C(), E(), advance_9_10, V(10, 0), plenty));
  const V advance_3{0, 0, 5, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_TRUE(GodCastRemind(C(), E(), advance_3, V(10, 0), plenty));
  // Position 3 is the only one fully advanced and is already at cast level 10, so nothing is left
  // to remind of. The shorter list is accepted.
  EXPECT_FALSE(GodCastRemind(C(), E(), advance_3, V{0, 0, 10}, plenty));
  EXPECT_FALSE(GodCastRemind(C(), E(), {}, {}, plenty));

  struct Case {
    int32_t pos, level, current, next;
  } percents[] = {{3, 0, 0, 3}, {3, 9, 20, 30}, {3, 10, 30, 0}, {3, 11, 0, 0}, {1, 1, 1, 6}, {9, 0, 0, 0}};
  // The level is the index into the percentage row: position 3 at level 9 reads 20 and then 30. At
  // level 10 next is 0, and past the row or the eight positions both are 0.
  for (const Case& c : percents) {
    const GodCastPercent p = GodCastPercents(C(), c.pos, c.level);
    EXPECT_EQ(p.current, c.current) << c.pos << "/" << c.level;
    EXPECT_EQ(p.next, c.next) << c.pos << "/" << c.level;
  }

  const GodEquipAttrView zero = GodCastAttrs(C(), 3, 0);
  EXPECT_EQ(Values(zero.current), (V{0, 0}));
  EXPECT_EQ(Values(*zero.next), Values(C().GodEquipPosGodCastAttrCfg[2][0]));
  EXPECT_FALSE(GodCastAttrs(C(), 3, 10).next);
  EXPECT_TRUE(GodCastAttrs(C(), 9, 1).current.empty());
}

TEST_F(GodEquipTablesTest, EffectsAndAppearance) {
  // Position 3 picks the third effect id, 206, and that id then picks the offset row.
  const auto third = GodEquipEffectOf(*GodEquipEffectID, *GodEquipPosConfig, 3);
  ASSERT_TRUE(third && third->offset);
  EXPECT_EQ(third->id, 206);
  EXPECT_EQ(third->offset->posY, 40);
  EXPECT_EQ(GodEquipEffectOf(*GodEquipEffectID, *GodEquipPosConfig, 8)->id, 204);
  EXPECT_FALSE(GodEquipEffectOf(*GodEquipEffectID, *GodEquipPosConfig, 9)) << "positions 9 and 10 have no effect";
  EXPECT_FALSE(GodEquipEffectOf(*GodEquipEffectID, *GodEquipPosConfig, 0));
  // Without an offset row the effect is still found; only its offset is null, so callers must test
  // the two separately.
  EXPECT_FALSE(GodEquipEffectOf(*GodEquipEffectID, {}, 1)->offset);

  EXPECT_EQ(GodEquipAppearanceOf(*GodEquipModelEnum, 1), GodEquipAppearance::Weapon);
  EXPECT_EQ(GodEquipAppearanceOf(*GodEquipModelEnum, 2), GodEquipAppearance::Cloth);
  // A position other than 1 and 2 also answers Cloth.
  EXPECT_EQ(GodEquipAppearanceOf(*GodEquipModelEnum, 7), GodEquipAppearance::Cloth);
}

}  // namespace
