// The workshop model's slot strengthening over a small table of our own: defaults of slots
// without a record, the attribute and cost lookups, the stars, the lowest level and its suit
// rows, and the red dots against the bag and the bound coin.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "config/server/equip_pos_strong_table.h"
#include "equipment_host.h"
#include "game/equipment/equipment_data.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"

namespace {

constexpr int kStone = EquipmentHost::kSoulItem;  // any item of the bag fixture serves as the material

EquipStrongCostEntry Material(int id, int count, std::optional<int> need_yb = std::nullopt) {
  return {0, id, count, need_yb};
}
EquipStrongCostEntry BindMoney(int count) { return {tagAwardType::qatBindMoney, 0, count, std::nullopt}; }

// Slots 0 .. 10 of three levels; slot 1's level-1 cost puts the bound coin first; slot 2 has
// two material entries at level 1; slot 3 only bound coin; slot 10 has no cost row at all.
// Suit rows of the base set at 3 and 6, and one of another group that the walks skip.
std::shared_ptr<const EquipPosStrongTable> Table() {
  EquipPosStrongTable t;
  for (int slot = 0; slot <= 10; ++slot) {
    std::vector<AttrList> attrs;
    std::vector<EquipStrongCost> costs;
    for (int lv = 1; lv <= 3; ++lv) {
      attrs.push_back({AttrEntry{5, 10 * lv * (slot + 1), {}}});
      costs.push_back({Material(kStone, lv, 7 * lv), BindMoney(100 * lv)});
    }
    t.EquipPosStrongAttrCfg.push_back(attrs);
    t.EquipPosStrongConsumes.push_back(slot == 10 ? std::vector<EquipStrongCost>{} : costs);
  }
  t.EquipPosStrongConsumes[1][0] = {BindMoney(100), Material(kStone, 1, 7)};
  t.EquipPosStrongConsumes[2][0] = {Material(kStone, 1), Material(EquipmentHost::kBracelet, 4, 9), BindMoney(50)};
  t.EquipPosStrongConsumes[3][0] = {BindMoney(300)};
  t.EquiPosStrongSuitAttrCfg = {{1, 3, {AttrEntry{5, 1, {}}}}, {2, 4, {}}, {1, 6, {AttrEntry{5, 2, {}}}}};
  t.PropList = {90, 80, 70};
  return std::make_shared<const EquipPosStrongTable>(std::move(t));
}

class StrengthenModel : public EquipmentHost {
 protected:
  StrengthenModel() { EquipPosStrongConfig = Table(); }
  ~StrengthenModel() override { EquipPosStrongConfig.reset(); }
  void Levels(const std::map<int, int>& levels) {
    std::map<int, EQUIP_STRENGTHEN_INFO> list;
    for (const auto& [slot, level] : levels) list[slot] = {slot, 0, level};
    model.SetStrengthList(std::move(list));
  }
  EquipmentData model;
};

TEST_F(StrengthenModel, SlotsWithoutARecordReadAsLevelZeroAndLookupsOutsideTheRowsGiveNothing) {
  const EQUIP_STRENGTHEN_INFO r = model.GetOneStrengthList(3);
  EXPECT_EQ(r.slot, 3);
  EXPECT_EQ(r.strengthen_level, 0);
  EXPECT_EQ(r.strengthen_exp, 0);
  EXPECT_EQ(model.GetOneStrengthLvByEquipIndex(3), std::nullopt);
  EXPECT_EQ(model.GetAllStrengthLevel(), 0);
  EXPECT_EQ(model.GetEquipStrengthLevel(), 0);
  EXPECT_EQ(model.GetCurCoordinatesStrengthLvConfig().first, 0);
  EXPECT_EQ(model.GetCurCoordinatesStrengthLvConfig().second, static_cast<const EquipStrongSuitRow*>(nullptr));

  EXPECT_EQ(EquipmentData::GetStrengthenAttrCfg(-1, 1), nullptr);
  EXPECT_EQ(EquipmentData::GetStrengthenAttrCfg(11, 1), nullptr);
  EXPECT_EQ(EquipmentData::GetStrengthenAttrCfg(4, 0), nullptr);
  EXPECT_EQ(EquipmentData::GetStrengthenAttrCfg(4, 4), nullptr);
  ASSERT_NE(EquipmentData::GetStrengthenAttrCfg(4, 2), nullptr);
  EXPECT_EQ(EquipmentData::GetStrengthenAttrCfg(4, 2)->at(0).value, 100);
}

TEST_F(StrengthenModel, TheCostRecordTakesTheLaterEntryOfEachKindInAnyOrder) {
  using C = EquipmentData::StrengthenCost;
  struct Case {
    const char* what;
    int slot, level;
    C cost;
  } cases[] = {
      {"material first", 0, 1, {kStone, 1, 7, 100}},
      {"bound coin first", 1, 1, {kStone, 1, 7, 100}},
      {"two materials: the later", 2, 1, {EquipmentHost::kBracelet, 4, 9, 50}},
      {"bound coin alone", 3, 1, {0, 0, 0, 300}},
      {"a level past the row", 0, 4, {}},
      {"a slot without rows", 10, 1, {}},
      {"a slot past the rows", 11, 1, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(EquipmentData::GetStrengthenConsume(c.slot, c.level), c.cost) << c.what;
  EquipPosStrongConfig.reset();
  EXPECT_TRUE(EquipmentData::GetStrengthenConsume(0, 1).IsZero()) << "no table";
}

TEST_F(StrengthenModel, StarsShowTenToAGradeWithAFullTenthBelowTheNextGrade) {
  using S = EquipmentData::StrengthStar;
  EXPECT_EQ(EquipmentData::FormatStrengthStar(std::nullopt), std::nullopt);
  const std::pair<int, S> cases[] = {{0, {0, 0}},  {1, {0, 1}},  {10, {0, 10}}, {11, {1, 1}},
                                     {20, {1, 10}}, {21, {2, 1}}, {30, {2, 10}}};
  for (const auto& [level, star] : cases) EXPECT_EQ(EquipmentData::FormatStrengthStar(level), star) << level;
}

TEST_F(StrengthenModel, TheLowestLevelLeavesTheDecorationOutAndPicksTheSuitRowsOfTheBaseSet) {
  int changes = 0;
  ScopedEvent on_change{GlobalEventSystem::Bind(OtherEventType::STRENGTH_INFO_CHANGE, [&] { ++changes; })};
  Levels({{STRENGTH_INDEX::Weapon, 5}, {STRENGTH_INDEX::Decoration, 1}});
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(model.GetEquipStrengthLevel(), 5);
  EXPECT_EQ(model.GetAllStrengthLevel(), 6);
  EXPECT_EQ(model.GetCurCoordinatesStrengthLvConfig().first, 5);
  model.StrengthenChange({STRENGTH_INDEX::Shoes, 0, 2});
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(model.GetOneStrengthLvByEquipIndex(STRENGTH_INDEX::Shoes), 2);

  const EquipPosStrongTable& t = *EquipPosStrongConfig;
  using Row = const EquipStrongSuitRow*;
  const EquipStrongSuitRow* at3 = &t.EquiPosStrongSuitAttrCfg[0];
  const EquipStrongSuitRow* at6 = &t.EquiPosStrongSuitAttrCfg[2];
  struct Case {
    int lowest;
    const EquipStrongSuitRow* current;
    int next_level;
    const EquipStrongSuitRow* next;
  } cases[] = {
      {2, Row{}, 3, at3},  // below the first row
      {4, at3, 6, at6},      // between two (the other group's row at 4 is not one of them)
      {6, at6, 0, at6},      // on the last: no next, the last row
      {9, at6, 0, at6},      // above the last
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lowest);
    Levels({{STRENGTH_INDEX::Weapon, c.lowest}, {STRENGTH_INDEX::Shoes, c.lowest + 4}});
    EXPECT_EQ(model.GetCurCoordinatesStrengthLvConfig(), std::make_pair(c.lowest, c.current));
    EXPECT_EQ(model.GetNextCoordinatesStrengthConfigByCurLevel(), std::make_pair(c.next_level, c.next));
  }
  EXPECT_EQ(model.GetNextCoordinatesStrengthConfigByCurLevel(0), std::make_pair(3, at3));
  EquipPosStrongConfig.reset();
  EXPECT_EQ(model.GetNextCoordinatesStrengthConfigByCurLevel(0), std::make_pair(0, static_cast<const EquipStrongSuitRow*>(nullptr)));
}

TEST_F(StrengthenModel, ASlotIsReadyWhenTheBagCoversTheMaterialAndTheBoundCoinTheCost) {
  EXPECT_EQ(model.GetStrengthenOneRemind(2), 0) << "before any count";
  struct Case {
    const char* what;
    int held;
    int64_t bind_coin;
    std::map<int, int> levels;
    int count;
    std::vector<int> ready;
  } cases[] = {
      // Level 1 costs 1 stone and 100 coin (slot 2 also 4 bracelets); slot 3 costs coin only;
      // slot 10 has no cost row (its material 0 is never in the bag).
      {"one stone, enough coin", 1, 1000, {}, 8, {0, 1, 4, 5, 6, 7, 8, 9}},
      {"bound coin short", 1, 99, {}, 0, {}},
      {"none held", 0, 1000, {}, 0, {}},
      {"level 2 needs two", 1, 1000, {{0, 1}, {4, 1}}, 6, {1, 5, 6, 7, 8, 9}},
      {"the decoration counts", 2, 1000, {{0, 1}, {4, 1}}, 8, {0, 1, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    items().SetDataList(c.held > 0 ? std::vector<ItemRecord>{Rec(kStone, c.held, 0, 1)} : std::vector<ItemRecord>{});
    role().SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, c.bind_coin);
    Levels(c.levels);
    EXPECT_EQ(model.GetStrengthenRemind(), c.count);
    for (int slot = 0; slot <= 10; ++slot)
      EXPECT_EQ(model.GetStrengthenOneRemind(slot),
                std::find(c.ready.begin(), c.ready.end(), slot) != c.ready.end() ? 1 : 0)
          << "slot " << slot;
  }
}

}  // namespace
