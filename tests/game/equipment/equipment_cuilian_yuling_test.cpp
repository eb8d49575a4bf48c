// The workshop model's temper and imbue lines over small tables of our own: the temper cost
// record with its circle, suit levels and lookups outside the rows; the imbue state absent until
// stored, its material lookup, effects and reminder; and both lines' state and result messages
// through the controller.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "config/server/equip_pos_inject_soul_table.h"
#include "config/server/yu_ling_equip_table.h"
#include "equipment_host.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "protocol/equipment_msg.h"
#include "support/sink_net.h"

namespace {

// Builds a temper and an imbue table in memory, installs them in the globals the model reads and
// checks both lines in two stages. GrowthLines calls the model directly, and GrowthFeed adds a
// connection and a controller so that injected messages fill the same model. State is kept by
// equipment slot, and the decoration, slot 4, is dropped from incoming states. The imbue state has
// to be stored before a change can apply to it.
constexpr int kCuilianYulingStone = EquipmentHost::kSoulItem;
constexpr int kOther = EquipmentHost::kBracelet;

// The gold figure belongs to the entry as a whole and is not multiplied by the count: level 2 is
// written as 2 stones and 6 gold, and the cost record returns that 6.
EquipStrongCostEntry CuilianYulingMaterial(int id, int count, std::optional<int> need_yb = std::nullopt) { return {0, id, count, need_yb}; }
EquipStrongCostEntry CuilianYulingBindMoney(int count) { return {tagAwardType::qatBindMoney, 0, count, std::nullopt}; }

// Slots 0 .. 10 of three temper levels: level l costs l stones (gold 3 l) and 100 l coin; slot 1
// puts the coin first, slot 2 has two materials, slot 3 only coin; slot 0's level 2 asks circle 3.
// Suit rows at 2 and 5.
std::shared_ptr<const EquipPosInjectSoulTable> TemperTable() {
  EquipPosInjectSoulTable t;
  // A slot is its index in the outer lists and level l sits at index l - 1, so the special cases
  // below write [0][1] for slot 0, level 2. The decoration gets rows here as well.
  for (int slot = 0; slot <= 10; ++slot) {
    std::vector<AttrList> attrs;
    std::vector<EquipCuiLianCost> costs;
    for (int lv = 1; lv <= 3; ++lv) {
      attrs.push_back({AttrEntry{5, 10 * lv, {}}});
      costs.push_back({{CuilianYulingMaterial(kCuilianYulingStone, lv, 3 * lv), CuilianYulingBindMoney(100 * lv)}, std::nullopt});
    }
    t.EquipPosCuiLianAttrCfg.push_back(attrs);
    t.EquipPosCuiLianConsumes.push_back(costs);
  }
  t.EquipPosCuiLianConsumes[0][1].circle = 3;
  // This replaces the whole list for level 1, so the same material and coin arrive in the opposite
  // order and must still give the same record.
  t.EquipPosCuiLianConsumes[1][0].consume = {CuilianYulingBindMoney(100), CuilianYulingMaterial(kCuilianYulingStone, 1, 3)};
  t.EquipPosCuiLianConsumes[2][0].consume = {CuilianYulingMaterial(kCuilianYulingStone, 1), CuilianYulingMaterial(kOther, 4, 9), CuilianYulingBindMoney(50)};
  t.EquipPosCuiLianConsumes[3][0].consume = {CuilianYulingBindMoney(300)};
  t.EquiPosCuiLianSuitAttrCfg = {{2, {AttrEntry{5, 1, {}}}}, {5, {AttrEntry{5, 2, {}}}}};
  t.PropList = {90, 80, 70};
  return std::make_shared<const EquipPosInjectSoulTable>(std::move(t));
}

// Positions 0 .. 10 of three imbue levels (the decoration's lists empty): level l costs l stones;
// position 3's level 1 costs bound money.
std::shared_ptr<const YuLingEquipTable> ImbueTable() {
  YuLingEquipTable t;
  t.openlevel = {6, 80};
  // Level l reads entry l - 1 in each of the three effect lists: level 2 gives 701 from the second
  // list and level 3 gives 44 from this one.
  t.CellEffectId = {46, 45, 44};
  t.WhiteTigerEffectId = {700, 701, 702};
  t.EquipTipEffectId = {800, 801, 802};
  for (int slot = 0; slot <= 10; ++slot) {
    std::vector<AttrList> attrs;
    std::vector<YuLingLevelCost> costs;
    // The decoration skips its levels, but its empty lists are still pushed below. Without them
    // slot 5 would land at index 4 and every later slot would read its neighbour's rows.
    if (slot != 4)
      for (int lv = 1; lv <= 3; ++lv) {
        attrs.push_back({AttrEntry{9, 5 * lv, {}}});
        costs.push_back({ConsumeEntry{0, kCuilianYulingStone, lv, {}}});
      }
    t.YuLingEquipAttrCfg.push_back(attrs);
    t.YuLingEquipconsumes.push_back(costs);
  }
  t.YuLingEquipconsumes[3][0].consumes = ConsumeEntry{tagAwardType::qatBindMoney, 0, 500, {}};
  return std::make_shared<const YuLingEquipTable>(std::move(t));
}

// The level is the third field of the model's record, whereas the message records further down
// carry it second. Mixing the two orders would compile and silently store level 0.
std::map<int, EQUIP_STRENGTHEN_INFO> Records(const std::map<int, int>& levels) {
  std::map<int, EQUIP_STRENGTHEN_INFO> out;
  for (const auto& [slot, level] : levels) out[slot] = {slot, 0, level};
  return out;
}

class GrowthLines : public EquipmentHost {
 protected:
  GrowthLines() {
    EquipPosInjectSoulCfg = TemperTable();
    YuLingEquipConfig = ImbueTable();
  }
  // Both tables are globals, so they are released here to keep the next test from reading them.
  ~GrowthLines() override {
    EquipPosInjectSoulCfg.reset();
    YuLingEquipConfig.reset();
  }
  EquipmentData model;
};

// The record lists material, count, gold and coin, then the circle, with 0 for whatever the row
// lacks. In slot 2 the first stone is overwritten by 4 of the other item at 9 gold, while the coin
// is a separate kind and stays 50. Levels and slots outside the rows must give the empty record.
TEST_F(GrowthLines, TheTemperCostRecordTakesTheLaterEntryOfEachKindAndTheRowsCircle) {
  using C = EquipmentData::CuiLianCost;
  struct Case {
    const char* what;
    int slot, level;
    C cost;
  } cases[] = {
      {"material first", 0, 1, {{kCuilianYulingStone, 1, 3, 100}, 0}},
      {"a level asking a circle", 0, 2, {{kCuilianYulingStone, 2, 6, 200}, 3}},
      {"bound coin first", 1, 1, {{kCuilianYulingStone, 1, 3, 100}, 0}},
      {"two materials: the later", 2, 1, {{kOther, 4, 9, 50}, 0}},
      {"bound coin alone", 3, 1, {{0, 0, 0, 300}, 0}},
      {"level 0 has no row", 0, 0, {}},
      {"a level past the rows", 0, 4, {}},
      {"a slot past the rows", 11, 1, {}},
      {"a slot below 0", -1, 1, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(EquipmentData::GetCuiLianConsume(c.slot, c.level), c.cost) << c.what;
  EXPECT_EQ(EquipmentData::GetCuiLianAttrCfg(-1, 1), nullptr);
  EXPECT_EQ(EquipmentData::GetCuiLianAttrCfg(11, 1), nullptr);
  EXPECT_EQ(EquipmentData::GetCuiLianAttrCfg(5, 0), nullptr);
  ASSERT_NE(EquipmentData::GetCuiLianAttrCfg(5, 3), nullptr);
  EXPECT_EQ(EquipmentData::GetCuiLianAttrCfg(5, 3)->at(0).value, 30);
}

TEST_F(GrowthLines, TheTemperSuitLevelCountsTheRecordsPresentButTheDecoration) {
  // A slot without a record gives a blank record from one getter and no value from the other, so a
  // caller can tell a missing record from level 0 only through the second.
  EXPECT_EQ(model.GetOneCuiLianList(6).slot, 6);
  EXPECT_EQ(model.GetOneCuiLianList(6).strengthen_level, 0);
  EXPECT_EQ(model.GetOneCuiLianLvByEquipIndex(6), std::nullopt);
  // The cast makes both pairs the same type; a bare nullptr would deduce a different pair.
  EXPECT_EQ(model.GetCurCoordinatesCuiLianLvConfig(), std::make_pair(0, static_cast<const EquipCuiLianSuitRow*>(nullptr)));
  const EquipCuiLianSuitRow* at2 = &EquipPosInjectSoulCfg->EquiPosCuiLianSuitAttrCfg[0];
  const EquipCuiLianSuitRow* at5 = &EquipPosInjectSoulCfg->EquiPosCuiLianSuitAttrCfg[1];

  // The suit level is the lowest among the records present without slot 4: here 3, neither the
  // decoration's 1 nor 0 for the slots without a record. It reaches the row at 2 but not the one
  // at 5.
  model.SetCuiLianList(Records({{0, 3}, {4, 1}}));
  EXPECT_EQ(model.GetCurCoordinatesCuiLianLvConfig(), std::make_pair(3, at2));
  EXPECT_EQ(model.GetNextCoordinatesCuiLianConfigByCurLevel(), std::make_pair(5, at5));
  EXPECT_EQ(model.GetNextCoordinatesCuiLianConfigByCurLevel(7), std::make_pair(0, at5)) << "every row at or below";
  // Unlike the suit level, this sum includes the decoration: 3 + 1.
  EXPECT_EQ(model.GetAllCuiLianLevel(), 4);
  model.CuiLianChange({0, 0, 6});
  EXPECT_EQ(model.GetOneCuiLianLvByEquipIndex(0), 6);
  EXPECT_EQ(model.GetCurCoordinatesCuiLianLvConfig(), std::make_pair(6, at5));
}

TEST_F(GrowthLines, TheImbueStateIsAbsentUntilStoredAndItsLookupsFollowTheTable) {
  EXPECT_FALSE(model.GetYuLingList().has_value());
  EXPECT_EQ(model.GetAllYuLingLevel(), std::nullopt);
  EXPECT_EQ(model.GetYuLingActCount(), 0);
  EXPECT_EQ(model.GetYuLingRemindNum(), 0);
  model.YuLingChange({2, 0, 3});
  EXPECT_FALSE(model.GetYuLingList().has_value()) << "a change without a state is ignored";
  // The imbue lookup gives 0 where the temper lookup gives no value.
  EXPECT_EQ(model.GetOneYuLingLvByEquipIndex(2), 0);

  const std::pair<int, int> none{0, 0};
  EXPECT_EQ(EquipmentData::GetYuLingConsume(0, 2), std::make_pair(kCuilianYulingStone, 2));
  EXPECT_EQ(EquipmentData::GetYuLingConsume(3, 1), none) << "bound money";
  EXPECT_EQ(EquipmentData::GetYuLingConsume(0, 4), none) << "past the levels";
  EXPECT_EQ(EquipmentData::GetYuLingConsume(11, 1), none) << "past the rows";
  EXPECT_EQ(EquipmentData::GetYuLingConsume(4, 1), none) << "the decoration";
  EXPECT_EQ(EquipmentData::GetYuLingLevelCount(), 3);
  EXPECT_EQ(EquipmentData::GetYuLingEffect(2), 701);
  EXPECT_EQ(EquipmentData::GetYuLingCellEffect(3), 44);
  EXPECT_EQ(EquipmentData::GetYuLingEquipEffect(1), 800);
  EXPECT_EQ(EquipmentData::GetYuLingAttrCfg(11, 1), nullptr);

  // Another state than the model's may be asked about.
  const std::optional<std::map<int, EQUIP_STRENGTHEN_INFO>> other = Records({{1, 2}, {5, 0}});
  // The second value is the cell effect of the record's level, here 45 for level 2. A record at
  // level 0 counts as inactive, the same as a missing record or a missing state.
  EXPECT_EQ(EquipmentData::IsActiveYuLing(1, other), std::make_pair(true, 45));
  EXPECT_EQ(EquipmentData::IsActiveYuLing(5, other), std::make_pair(false, 0));
  EXPECT_EQ(EquipmentData::IsActiveYuLing(7, other), std::make_pair(false, 0));
  EXPECT_EQ(EquipmentData::IsActiveYuLing(1, std::nullopt), std::make_pair(false, 0));

  // Slot 5 starts inactive at level 0 and the change lifts it to 1, so the levels add up to 2 + 1
  // and two positions are active.
  model.SetYuLingList(Records({{1, 2}, {5, 0}}));
  model.YuLingChange({5, 0, 1});
  EXPECT_EQ(model.GetAllYuLingLevel(), 3);
  EXPECT_EQ(model.GetYuLingActCount(), 2);
}

TEST_F(GrowthLines, TheImbueReminderLightsForTheFirstAffordablePositionOnly) {
  // Enough stones are held from the start, so the 0 below can come only from the missing state.
  items().SetDataList({Rec(kCuilianYulingStone, 9, 0, 1)});
  EXPECT_EQ(model.GetYuLingRemindNum(), 0) << "no state";
  struct Case {
    const char* what;
    std::map<int, int> levels;
    int held;
    int count;
  } cases[] = {
      {"an empty state", {}, 9, 0},
      {"only the decoration could rise", {{4, 0}}, 9, 0},
      {"a position at the top", {{0, 3}}, 9, 0},
      {"bound money is no material", {{3, 0}}, 9, 0},
      {"the material is short", {{0, 2}}, 2, 0},
      {"one affordable position", {{0, 2}, {1, 0}}, 1, 1},
      {"two affordable: still one", {{0, 0}, {1, 0}}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Levels and held stones are both replaced on each pass, so no case depends on the one before
    // it.
    model.SetYuLingList(Records(c.levels));
    items().SetDataList({Rec(kCuilianYulingStone, c.held, 0, 1)});
    EXPECT_EQ(model.GetYuLingRemindNum(), c.count);
  }
}

class GrowthFeed : public GrowthLines {
 protected:
  GrowthFeed() {
    net_.Connect();
    Step(0);
    ctrl_ = std::make_unique<EquipmentCtrl>();
  }
  // The controller goes before the connection, the model and the tables, whatever the order in
  // which the members are declared.
  ~GrowthFeed() override { ctrl_.reset(); }
  template <class Msg>
  void Deliver(const Msg& msg) {
    // The step after the injection lets the message be handled before the test reads the model.
    net_.sink().Inject(msg);
    Step(0);
  }
  SinkNet net_;
  std::unique_ptr<EquipmentCtrl> ctrl_;
};

TEST_F(GrowthFeed, StatesReplaceTheListsAndSuccessfulResultsApplyTheirRecords) {
  SCEquipCuiLianInfo temper;
  // Slot comes first and level second. The state replaces the whole list, and of its four records
  // the ones for slots 0 and 7 remain.
  temper.cuilian_list = {{0, 2, 0}, {4, 1, 0}, {12, 5, 0}, {7, 1, 0}};  // the decoration and 12 are dropped
  Deliver(temper);
  EXPECT_EQ(model.GetCuiLianList(), Records({{0, 2}, {7, 1}}));

  SCEquipCuiLianResult ok;
  ok.result = 1;
  ok.count = 3;  // more than carried: the two there are applied
  // A result merges instead of replacing: slot 0 rises to 3, slot 9 is added without an earlier
  // record, and slot 7 keeps its 1.
  ok.data_list = {{0, 3, 0}, {9, 1, 0}};
  Deliver(ok);
  EXPECT_EQ(model.GetCuiLianList(), Records({{0, 3}, {7, 1}, {9, 1}}));
  SCEquipCuiLianResult refused;
  // The refused result carries a complete record, so slot 7 staying at 1 shows that the result
  // flag decides and not the data.
  refused.result = 0;
  refused.count = 1;
  refused.data_list = {{7, 5, 0}};
  Deliver(refused);
  EXPECT_EQ(model.GetOneCuiLianLvByEquipIndex(7), 1);

  // Successful and complete, but sent before any imbue state: it must be dropped and must not
  // create a state holding just this slot.
  SCEquipYuLingResult early;
  early.result = 1;
  early.count = 1;
  early.data_list = {{1, 1, 0}};
  Deliver(early);
  EXPECT_FALSE(model.GetYuLingList().has_value()) << "no state yet";
  SCEquipYuLingInfo imbue;
  // The level 0 record for slot 0 is kept, since a stored 0 marks a position that can still rise,
  // while the decoration is dropped as in the temper state.
  imbue.yuling_list = {{0, 0, 0}, {1, 3, 0}, {4, 2, 0}};
  Deliver(imbue);
  ASSERT_TRUE(model.GetYuLingList().has_value());
  EXPECT_EQ(*model.GetYuLingList(), Records({{0, 0}, {1, 3}}));
  // The same kind of message that was ignored earlier now applies, because the state exists: slot
  // 0 goes from 0 to 1.
  SCEquipYuLingResult raised;
  raised.result = 1;
  raised.count = 1;
  raised.data_list = {{0, 1, 0}};
  Deliver(raised);
  EXPECT_EQ(model.GetOneYuLingLvByEquipIndex(0), 1);
}

}  // namespace
