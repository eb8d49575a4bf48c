// The workshop model's rebirth refine, soul injection and god-cast lookups over small tables of
// our own: the refine levels and position maps, the refine cost record and stars; the injection
// circles, missing table, set level and thresholds, costs, professions and star bands; the
// god-cast rows read straight by god slot with a god-equipment model fed by the test.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "config/server/equip_pos_inject_soul_table.h"
#include "config/server/god_equip_tables.h"
#include "config/server/rebirth_equip_strong_table.h"
#include "equipment_host.h"
#include "game/equipment/equipment_data.h"
#include "game/god_equip/god_equip_data.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "runtime/ui/ui_services.h"

namespace {

// Each fixture puts a small hand-made table into a global config pointer when it is constructed
// and clears it when it is destroyed, so the static lookups of EquipmentData read known rows.
// Levels that change during a test live elsewhere: in the fixture's EquipmentData for refine and
// injection, and in a GodEquipData for the god cast. The tests set such levels first and then read
// costs, attributes, thresholds or stars, mostly at the first and last valid index and one step
// outside. Refine positions and god slots count from 1, injection slots from 0, and levels from 1
// in all three tables.
constexpr int kStone = EquipmentHost::kSoulItem;
constexpr int kOther = EquipmentHost::kBracelet;

// A material has 0 in the first field, while bound coin is told apart by its type and has id 0. An
// entry made without need_yb reads as gold 0 in the refine cost record.
EquipStrongCostEntry Material(int id, int count, std::optional<int> need_yb = std::nullopt) { return {0, id, count, need_yb}; }
EquipStrongCostEntry BindMoney(int count) { return {tagAwardType::qatBindMoney, 0, count, std::nullopt}; }

// Positions 1 and 2 of three levels (level l costs l stones, gold 2 l, 100 l coin); position 2's
// level 1 has two materials, its level 2 only coin; position 3 has no rows.
std::shared_ptr<const RebirthEquipStrongTable> RefineTable() {
  RebirthEquipStrongTable t;
  // Indexed by the current level, not the one being reached: level 0 reads 90, and level 3 is past
  // the end and reads 0.
  t.PropList = {90, 80, 70};
  for (int p = 1; p <= 2; ++p) {
    std::vector<AttrList> attrs;
    std::vector<EquipStrongCost> costs;
    for (int lv = 1; lv <= 3; ++lv) {
      // The value encodes both position and level, so a lookup with a wrong index shows up:
      // position 2 at level 3 gives 10 * 2 * 3 = 60.
      attrs.push_back({AttrEntry{5, 10 * p * lv, {}}});
      costs.push_back({Material(kStone, lv, 2 * lv), BindMoney(100 * lv)});
    }
    t.EquipPosStrongAttrCfg.push_back(attrs);
    t.EquipPosStrongConsumes.push_back(costs);
  }
  // Rows are stored from zero, so [1][0] is position 2, level 1. These two lines replace rows the
  // loop has made and must come after it.
  t.EquipPosStrongConsumes[1][0] = {Material(kStone, 1, 5), BindMoney(70), Material(kOther, 4)};
  t.EquipPosStrongConsumes[1][1] = {BindMoney(300)};
  return std::make_shared<const RebirthEquipStrongTable>(std::move(t));
}

// The static lookups read the global pointer, so the table has to be in place before the test body
// runs. The destructor clears it so that the next fixture does not inherit these rows.
class RefineLookups : public EquipmentHost {
 protected:
  RefineLookups() { RebirthEquipStrongConfig = RefineTable(); }
  ~RefineLookups() override { RebirthEquipStrongConfig.reset(); }
  EquipmentData model;
};

TEST_F(RefineLookups, AnEmptyListReadsZeroEverywhereAndTheSettersStoreByIndex) {
  // The loop runs one past each end of the positions 1 to 10, so 0 and 11 must read as level 0 as
  // well.
  for (int p = 0; p <= 11; ++p) EXPECT_EQ(model.GetJingLianDataByIndex(p), 0) << p;
  const EQUIP_STRENGTHEN_INFO three = model.GetOneJingLianList(3);
  EXPECT_EQ(three.strengthen_level, 0);
  EXPECT_EQ(three.slot, 0) << "the record carries no slot";
  model.SetJinhLianList({{1, 4}, {3, 7}});
  // Position 10 is not in the list set just before, so this call has to add a record rather than
  // only change one.
  model.JingLianChange(10, 2);
  EXPECT_EQ(model.GetOneJingLianList(3).strengthen_level, 7);
  EXPECT_EQ(model.GetJingLianDataByPos(EquipIndex::itRebirthShoesPos), 2);
  EXPECT_EQ(model.GetJingLianDataByPos(EquipIndex::itRebirthWeaponPos), 4);
  EXPECT_EQ(model.GetJingLianDataByPos(EquipIndex::itRebirthDressPos), 0);
  // Two records from the list plus the one added for position 10. The read of the dress position,
  // which has no record, must not leave one behind.
  EXPECT_EQ(model.GetJingLianList().size(), 3u);
}

// The two maps use different bases: GetJingLianIndex answers 1 to 10, GetJingLianSlotToPos takes 0
// to 9. Going back from an index therefore needs index - 1, as with the shoes: index 10, slot 9.
TEST_F(RefineLookups, ThePositionMapsCoverTheRebirthSetAndItsItemTypes) {
  EXPECT_EQ(EquipmentData::GetJingLianIndex(EquipIndex::itRebirthWeaponPos), 1);
  EXPECT_EQ(EquipmentData::GetJingLianIndex(EquipIndex::itRebirthShoesPos), 10);
  EXPECT_EQ(EquipmentData::GetJingLianSlotToPos(0), EquipIndex::itRebirthWeaponPos);
  EXPECT_EQ(EquipmentData::GetJingLianSlotToPos(9), EquipIndex::itRebirthShoesPos);
  struct Case {
    int pos;
    bool in;
  } slots[] = {{EquipIndex::itRebirthWeaponPos - 1, false}, {EquipIndex::itRebirthWeaponPos, true},
               {EquipIndex::itRebirthShoesPos, true}, {EquipIndex::itRebirthShoesPos + 1, false}};
  for (const Case& c : slots) EXPECT_EQ(EquipmentData::IsJingLianSlot(c.pos), c.in) << c.pos;
  // The item types form a closed range from 57 to 64, checked at both ends and one step outside
  // each.
  struct Type {
    int type;
    bool in;
  } types[] = {{56, false}, {57, true}, {64, true}, {65, false}};
  for (const Type& c : types) EXPECT_EQ(EquipmentData::IsJingLianType(c.type), c.in) << c.type;
}

// The lookup folds a row's entry list into one record. Each material overwrites id, count and gold
// together, and coin fills its own field. For position 2, level 1 the second material replaces the
// first, so the gold of 5 becomes 0 and the result is {kOther, 4, 0, 70}.
TEST_F(RefineLookups, TheCostRecordTakesTheLaterEntryOfEachKindAndIsZeroWithoutARow) {
  using C = EquipmentData::StrengthenCost;
  struct Case {
    const char* what;
    int position, level;
    C cost;
  } cases[] = {
      {"material and coin", 1, 2, {kStone, 2, 4, 200}},
      {"two materials: the later", 2, 1, {kOther, 4, 0, 70}},
      {"bound coin alone", 2, 2, {0, 0, 0, 300}},
      {"a level one past the last", 1, 4, {}},
      {"level 0", 1, 0, {}},
      {"a position past the rows", 3, 1, {}},
      {"position 0", 0, 1, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(EquipmentData::GetJingLianConsume(c.position, c.level), c.cost) << c.what;
  // The attribute lookup returns null instead of a zero record. Positions -1, 0 and 11 lie outside
  // the set, position 3 is valid but has no rows here, and level 0 has no row at all.
  EXPECT_EQ(EquipmentData::GetJingLianAttrCfg(-1, 1), nullptr);
  EXPECT_EQ(EquipmentData::GetJingLianAttrCfg(0, 1), nullptr);
  EXPECT_EQ(EquipmentData::GetJingLianAttrCfg(11, 1), nullptr);
  EXPECT_EQ(EquipmentData::GetJingLianAttrCfg(3, 1), nullptr);
  EXPECT_EQ(EquipmentData::GetJingLianAttrCfg(1, 0), nullptr);
  ASSERT_NE(EquipmentData::GetJingLianAttrCfg(2, 3), nullptr);
  EXPECT_EQ(EquipmentData::GetJingLianAttrCfg(2, 3)->at(0).value, 60);
  EXPECT_EQ(EquipmentData::GetJingLianTopLevel(), 3);
  EXPECT_EQ(EquipmentData::GetJingLianRate(0), 90);
  EXPECT_EQ(EquipmentData::GetJingLianRate(3), 0);
}

// Above zero the grade is (level - 1) / 10 and the star (level - 1) % 10 + 1. Level 20 gives 19 /
// 10 = 1 and 19 % 10 + 1 = 10, so it stays a full grade 1, and level 21 starts grade 2 with one
// star. Level 0 has no stars, and a missing level gives no value.
TEST_F(RefineLookups, StarsAreTenToAGradeWithAMultipleOfTenShownFull) {
  using S = EquipmentData::StrengthStar;
  struct Case {
    std::optional<int> level;
    std::optional<S> star;
  } cases[] = {{0, S{0, 0}}, {10, S{0, 10}}, {11, S{1, 1}}, {20, S{1, 10}}, {21, S{2, 1}}, {30, S{2, 10}},
               {std::nullopt, std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(EquipmentData::FormatJingLianStar(c.level), c.star) << c.level.value_or(-1);
    // Refine and ordinary strengthening must give the same stars for the same level, so a change
    // to one formula has to be made in the other.
    EXPECT_EQ(EquipmentData::FormatJingLianStar(c.level), EquipmentData::FormatStrengthStar(c.level));
  }
}

// ------------------------------------------------------------------------------ injection

// Slots 0 .. 10 of three injection levels with a row per profession (job 1: 10 l, job 2: 20 l);
// level l costs l stones (gold 3) and 50 l coin, slot 1's level 1 has no coin entry; circles 1,
// 2, 3 for levels 0 .. 2; set rows at 2 and 5.
std::shared_ptr<const EquipPosInjectSoulTable> InjectTable() {
  EquipPosInjectSoulTable t;
  t.openLv = 150;
  // Indexed by the slot's current level: a slot at level 2 needs circle 3 for its next injection.
  t.needCircle = {1, 2, 3};
  for (int slot = 0; slot <= 10; ++slot) {
    std::vector<AttrList> attrs;
    std::vector<EquipStrongCost> costs;
    for (int lv = 1; lv <= 3; ++lv) {
      // The third field is the profession. At level 2 job 1 gets type 9 with 20 and type 17 with
      // 10, while job 2 gets only type 13 with 40.
      attrs.push_back({AttrEntry{9, 10 * lv, 1}, AttrEntry{13, 20 * lv, 2}, AttrEntry{17, 5 * lv, 1}});
      costs.push_back({Material(kStone, lv, 3), BindMoney(50 * lv)});
    }
    t.attr.push_back(attrs);
    t.consumes.push_back(costs);
  }
  // The outer index here is the slot itself and the inner one is level - 1. The line must follow
  // the loop, whose row it replaces.
  t.consumes[1][0] = {Material(kStone, 1, 3)};
  // The rows stand in rising order of their threshold level, 2 and then 5.
  t.suitAttr = {{2, {AttrEntry{5, 1, {}}}}, {5, {AttrEntry{5, 2, {}}}}};
  return std::make_shared<const EquipPosInjectSoulTable>(std::move(t));
}

// Same lifetime rule as for the refine table: installed before the test body, cleared afterwards.
// The tests may point the global at a changed copy, and the destructor drops that too.
class InjectLookups : public EquipmentHost {
 protected:
  InjectLookups() { EquipPosInjectSoulCfg = InjectTable(); }
  ~InjectLookups() override { EquipPosInjectSoulCfg.reset(); }
  EquipmentData model;
};

TEST_F(InjectLookups, OpeningLevelAndCircleAndTheMissingTablesNotice) {
  EXPECT_EQ(EquipmentData::GetZhuLingOpenLevel(), 150);
  EXPECT_EQ(model.GetZhuLingNeedZSLevel(0), 1);
  model.SetOneZhuLingData(0, 2);
  EXPECT_EQ(model.GetZhuLingNeedZSLevel(0), 3);
  model.SetOneZhuLingData(0, 3);
  EXPECT_EQ(model.GetZhuLingNeedZSLevel(0), 5) << "past the end of needCircle";

  // The installed table is const, so a variant is made by copying it and swapping the pointer. An
  // empty circle list gives no value, unlike a level past the end of a filled list.
  auto no_circles = std::make_shared<EquipPosInjectSoulTable>(*EquipPosInjectSoulCfg);
  no_circles->needCircle.clear();
  EquipPosInjectSoulCfg = no_circles;
  EXPECT_EQ(model.GetZhuLingNeedZSLevel(0), std::nullopt);

  // The service already present is dropped before the local controller is made, and the notice is
  // then read from that controller's own service.
  DropSysMsgService();
  SysMsgCtrl sys_msg;
  EquipPosInjectSoulCfg.reset();
  EXPECT_EQ(EquipmentData::GetZhuLingOpenLevel(), std::nullopt);
  // This check stands before the next lookup, so the single text belongs to the open-level lookup
  // alone.
  EXPECT_EQ(sys_msg.service().GetShownTexts(), std::vector<std::string>{"配置表 EquipPosInjectSoulCfg 错误"});
  EXPECT_EQ(model.GetZhuLingNeedZSLevel(0), std::nullopt);
}

// Storing a level sets the flag to whether the new level is higher than the stored one, so the
// comparison must happen before the overwrite. Going from 0 to 1 sets it, 1 to 1 and 1 to 0 clear
// it.
TEST_F(InjectLookups, TheSuccessFlagComparesWithTheStoredLevelAndLevelsOutsideTheSlotsReadZero) {
  model.SetOneZhuLingData(6, 1);
  EXPECT_TRUE(model.GetZlLevelUpSuccessFlag()) << "a slot without a record starts at 0";
  model.SetOneZhuLingData(6, 1);
  EXPECT_FALSE(model.GetZlLevelUpSuccessFlag());
  model.SetOneZhuLingData(6, 0);
  EXPECT_FALSE(model.GetZlLevelUpSuccessFlag()) << "to a lower level";
  EXPECT_EQ(model.GetZhuLingDataBySlot(6), (EquipmentData::ZhuLingRecord{6, 0}));
  EXPECT_EQ(model.GetZhuLingDataBySlot(2), (EquipmentData::ZhuLingRecord{2, 0}));
  // Levels 4 and 2 are handed in under slots 11 and -1, yet the reader answers 0 for both because
  // it accepts slots 0 to 10 only.
  model.SetZhuLingDataList({{11, {11, 4}}, {-1, {-1, 2}}, {3, {3, 2}}});
  EXPECT_EQ(model.GetZhuLingLevelBySlot(11), 0);
  EXPECT_EQ(model.GetZhuLingLevelBySlot(-1), 0);
  EXPECT_EQ(model.GetZhuLingLevelBySlot(3), 2);
  model.SetZlLevelUpSuccessFlag(true);
  EXPECT_TRUE(model.GetZlLevelUpSuccessFlag());
}

// The lookup filters the row by the role's current profession on every call, so changing the
// attribute in the middle of the test changes the answer without a new table. A slot or level
// without a row gives no value, not an empty list.
TEST_F(InjectLookups, AttributesAreTheRowsOfTheRolesProfession) {
  const std::optional<AttrList> warrior = EquipmentData::GetZhuLingAttrCfg(0, 2);
  ASSERT_TRUE(warrior);
  ASSERT_EQ(warrior->size(), 2u);
  EXPECT_EQ((*warrior)[0].type, 9);
  EXPECT_EQ((*warrior)[1].type, 17);
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
  const std::optional<AttrList> mage = EquipmentData::GetZhuLingAttrCfg(0, 2);
  ASSERT_TRUE(mage);
  ASSERT_EQ(mage->size(), 1u);
  EXPECT_EQ((*mage)[0].value, 40);
  EXPECT_EQ(EquipmentData::GetZhuLingAttrCfg(11, 1), std::nullopt);
  EXPECT_EQ(EquipmentData::GetZhuLingAttrCfg(-1, 1), std::nullopt);
  EXPECT_EQ(EquipmentData::GetZhuLingAttrCfg(0, 4), std::nullopt);
}

// The cost is that of the stored level plus one: a slot without a record counts as level 0 and
// reads the level 1 row. At the top level the record comes back with its zero fields, whereas a
// slot outside 0 to 10 gives no record at all.
TEST_F(InjectLookups, TheCostOfTheNextLevelHasBoundCoinOnlyWithItsEntry) {
  using C = EquipmentData::ZhuLingCost;
  EXPECT_EQ(model.GetZhuLingConsumsBySlot(0), (C{kStone, 1, 3, 50}));
  EXPECT_EQ(model.GetZhuLingConsumsBySlot(1), (C{kStone, 1, 3, std::nullopt}));
  model.SetOneZhuLingData(0, 3);
  EXPECT_EQ(model.GetZhuLingConsumsBySlot(0), (C{})) << "no row past the top: the zero fields";
  EXPECT_EQ(model.GetZhuLingConsumsBySlot(11), std::nullopt);
  EXPECT_EQ(model.GetZhuLingConsumsBySlot(-1), std::nullopt);
}

// The set level is the lowest level among the recorded slots other than 4, and slots without a
// record do not pull it down. With 5, 1 and 3 in slots 0, 4 and 7 it is 3. The matching row is the
// highest threshold not above it, here 2.
TEST_F(InjectLookups, TheSetLevelLeavesOutTheDecorationAndTheThresholdsFollowTheRows) {
  struct Case {
    const char* what;
    std::map<int, int> levels;
    int set_level;
    std::optional<int> set_row;  // strengLv of the set row
  } cases[] = {
      {"slots 0, 4 and 7", {{0, 5}, {4, 1}, {7, 3}}, 3, 2},
      {"the decoration alone", {{4, 1}}, 0, std::nullopt},
      {"no records", {}, 0, std::nullopt},
      {"above every row", {{0, 9}}, 9, 5},
  };
  for (const Case& c : cases) {
    std::map<int, EquipmentData::ZhuLingRecord> list;
    for (const auto& [slot, level] : c.levels) list[slot] = {slot, level};
    model.SetZhuLingDataList(list);
    const auto [level, row] = model.GetCurCoordinatesZhuLingLvConfig();
    EXPECT_EQ(level, c.set_level) << c.what;
    EXPECT_EQ(row ? std::optional<int>(row->strengLv) : std::nullopt, c.set_row) << c.what;
  }
  // The last set level (9) when none is given: at or above the last threshold, (0, last row).
  EXPECT_EQ(model.GetNextCoordinatesZhuLingConfigByCurLevel().first, 0);
  EXPECT_EQ(model.GetNextCoordinatesZhuLingConfigByCurLevel().second->strengLv, 5);
  // A set level equal to a threshold has reached it: 5 has nothing left above it, while 2 moves on
  // to 5 and 0 to 2.
  EXPECT_EQ(model.GetNextCoordinatesZhuLingConfigByCurLevel(5).first, 0);
  EXPECT_EQ(model.GetNextCoordinatesZhuLingConfigByCurLevel(5).second->strengLv, 5);
  EXPECT_EQ(model.GetNextCoordinatesZhuLingConfigByCurLevel(2).first, 5);
  EXPECT_EQ(model.GetNextCoordinatesZhuLingConfigByCurLevel(0).first, 2);
  // Without any rows the pair holds a null pointer, so callers must test the second member before
  // using it.
  auto empty = std::make_shared<EquipPosInjectSoulTable>(*EquipPosInjectSoulCfg);
  empty->suitAttr.clear();
  EquipPosInjectSoulCfg = empty;
  EXPECT_EQ(model.GetNextCoordinatesZhuLingConfigByCurLevel(1), (std::pair<int, const EquipInjectSuitRow*>{0, nullptr}));
}

TEST_F(InjectLookups, InjectionIndexesAndStarBands) {
  const std::map<int, int> indexes = {
      {EquipIndex::Weapon, 1}, {EquipIndex::Dress, 2},     {EquipIndex::Helmet, 3}, {EquipIndex::Necklace, 4},
      {EquipIndex::Bracelet, 6}, {EquipIndex::BraceletR, 7}, {EquipIndex::Ring, 8},  {EquipIndex::RingR, 9},
      {EquipIndex::Girdle, 10}, {EquipIndex::Shoes, 11},    {EquipIndex::Weapon1, 0}, {-1, 0},
      {EquipIndex::itRebirthWeaponPos, 0}};
  for (const auto& [pos, index] : indexes) {
    // Index 0 means that the position takes no injection, and IsZhuLingEquip must agree with it.
    // None of the positions listed here gives 5.
    EXPECT_EQ(EquipmentData::GetZhuLingIndex(pos), index) << pos;
    EXPECT_EQ(EquipmentData::IsZhuLingEquip(pos), index > 0) << pos;
  }
  using B = EquipmentData::StarBand;
  // Bands are ten levels wide and end at 30. Level 11 is one moon and 21 one sun, while 31, -1 and
  // a missing level all fall back to zero stars.
  struct Case {
    std::optional<int> level;
    B band;
  } cases[] = {{std::nullopt, {STAR_TYPE::TYPE_STAR, 0}}, {0, {STAR_TYPE::TYPE_STAR, 0}},
               {10, {STAR_TYPE::TYPE_STAR, 10}},         {11, {STAR_TYPE::TYPE_MOON, 1}},
               {20, {STAR_TYPE::TYPE_MOON, 10}},         {21, {STAR_TYPE::TYPE_SUN, 1}},
               {30, {STAR_TYPE::TYPE_SUN, 10}},          {31, {STAR_TYPE::TYPE_STAR, 0}},
               {-1, {STAR_TYPE::TYPE_STAR, 0}}};
  // The fallback -99 keeps a missing level apart from the -1 case in a failure message.
  for (const Case& c : cases) EXPECT_EQ(EquipmentData::GetStartLevel(c.level), c.band) << c.level.value_or(-99);
}

// ------------------------------------------------------------------------------ god cast

// Ten god slots on worn slots 19 .. 28; slot 1 costs item 5040 (8, 10, 12) with item 5126 from
// level 4 (four levels); slot 2 has one level; the attribute rows of slot 1 only.
std::shared_ptr<const GodEquipTable> GodTable() {
  GodEquipTable t;
  t.GodEquipNumber = 10;
  // God slot s sits on worn slot 18 + s, so slot 1 is 19 and slot 10 is 28.
  for (int s = 1; s <= 10; ++s) t.GodEquipIndexCorrespondPos.push_back(18 + s);
  auto cost = [](int id, int count) {
    GodEquipCostEntry e;
    e.id = id;
    e.count = count;
    return e;
  };
  auto& consumes = t.GodEquipPosStrongConfig.GodEquipPosStrongConsumes;
  // Three nested levels: slot, then level, then the entries of that level. Only level 4 has two
  // entries.
  consumes.push_back({{cost(5040, 8)}, {cost(5040, 10)}, {cost(5040, 12)}, {cost(5040, 14), cost(5126, 1)}});
  consumes.push_back({{cost(5040, 20)}});
  t.GodEquipPosStrongConfig.GodEquipPosStrongAttrCfg.push_back({{AttrEntry{5, 100, {}}}, {AttrEntry{5, 200, {}}}});
  return std::make_shared<const GodEquipTable>(std::move(t));
}

// The cast levels come from the god-equipment model, so the fixture holds that one. No
// EquipmentData is needed, because the lookups tested here are static.
class GodCastLookups : public EquipmentHost {
 protected:
  GodCastLookups() { GodEquipConfig = GodTable(); }
  ~GodCastLookups() override { GodEquipConfig.reset(); }
  GodEquipData god;
};

TEST_F(GodCastLookups, GodSlotsIndexTheRowsDirectlyAndTheCostIsTheEntryList) {
  const GodEquipCostList* four = EquipmentData::GetGodCastConsume(1, 4);
  ASSERT_NE(four, nullptr);
  ASSERT_EQ(four->size(), 2u);
  EXPECT_EQ((*four)[0].id, 5040);
  EXPECT_EQ((*four)[1].id, 5126);
  const GodEquipCostList* one = EquipmentData::GetGodCastConsume(1, 1);
  ASSERT_NE(one, nullptr);
  ASSERT_EQ(one->size(), 1u);
  EXPECT_EQ((*one)[0].id, 5040);
  EXPECT_EQ((*one)[0].count, 8);
  EXPECT_EQ(EquipmentData::GetGodCastConsume(1, 5), nullptr) << "past the slot's levels";
  EXPECT_EQ(EquipmentData::GetGodCastConsume(1, 0), nullptr);
  // Slot 3 is one of the ten god slots, but the table has cost rows for two only, so the row count
  // must be checked as well as the slot number.
  EXPECT_EQ(EquipmentData::GetGodCastConsume(3, 1), nullptr) << "past the slot rows";
  ASSERT_NE(EquipmentData::GetGodCastMaxConsume(1), nullptr);
  // The same address is expected, not just equal contents: the lookups hand out pointers into the
  // installed table, which are valid only while that table lives.
  EXPECT_EQ(EquipmentData::GetGodCastMaxConsume(1), four);
  EXPECT_EQ((*EquipmentData::GetGodCastMaxConsume(2))[0].count, 20);
  ASSERT_NE(EquipmentData::GetGodCastStrengthenAttrCfg(1, 2), nullptr);
  EXPECT_EQ(EquipmentData::GetGodCastStrengthenAttrCfg(1, 2)->at(0).value, 200);
  EXPECT_EQ(EquipmentData::GetGodCastStrengthenAttrCfg(1, 0), nullptr);
  // One step outside the slots 1 to 10 on either side. The pointer lookups give null, but the
  // strength lookup still returns a record, with level 0.
  for (int slot : {0, 11}) {
    EXPECT_EQ(EquipmentData::GetGodCastStrengthenAttrCfg(slot, 1), nullptr) << slot;
    EXPECT_EQ(EquipmentData::GetGodCastConsume(slot, 1), nullptr) << slot;
    EXPECT_EQ(EquipmentData::GetGodCastMaxConsume(slot), nullptr) << slot;
    EXPECT_EQ(EquipmentData::GetOneGoldCastStrength(slot).strengthen_level, 0) << slot;
  }
}

// The god slot is first turned into a worn slot, and the record is looked up by that: slot 1
// becomes 19 and reads 6, slot 3 becomes 21 and reads 2. Slot 2 has no record, yet its answer
// still carries the worn slot 20.
TEST_F(GodCastLookups, TheCastLevelIsTheGodEquipmentModelsRecordOfTheWornSlot) {
  god.SetStrengthList({{19, 6}, {21, 2}});
  EXPECT_EQ(EquipmentData::GetOneGoldCastStrength(1).strengthen_level, 6);
  EXPECT_EQ(EquipmentData::GetOneGoldCastStrength(3).strengthen_level, 2);
  EXPECT_EQ(EquipmentData::GetOneGoldCastStrength(2).strengthen_level, 0) << "no record";
  EXPECT_EQ(EquipmentData::GetOneGoldCastStrength(2).pos, 20);
}

}  // namespace
