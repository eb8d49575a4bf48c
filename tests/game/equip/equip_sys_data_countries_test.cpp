// The refinement model's awakening, demonizing and attaching-soul shares over small fixture
// tables: position keys, costs at the top level, the demonizing top level that must not be
// raisable, the counts with the system or a tab closed, the soul state and page counts, the
// display rows and the reminder-item map.
#include <gtest/gtest.h>

#include "base/settings.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/tables/funopen_table.h"
#include "refine_host.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"

namespace {

using refine_fixture::Attrs;
using refine_fixture::Cost;

// Country 1: slots 1, 2 with three levels (one cost record below level 3, two at level 3);
// country 2's equipPos lacks its slot 3.
std::shared_ptr<const TCEquipAwakenTable> AwakenFixture() {
  auto t = std::make_shared<TCEquipAwakenTable>();
  // The outer index is the country minus one. Slot 3 is listed for neither country 1 nor country
  // 2, so both reach their third slot through the fallback key 1.
  t->equipPos = {{1, 2}, {1, 2}, {1}, {1}};
  // Entry n is the cost of going from level n to n + 1: level 0 needs one 3561, level 2 needs
  // three and one 3565. A position at level 3 has no entry of its own and shows the last one.
  const std::vector<ConsumeList> levels = {Cost({{3561, 1}}), Cost({{3561, 2}}), Cost({{3561, 3}, {3565, 1}})};
  t->awakenConsumes1 = {levels, levels};
  // No test here puts item 3564 in the bag, so country 2's second slot can never be raised and
  // keeps its count one below country 1's.
  t->awakenConsumes2 = {levels, {Cost({{3564, 9}})}};
  // These lists are built from the two tables above, so those have to be filled first. The empty
  // entries stand for countries that have slots but no costs.
  t->country_costs = {t->awakenConsumes1, t->awakenConsumes2, std::nullopt, std::nullopt};
  AwakenBonus one{5, "基础", std::nullopt, std::nullopt};
  AwakenBonus both{6, "基础", 3, "强化"};
  t->country_effects = {AwakenBonusTable{{one, both, both}, {one, both, both}}, std::nullopt, std::nullopt, std::nullopt};
  return t;
}

// Country 1 slots 1 to 3 of three levels; row 101001 is the fallback of a missing key.
std::shared_ptr<const DemonizeEquipTable> DemonizeFixture() {
  auto t = std::make_shared<DemonizeEquipTable>();
  for (int s = 1; s <= 3; ++s)
    for (int lv = 1; lv <= 3; ++lv) {
      // The key is country * 100000 + slot * 1000 + level, so country 1, slot 2, level 3 gives
      // 102003. A row holds the cost of reaching its own level, not of leaving it.
      const int key = PackCountrySlotLevel(1, s, lv);
      ConsumeList cost = lv < 3 ? Cost({{188, lv}}) : Cost({{188, 3}, {189, 1}});
      t->posAttr.AppendUnsorted(key) = {key, Attrs({{9, 110 * lv}, {11, 220 * lv}}), cost};
    }
  t->posAttr.Seal();
  t->qunxiongPos = {1, 2, 3};
  // Two of the three rows belong to country 1, so a lookup that forgets to filter by country
  // returns three and fails the suit check.
  t->normalSuit = {{1, 5, "群雄", {}, 0, 0}, {2, 5, "群雄", {}, 0, 0}, {1, 10, "群雄", {}, 0, 0}};
  return t;
}

// Pages 1 and 2 over the worn slots of groups 1 and 2: two positions of five levels.
std::shared_ptr<const EquipPosFuMoTable> SoulFixture() {
  auto t = std::make_shared<EquipPosFuMoTable>();
  t->EquipPos = {{0, 1}, {EquipIndex::Weapon1, EquipIndex::Dress1}, {EquipIndex::Weapon2}, {EquipIndex::Weapon3}};
  std::vector<ConsumeList> levels;
  std::vector<AttrList> attrs;
  // Level lv sits at index lv - 1, so the entry at index 2 is the step from level 2 to level 3 and
  // costs three of item 2929.
  for (int lv = 1; lv <= 5; ++lv) {
    levels.push_back(Cost({{2929, lv}}));
    attrs.push_back(Attrs({{5, 100 * lv}}));
  }
  t->Consumes1 = {levels, levels};
  t->Consumes2 = {{Cost({{3561, 1}})}};  // an awakening stone too
  t->AttrCfg1 = {attrs, attrs};
  // The second key is repeated on purpose: a lookup that stops at the first match would show 4%
  // instead of 6%. Position 1 has no row at all, which gives the 0% case.
  t->ItemStaticAddPerCfg = {{PackPosLevel(0, 0), 1}, {PackPosLevel(0, 1), 4}, {PackPosLevel(0, 1), 6}};
  return t;
}

// gtest builds a new fixture for each test, so a tab closed or a worn slot emptied in one test is
// restored by this constructor before the next.
class RefineCountriesTest : public RefineHost {
 protected:
  RefineCountriesTest() {
    TCEquipAwakenConfig = AwakenFixture();
    DemonizeEquipCfg = DemonizeFixture();
    three().is_open = true;
    three().tab_open = {{1, true}, {2, true}};
    three().worn = {{1, {2211, 2212, 2213}}, {2, {2221, 2222, 2223}}};
  }
};

TEST_F(RefineCountriesTest, AwakeningKeysAndCosts) {
  EXPECT_EQ(data().GetKeyBuyCaoWei(2, 3), 1) << "a slot missing from equipPos reads as key 1";
  EXPECT_EQ(data().GetKeyBuyCaoWei(1, 2), 2);
  // Slot 1 stands at level 0 and slot 2 at its top level 3, so the calls below cover both ends of
  // the cost list.
  data().SetJueXingInfo({{1, {0, 3}}});
  const auto [low, low_full] = data().GetConsumeseByLevel(1, 1);
  ASSERT_NE(low, nullptr);
  EXPECT_EQ(low->size(), 1u);
  EXPECT_FALSE(low_full);
  const auto [top, top_full] = data().GetConsumeseByLevel(1, 2);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->size(), 2u) << "the top level's own costs";
  EXPECT_TRUE(top_full);
  EXPECT_EQ(data().GetCurSlotConsumes(3, 1), nullptr) << "no table for the country";
  ASSERT_NE(data().GetJueXingAttr(1, 1), nullptr);
  EXPECT_EQ(EquipSysData::FormatcurAttr(*data().GetJueXingAttr(1, 1)).size(), 1u);
  EXPECT_EQ(EquipSysData::FormatcurAttr(*data().GetJueXingAttr(1, 2)).size(), 2u);
  EXPECT_EQ(data().GetCurJueXingAttr(1, 1), nullptr) << "level 0 has no current bonus";
}

TEST_F(RefineCountriesTest, DemonizingRowsAndTheTopLevel) {
  EXPECT_FALSE(data().IsMoHuaFullLevel(1, 1, 0));
  EXPECT_TRUE(data().IsMoHuaFullLevel(1, 1, 3));
  EXPECT_TRUE(data().IsMoHuaFullLevel(1, 1, 7));
  EXPECT_EQ(data().GetCurSlotNeedConsume(1, 2, 3).size(), 2u);
  EXPECT_EQ(data().GetSlotInfo(1, 1, 9)->key, 101001) << "the attributes fall back to row 101001";
  // At the top level with 188 in the bag the position is not raisable: no row of level 4.
  Bag({{188, 50}, {189, 50}});
  // The bag would cover the cost of the fallback row 101001, one 188. The material check must
  // therefore not use that fallback, or a finished position would be marked raisable.
  EXPECT_FALSE(data().IsEnoughMaterial(1, 1, 4));
  // Slot 1 is at the top, slot 2 needs one 188, and slot 3 needs three 188 and one 189 for level
  // 3. That leaves two raisable positions, flagged at index slot - 1.
  data().SetMoHuaInfo({{1, {{1, 3}, {2, 0}, {3, 2}}}});
  EXPECT_EQ(data().GetMoHuaRemindNum(), 2);
  EXPECT_EQ(data().mohuaRemindMap[1], (std::vector<int>{0, 1, 1}));
  const AttrShowPairs rows = data().GetMoHuaAttrShow(1, 2, 0);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].attr.value, 0);
  EXPECT_EQ(rows[0].next_attr->value, 110);
  EXPECT_FALSE(data().GetMoHuaAttrShow(1, 1, 3)[0].next_attr);
}

TEST_F(RefineCountriesTest, CountsAreZeroWhileClosedButTheFlagsAreFilled) {
  Bag({{3561, 9}, {3565, 9}, {188, 9}});
  data().SetMoHuaInfo({{1, {{1, 0}, {2, 0}, {3, 0}}}, {2, {{1, 0}}}});
  // Country 2's third slot reads key 1; its second needs an item the bag lacks.
  EXPECT_EQ(data().GetJueXingRemindNum(), 3 + 2);
  // Closing a tab takes its country out of the sum and also zeroes its flags. Closing the whole
  // system, further down, zeroes only the returned count and leaves country 1's flags set.
  three().tab_open[2] = false;
  EXPECT_EQ(data().GetJueXingRemindNum(), 3);
  EXPECT_EQ(data().jueXingRed[2], (std::vector<int>{0, 0, 0}));
  three().is_open = false;
  EXPECT_EQ(data().GetJueXingRemindNum(), 0);
  EXPECT_EQ(data().GetMoHuaRemindNum(), 0);
  EXPECT_EQ(data().jueXingRed[1], (std::vector<int>{1, 1, 1})) << "the flags are filled while closed";
  EXPECT_EQ(data().mohuaRemindMap[1], (std::vector<int>{1, 1, 1}));
}

TEST_F(RefineCountriesTest, PositionNamesAndSuitRows) {
  struct Case {
    int country, slot, item;
  };
  // Slot 2 is now unworn, yet its expected item is still 2212. Only slot 9, which has no entry,
  // gives the placeholder item.
  three().worn[1] = {2211, 0, 2213};
  for (const Case& c : std::vector<Case>{{1, 1, 2211}, {1, 2, 2212}, {1, 9, EquipSysData::kUnwornDemonizeItem}}) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(data().GetBuWeiNameBySlot(c.country, c.slot), c.item);
  }
  EXPECT_EQ(data().GetCurCountryAttrCfg(1).size(), 2u);
  EXPECT_EQ(data().GetQXSuitcfg().size(), 2u);
  EXPECT_EQ(data().GetMoHuaCountry(), 1);
  EXPECT_EQ(data().GetCurCountryType(), 1);
}

// ---------------------------------------------------------------------------------- attaching soul

class RefineSoulTest : public RefineHost {
 protected:
  // Only page 1's two positions are worn, so pages 2 to 4 cannot add to the counts. The awakening
  // table is loaded as well because the reminder-item test needs an item that both tables use.
  RefineSoulTest() {
    EquipPosFuMoConfig = SoulFixture();
    TCEquipAwakenConfig = AwakenFixture();
    Wear(EquipIndex::Weapon, kWeapon);
    Wear(EquipIndex::Dress, kDress);
  }
};

TEST_F(RefineSoulTest, ASingleChangeBeforeAnyWholeState) {
  data().SetGmSoulInfo(SoulOneChange{1, 2, 3});
  EXPECT_EQ(data().GetAttachSoulLevel(1, 2), 3);
  EXPECT_EQ(data().GetAttachSoulLevel(1, 1), 0);
  data().SetGmSoulInfo(SoulWholeState{{{2, {{1, 4}}}}});
  EXPECT_EQ(data().GetAttachSoulLevel(1, 2), 0) << "a whole state replaces everything";
  EXPECT_EQ(data().GetAttachSoulLevel(2, 1), 4);
}

TEST_F(RefineSoulTest, PageCountsJumpIndexAndTheTopLevel) {
  Bag({{2929, 100}});
  // The next steps cost three and two of item 2929, so the bag covers both positions and the jump
  // index depends on the levels alone.
  data().SetGmSoulInfo(SoulWholeState{{{1, {{1, 2}, {2, 1}}}}});
  const auto [page, places] = data().GetFuHunPageRemindNum(1);
  EXPECT_EQ(page, 1) << "two positions make one page";
  EXPECT_EQ(places, (std::vector<int>{1, 2}));
  EXPECT_EQ(data().GetSoulJumpIndex(1), 2) << "the lowest level";
  data().SetGmSoulInfo(SoulOneChange{1, 2, 2});
  EXPECT_EQ(data().GetSoulJumpIndex(1), 1) << "the earliest of equal levels";
  data().SetGmSoulInfo(SoulWholeState{{{1, {{1, 5}, {2, 5}}}}});
  EXPECT_EQ(data().GetFuHunPageRemindNum(1).first, 0) << "level 5 never counts";
  EXPECT_EQ(data().GetSoulJumpIndex(1), -1);
  EXPECT_EQ(data().fuHunRemindMap[1][1], 0);
  EXPECT_EQ(data().fuHunRemindMap[3].size(), 10u) << "the map is made for every page";
}

TEST_F(RefineSoulTest, DisplayRowsEndWithTheBaseRow) {
  const AttrShowPairs rows = data().GetAttachSoulAttrShow(1, 1, 0);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].attr.value, 0);
  EXPECT_EQ(rows[0].next_attr->value, 100);
  EXPECT_EQ(rows[1].attr.type_str, "基础属性");
  EXPECT_EQ(rows[1].attr.value_str, "1%");
  ASSERT_TRUE(rows[1].next_attr);
  EXPECT_EQ(rows[1].next_attr->value_str, "6%") << "the last row of a repeated key";
  EXPECT_EQ(data().GetAttachSoulAttrShow(1, 2, 0)[1].attr.value_str, "0%") << "no row: 0";
  EXPECT_FALSE(data().GetAttachSoulAttrShow(1, 1, 5)[0].next_attr);
}

// The shipped opening row: from server day 4 and role level 500; a page that can attach soul
// counts only then.
TEST_F(RefineSoulTest, TheCountWaitsForTheOpeningDayAndLevel) {
  // The opening condition comes from the assets directory, not from a fixture, so editing that
  // table row can change the results expected here.
  ModuleRegistry registry(Settings::AssetsDir());
  RegisterFunOpenTables(registry);
  ConfigManager config;
  OtherData other;
  Bag({{2929, 100}});
  struct Case {
    int day, level, count;
  };
  // The first two cases each miss one condition by one, and the last sits exactly on both limits.
  // The bag covers every case, so only day and level decide the count.
  for (const Case& c : std::vector<Case>{{3, 500, 0}, {4, 499, 0}, {4, 500, 1}}) {
    SCOPED_TRACE(testing::Message() << c.day << "/" << c.level);
    const double now = 1'700'000'000;
    TimeService::Instance->SyncServerTime(now);
    // The opening day counts as day 1. For day 4 the server opened three days and ten seconds ago,
    // and the ten seconds keep the time off the exact day boundary.
    other.SetOpenServerTime(now - (c.day - 1) * 86400.0 - 10);
    ASSERT_EQ(other.GetOpenServerDays(), c.day);
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    EXPECT_EQ(data().GetFuHunRemindNum(), c.count);
  }
}

TEST_F(RefineSoulTest, ReminderItemsNameOneTab) {
  // Item 3561 is a first cost in both tables, and awakening has to win over attaching soul.
  const auto awaken = data().IsEquipRemindItem(3561);  // an awakening and an attach-soul cost
  ASSERT_TRUE(awaken);
  EXPECT_EQ(awaken->remind, RemindName::EquipSysJueXing);
  EXPECT_EQ(data().IsEquipRemindItem(2929)->remind, RemindName::EquipSysFuHun);
  EXPECT_EQ(data().IsEquipRemindItem(191)->remind, RemindName::EquipSysMoHua);
  EXPECT_FALSE(data().IsEquipRemindItem(3565)) << "only a level's first cost";
}

}  // namespace
