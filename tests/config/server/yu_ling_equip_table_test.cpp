// The spirit equipment table as it ships and the spirit tab's reads: attributes and costs by
// slot and level, the tab's opening, the effects and the red marks.
#include <gtest/gtest.h>

#include <map>

#include "config/server/server_paths.h"
#include "config/server/strength_index.h"
#include "config/server/yu_ling_equip_table.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Building the fixture runs the shipped module, which fills the global YuLingEquipConfig that the
// tests read. The destructor clears that global, so a later test in the same process starts
// without this table.
class YuLingEquipTableTest : public TestHost {
 protected:
  YuLingEquipTableTest() : registry_(ShippedServerRegistry()) {
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kYuLingEquipConfig)).is_loaded_mark());
  }
  ~YuLingEquipTableTest() override { YuLingEquipConfig.reset(); }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(YuLingEquipTableTest, ShippedTable) {
  ASSERT_TRUE(YuLingEquipConfig);
  const YuLingEquipTable& t = *YuLingEquipConfig;
  EXPECT_EQ(t.openlevel, (std::vector<int32_t>{6, 80}));
  // The three effect lists hold one entry per level, with level 1 at index 0, so this length must
  // match the top level.
  ASSERT_EQ(t.CellEffectId.size(), static_cast<size_t>(kYuLingTopLevel));
  EXPECT_EQ(t.CellEffectId, (std::vector<int32_t>{46, 45, 44, 44, 44, 44, 44, 44, 44, 44}));
  EXPECT_EQ(t.EquipTipEffectId, (std::vector<int32_t>{700, 701, 702, 703, 704, 704, 704, 704, 704, 704}));
  EXPECT_EQ(t.WhiteTigerEffectId, t.EquipTipEffectId);
  EXPECT_EQ(t.ItemTipEffectId, t.EquipTipEffectId);
  EXPECT_EQ(t.ActiveLabel.at(1), 1);
  EXPECT_EQ(t.ActiveLabel.at(10), 3);
  EXPECT_EQ(t.EquiPosName.count(STRENGTH_INDEX::Decoration), 0u);
  EXPECT_EQ(t.EquiPosName.at(STRENGTH_INDEX::Shoes), "鞋子");
  // Eleven positions, the decoration slot's empty, ten levels elsewhere.
  ASSERT_EQ(t.YuLingEquipAttrCfg.size(), 11u);
  ASSERT_EQ(t.YuLingEquipconsumes.size(), 11u);
  // The bound is inclusive because StrengthCount is 10, the last slot index and not the number of
  // slots: 0 to 10 makes eleven.
  for (int32_t slot = 0; slot <= STRENGTH_INDEX::StrengthCount; ++slot) {
    // Only slot 4 is in CancelEquipIndex. Its list is empty but still present, so indexing by slot
    // number works for the slots after it.
    const size_t levels = IsCancelEquipIndex(slot) ? 0u : 10u;
    EXPECT_EQ(t.YuLingEquipAttrCfg[slot].size(), levels) << slot;
    EXPECT_EQ(t.YuLingEquipconsumes[slot].size(), levels) << slot;
    for (const AttrList& attrs : t.YuLingEquipAttrCfg[slot]) EXPECT_FALSE(attrs.empty()) << slot;
    for (const YuLingLevelCost& c : t.YuLingEquipconsumes[slot]) {
      // YuLingCost reports a bound-coin row as no cost, so a shipped row of that type would show
      // nothing and light no mark.
      EXPECT_EQ(c.consumes.type, tagAwardType::qatEquipment) << slot;
      EXPECT_GT(c.consumes.count, 0);
    }
  }
  EXPECT_EQ(CancelEquipIndex.size(), 1u);
  EXPECT_EQ(CancelEquipIndex[0], 4);
  EXPECT_EQ(STRENGTH_INDEX::StrengthCount, 10);
}

TEST_F(YuLingEquipTableTest, AttributesAndCosts) {
  const YuLingEquipTable& t = *YuLingEquipConfig;
  // Slot 5 is the sixth position: the decoration slot's empty list keeps it there.
  ASSERT_TRUE(YuLingAttrs(t, STRENGTH_INDEX::Bracelet, 1));
  EXPECT_EQ(YuLingAttrs(t, STRENGTH_INDEX::Bracelet, 1)->front().type, 21);
  EXPECT_EQ(YuLingAttrs(t, STRENGTH_INDEX::Weapon, 10)->front().value, 600);
  // Levels count from 1 to 10 and slots from 0 to 10. Anything outside gives a null pointer, not
  // the nearest row, and so does the decoration slot with its empty list. Callers must test the
  // result before reading it.
  struct None {
    int32_t slot, level;
  } none[] = {{0, 0}, {0, 11}, {0, -1}, {-1, 1}, {11, 1}, {STRENGTH_INDEX::Decoration, 1}};
  for (const None& n : none) EXPECT_EQ(YuLingAttrs(t, n.slot, n.level), nullptr) << n.slot << "/" << n.level;

  using P = std::pair<int32_t, int32_t>;
  // The pair is item id, then count. The material changes on the way up: level 6 takes one 4902
  // and level 10 takes five.
  EXPECT_EQ(YuLingCost(t, 0, 1), P(4901, 1));
  EXPECT_EQ(YuLingCost(t, 10, 6), P(4902, 1));
  EXPECT_EQ(YuLingCost(t, 0, 10), P(4902, 5));
  struct Zero {
    int32_t slot, level;
  } zero[] = {{0, 11}, {0, 0}, {STRENGTH_INDEX::Decoration, 1}, {-1, 1}, {11, 1}};
  // Where YuLingAttrs gives null, the cost is the pair 0, 0, so an id of 0 means there is nothing
  // to pay or show.
  for (const Zero& z : zero) EXPECT_EQ(YuLingCost(t, z.slot, z.level), P(0, 0)) << z.slot << "/" << z.level;

  // A bound-coin material costs nothing to show; a slot whose list is shorter than the level too.
  YuLingEquipTable fixture = RowsFromJson<YuLingEquipTable>(R"({"YuLingEquipconsumes": [
    [{"consumes": {"type": 3, "id": 0, "count": 500000}}, {"consumes": {"type": 0, "id": 4901, "count": 2}}]]})");
  EXPECT_EQ(YuLingCost(fixture, 0, 1), P(0, 0));
  EXPECT_EQ(YuLingCost(fixture, 0, 2), P(4901, 2));
  EXPECT_EQ(YuLingCost(fixture, 0, 3), P(0, 0));
  EXPECT_EQ(YuLingCost(fixture, 1, 1), P(0, 0));
}

TEST_F(YuLingEquipTableTest, TabAndEffects) {
  const YuLingEquipTable& t = *YuLingEquipConfig;
  struct Tab {
    int32_t circle, level;
    bool shown;
  } tabs[] = {{7, 79, false}, {6, 80, true}, {5, 200, false}, {6, 79, false}, {10, 100, true}};
  for (const Tab& c : tabs) EXPECT_EQ(YuLingTabShown(t, c.circle, c.level), c.shown) << c.circle << "/" << c.level;

  EXPECT_EQ(YuLingWhiteTigerEffect(t, 0), 0);
  EXPECT_EQ(YuLingWhiteTigerEffect(t, 1), 700);
  EXPECT_EQ(YuLingWhiteTigerEffect(t, 10), 704);
  EXPECT_EQ(YuLingEquipTipEffect(t, 0), 0);
  EXPECT_EQ(YuLingEquipTipEffect(t, 4), 703);
  EXPECT_EQ(YuLingCellEffect(t, 0), 0);
  EXPECT_EQ(YuLingCellEffect(t, 1), 46);
  EXPECT_EQ(YuLingCellEffect(t, 2), 45);
  EXPECT_EQ(YuLingCellEffect(t, 10), 44);
  EXPECT_EQ(YuLingCellEffect(t, 11), 0);
  // The third argument changes only what happens past the end of the list: level 11 gives 44
  // instead of 0. Level 0 has no effect either way.
  EXPECT_EQ(YuLingCellEffect(t, 11, true), 44) << "a transformation cell without an entry";
  EXPECT_EQ(YuLingCellEffect(t, 0, true), 0);
}

TEST_F(YuLingEquipTableTest, RedMarks) {
  const YuLingEquipTable& t = *YuLingEquipConfig;
  std::map<int32_t, int64_t> bag{{4901, 3}, {4902, 1}};
  // The lambda reads bag by reference, so clearing the bag further down changes what later checks
  // count.
  BagCountFn count = [&](int32_t id) { return bag.count(id) ? bag.at(id) : 0; };
  struct Case {
    int32_t slot, level;
    // The level here is the one already reached, and the mark asks whether the bag covers the
    // next. At level 2 the three stones held just meet the three needed; at level 3 they fall one
    // short of four.
    bool mark;
  } cases[] = {
      {0, 0, true},    // level 1 costs one stone
      {0, 2, true},    // level 3 costs three
      {0, 3, false},   // level 4 costs four
      {0, 5, true},    // level 6: one of the second stone
      {0, 6, false},
      {0, 10, false},  // the top level has no next cost
      {STRENGTH_INDEX::Decoration, 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(YuLingCellRemind(t, c.slot, c.level, count), c.mark) << c.slot << "/" << c.level;

  // The workshop dot looks at every slot but the decoration slot.
  std::map<int32_t, int32_t> levels;
  // A slot missing from the map counts as level 10, which has no next cost. The dot therefore
  // starts at 0, and each later step can be put down to the one slot it lowers.
  auto level_of = [&](int32_t slot) { return levels.count(slot) ? levels.at(slot) : 10; };
  EXPECT_EQ(YuLingRemindNum(t, level_of, count), 0);
  levels[STRENGTH_INDEX::Decoration] = 0;
  EXPECT_EQ(YuLingRemindNum(t, level_of, count), 0);
  levels[STRENGTH_INDEX::Shoes] = 0;
  EXPECT_EQ(YuLingRemindNum(t, level_of, count), 1);
  bag.clear();
  EXPECT_EQ(YuLingRemindNum(t, level_of, count), 0);

  // A bound-coin level never lights a mark.
  YuLingEquipTable fixture = RowsFromJson<YuLingEquipTable>(
      R"({"YuLingEquipconsumes": [[{"consumes": {"type": 3, "id": 0, "count": 500000}}]]})");
  // The counter claims 2^40 of whatever id it is asked for, so a shortage cannot be what keeps the
  // mark dark.
  EXPECT_FALSE(YuLingCellRemind(fixture, 0, 0, [](int32_t) { return int64_t{1} << 40; }));
}

}  // namespace
