// The refinement model's strengthening and advance shares over small fixture tables: setters,
// position lookups, the god-field list, suit steps, costs at the top level, rates, sacrifice
// candidates, and the two reminder counts with their per-group marks.
#include <gtest/gtest.h>

#include "base/bits.h"
#include "refine_host.h"

namespace {

using refine_fixture::Attrs;
using refine_fixture::Cost;

// Group 1: positions 0, 1, 2 (weapon, dress, helmet) of two levels; group 2: the second set's
// weapon, of two levels; groups 3 and 4 their sets' weapons; group 5: the god-field positions 70,
// 71.
std::shared_ptr<const EquipPosStrongTable> StrongFixture() {
  auto t = std::make_shared<EquipPosStrongTable>();
  t->EquipPos = {{0, 1, 2}, {EquipIndex::Weapon1}, {EquipIndex::Weapon2}, {EquipIndex::Weapon3}, {70, 71}};
  // Each pair maps a god-field position to its index in group 5. Positions 70, 80 and 90 share
  // index 1, and 81 and 91 share index 2.
  t->SpecialFive = {{70, 1}, {80, 1}, {90, 1}, {81, 2}, {91, 2}};
  // Entry n is the cost of leaving level n, so the list length is also the top level, here 2. Only
  // the last step needs the essence, which lets a bag of stones alone separate level 0 from level
  // 1.
  const std::vector<ConsumeList> levels = {Cost({{RefineHost::kStone, 1}}),
                                           Cost({{RefineHost::kStone, 2}, {RefineHost::kEssence, 1}})};
  const std::vector<AttrList> attrs = {Attrs({{5, 100}, {9, 10}}), Attrs({{5, 200}, {9, 20}})};
  // Groups 3 and 4 have positions but no tables, so lookups on them must return nothing rather
  // than index into a missing list.
  t->group_costs = {RefineCostTable{levels, levels, levels}, RefineCostTable{levels}, std::nullopt, std::nullopt};
  t->group_attrs = {RefineAttrTable{attrs, attrs, attrs}, RefineAttrTable{attrs}, std::nullopt, std::nullopt};
  for (int lv : {1, 2, 3}) t->EquiPosStrongSuitAttrCfg.push_back({1, lv, {}, "", 10, {"套装"}, 2});
  t->EquiPosStrongSuitAttrCfg.push_back({2, 1, {}, "", 10, {"套装"}, 2});
  // Each row pairs a model with the level it asks for: 7201 needs level 2 for group 1, and 7202
  // needs level 1 for group 2.
  t->AppearanceCfg = {{7201, 2}, {7202, 1}};
  return t;
}

class RefineStrengthTest : public RefineHost {
 protected:
  RefineStrengthTest() { EquipPosStrongConfig = StrongFixture(); }
  // Pairs each level with the slot at the same place in its group. Places beyond the listed slots
  // get the made-up slot 100 + i, so an eleventh entry in group 1 becomes slot 110. The slots
  // listed inside must match the first four groups of StrongFixture, or lookups by slot miss their
  // record.
  static std::vector<std::vector<StrengthPosRecord>> Levels(std::vector<std::vector<int>> by_group) {
    std::vector<std::vector<StrengthPosRecord>> out;
    const std::vector<std::vector<int>> slots = {{0, 1, 2}, {EquipIndex::Weapon1}, {EquipIndex::Weapon2}, {EquipIndex::Weapon3}};
    for (size_t g = 0; g < by_group.size(); ++g) {
      out.emplace_back();
      for (size_t i = 0; i < by_group[g].size(); ++i)
        out.back().push_back({g < slots.size() && i < slots[g].size() ? slots[g][i] : static_cast<int>(100 + i),
                              by_group[g][i]});
    }
    return out;
  }
};

TEST_F(RefineStrengthTest, BeforeAnyInfoEverythingReadsZero) {
  // Materials and a worn weapon are supplied so that the zero count can only be due to the missing
  // strengthening info.
  Bag({{kStone, 99}, {kEssence, 99}});
  Wear(EquipIndex::Weapon, kWeapon);
  EXPECT_EQ(data().GetSuitLv(1), 0);
  EXPECT_EQ(data().GetSuitLvNum(1, 0), 0);
  EXPECT_EQ(data().GetEquipSysStrengthRemindNum(), 0);
  EXPECT_FALSE(data().GetNextActiveSuitLv(1));
  EXPECT_TRUE(data().GetSuitList().empty());
}

TEST_F(RefineStrengthTest, SettersKeepFourGroupsAndChangeOnlyTheNamedGroup) {
  // Six groups are handed in and the last two must be dropped. The size check is an ASSERT because
  // the lines after it index into the list.
  data().sortStrengthList(Levels({{0, 0, 0}, {0}, {0}, {0}, {5}, {6}}));
  ASSERT_EQ(data().strengthList.size(), 4u);
  // The same slot in another group stays as it was.
  data().strengthList[1].push_back({1, 0});
  // The record is slot, then level, and the second argument is the group: slot 1 of group 1 goes
  // to level 2.
  data().flushStrengthList({1, 2}, 1);
  EXPECT_EQ(data().getCurStrengthLv(1, 1)->strengthen_level, 2);
  EXPECT_EQ(data().getCurStrengthLv(2, 1)->strengthen_level, 0);
  EXPECT_EQ(data().getCurStrengthLv(1, 0)->strengthen_level, 0);
  // The key is the slot's place in its EquipPos list counted from one, so slot 2 in {0, 1, 2}
  // gives 3. A slot outside the list gives no key, not 0.
  EXPECT_EQ(data().filtCfg(1, 2), 3);
  EXPECT_EQ(data().GetKeyBySlot(1, 2), 3);
  EXPECT_FALSE(data().GetKeyBySlot(1, 10));
  EXPECT_EQ(data().GetBuWeiMaxLv(1, 2), 2);
  EXPECT_FALSE(data().GetBuWeiMaxLv(3, EquipIndex::Weapon2)) << "a group without a table has no top level";
  data().UpdataOneSuitLv(3, 1);
  EXPECT_EQ(data().GetSuitList().at(3), 1);
}

TEST_F(RefineStrengthTest, TopLevelHasNoNextCostButShowsItsOwnCost) {
  // The weapon is at the top level 2 and the dress at level 1. The weapon has no next step to pay
  // for, while the dress reads cost entry 1, which is two stones and one essence.
  data().sortStrengthList(Levels({{2, 1, 0}}));
  EXPECT_EQ(data().getCurStrengthLvNeedConsumes(1, 0), nullptr);
  const auto [cost, top] = data().GetConsumeShow(1, 0, 2);
  ASSERT_NE(cost, nullptr);
  EXPECT_EQ(top, 2);
  EXPECT_EQ(cost->size(), 2u) << "the last level's cost";
  ASSERT_NE(data().getCurStrengthLvNeedConsumes(1, 1), nullptr);
  EXPECT_EQ(data().getCurStrengthLvNeedConsumes(1, 1)->front().count, 2);
  EXPECT_EQ(data().getAttrCfg(1, 0, 3), nullptr);
}

TEST_F(RefineStrengthTest, LevelZeroRowsAreZerosBesideLevelOne) {
  data().sortStrengthList(Levels({{0, 0, 0}}));
  const AttrShowPairs rows = data().GetStrengthAttrShow(1, 0, 0);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].attr.value, 0);
  ASSERT_TRUE(rows[0].next_attr);
  EXPECT_EQ(rows[0].next_attr->value, 100);
  const AttrShowPairs top = data().GetStrengthAttrShow(1, 0, 2);
  ASSERT_EQ(top.size(), 2u);
  EXPECT_FALSE(top[0].next_attr);
}

TEST_F(RefineStrengthTest, NextSuitStepByLitCount) {
  struct Case {
    int lit;
    int next_lv;  // 0: none
    int current_lv;
    int step;
  };
  data().sortStrengthList(Levels({{2, 2, 2}, {1}}));
  // The lit count picks the step: 0 lit gives step 1 with no current row, and 1 lit gives step 2.
  // With all three lit there is no next row, and the step stays at 3 instead of running on to 4.
  for (const Case& c : std::vector<Case>{{0, 1, 0, 1}, {1, 2, 1, 2}, {3, 0, 3, 3}}) {
    SCOPED_TRACE(c.lit);
    data().SetStrengthSuitLv({{1, c.lit}});
    const auto next = data().GetNextActiveSuitLv(1);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->next ? next->next->strengLv : 0, c.next_lv);
    EXPECT_EQ(next->current ? next->current->strengLv : 0, c.current_lv);
    EXPECT_EQ(next->step, c.step);
  }
  // Group 2 has levels and a suit row, but the setter was given no lit count for it. A missing
  // entry therefore means no result, which differs from an entry of 0.
  EXPECT_FALSE(data().GetNextActiveSuitLv(2)) << "no entry for the group";
}

TEST_F(RefineStrengthTest, TheEleventhPositionCountsForTheAppearanceOnly) {
  // Ten positions stand at level 3 and the eleventh at level 1. A suit level of 3 is possible only
  // if the eleventh is left out.
  std::vector<std::vector<int>> g1(1, std::vector<int>(10, 3));
  g1[0].push_back(1);
  data().sortStrengthList(Levels(g1));
  EXPECT_EQ(data().GetSuitLv(1), 3);
  EXPECT_EQ(data().GetSuitLvNum(1, 3), 10);
  EXPECT_FALSE(data().getCurZhuangAll_Jie(1)) << "the eleventh is below the appearance's level 2";
  // Slot 110 is the name Levels gave the eleventh entry. Raising it to 2 meets the requirement of
  // model 7201, so the appearance becomes active.
  data().flushStrengthList({110, 2}, 1);
  EXPECT_TRUE(data().getCurZhuangAll_Jie(1));
  EXPECT_EQ(data().getCurModelId(), 7201);
  EXPECT_EQ(data().getCurDesLv(2), 1);
}

TEST_F(RefineStrengthTest, GodFieldPiecesAtOneIndexGiveOnePlaceholder) {
  Wear(EquipIndex::itGodField1Pos1, kGodField1);  // index 1, type 1
  Wear(81, kGodField2);                           // index 2, type 2
  Wear(91, kGodField3);                           // index 2, type 3
  const std::vector<RefinePos>& list = data().initCurZhuangEquiplist(5);
  // Three worn pieces give two entries, because those at 81 and 91 share index 2. That entry names
  // neither piece: it takes position 71 and the first god-field type.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].item_id, kGodField1);
  EXPECT_EQ(list[0].pos, 70);
  EXPECT_TRUE(list[1].placeholder());
  EXPECT_EQ(list[1].pos, 71) << "EquipPos[5] at the index";
  EXPECT_EQ(list[1].type, ItemType::itGodFieldEquip1);
  EXPECT_EQ(list[1].qianghuaId, 2);
}

TEST_F(RefineStrengthTest, CountIsOnePerAffordablePositionPlusOnePerLightableSuit) {
  // The helmet is left off on purpose. It stands at level 0 and one stone would pay for it, so it
  // would raise the count if unworn positions were included.
  Wear(EquipIndex::Weapon, kWeapon);
  Wear(EquipIndex::Dress, kDress);
  Wear(EquipIndex::Weapon1, kWeapon);
  Bag({{kStone, 1}});
  // Group 1: the weapon (level 0) is affordable, the dress (level 1) needs essence; its suit
  // level 0 reaches no step. Group 2: the weapon is at the top; one suit step can be lit.
  data().sortStrengthList(Levels({{0, 1, 0}, {2}}));
  // Both groups need an entry here even at 0, since a group without one has no next suit step and
  // group 2 would add nothing.
  data().SetStrengthSuitLv({{1, 0}, {2, 0}});
  data().strengthList[1][0].strengthen_level = 2;
  EXPECT_EQ(data().GetEquipSysStrengthRemindNum(), 2);
  EXPECT_TRUE(data().in_Verti_Red[1]);
  EXPECT_TRUE(data().in_Verti_Red[2]);
  EXPECT_FALSE(data().in_Verti_Red[3]);
  // The red list is built for one group from its worn pieces, so this call has to come before the
  // two reads of that list below.
  data().CaculateCurRedList(1, data().initCurZhuangEquiplist(1));
  ASSERT_EQ(data().GetMinItemFromRedList().size(), 1u);
  EXPECT_EQ(data().getCurZhuanRedList()[0].qianghuaId, 1);
  Bag({});
  EXPECT_EQ(data().GetEquipSysStrengthRemindNum(), 1) << "only group 2's suit step is left";
}

// ---------------------------------------------------------------------------------- advance

std::shared_ptr<const AdvanceEquipTable> AdvanceFixture() {
  auto t = std::make_shared<AdvanceEquipTable>();
  t->circle1.AppendUnsorted(PackSlotLevel(0, 1)) = {PackSlotLevel(0, 1), Attrs({{5, 560}, {9, 28}})};
  t->circle1.AppendUnsorted(PackSlotLevel(0, 2)) = {PackSlotLevel(0, 2), Attrs({{5, 1680}, {9, 84}, {11, 5}})};
  t->circle1.AppendUnsorted(PackSlotLevel(1, 1)) = {PackSlotLevel(1, 1), Attrs({{5, 560}})};
  t->circle1.Seal();
  // Reaching level lv costs lv of item 107 in either group. Level 3 has no row, which is how a
  // position at the top level ends up without a cost.
  for (int g = 1; g <= 2; ++g)
    for (int lv = 1; lv <= 2; ++lv) t->Consume.AppendUnsorted(PackGroupLevel(g, lv)).consume = Cost({{107, lv}});
  t->Consume.Seal();
  // The rate is indexed by the current level, so level 0 reads 60 and level 2 reads 20.
  t->basicRate = {{60, 40, 20}};
  t->extraRate.AppendUnsorted(21).rate1 = {5};       // shorter than every level + 1
  t->extraRate.AppendUnsorted(22).rate1 = {10, 20};
  t->extraRate.Seal();
  // The single row, for slot 0, lists six attributes, and attribute n is unlocked by flag bit n
  // counted from one.
  t->soulAttr.AppendUnsorted(0).attr = Attrs({{5, 1}, {9, 2}, {11, 3}, {13, 4}, {15, 5}, {17, 6}});
  t->soulAttr.Seal();
  return t;
}

class RefineAdvanceTest : public RefineHost {
 protected:
  RefineAdvanceTest() { AdvanceEquipConfig = AdvanceFixture(); }
};

TEST_F(RefineAdvanceTest, LevelsAttributesAndSuccessRows) {
  EXPECT_EQ(data().GetAdvenceLevel(0), 0);
  EXPECT_EQ(data().GetAdvenceFlag(0), 0u);
  EXPECT_TRUE(data().isShowAdvanceTips);
  EXPECT_FALSE(data().isSkipAdvanceAnimate);
  EXPECT_FALSE(data().GetAdvanceAttr(0, 3)) << "the level after the top";
  // With the last argument true, the level 1 attributes come back with their values set to zero,
  // which gives level 0 something to display.
  ASSERT_TRUE(data().GetAdvanceAttr(0, 1, true));
  EXPECT_EQ(data().GetAdvanceAttr(0, 1, true)->front().value, 0);
  const auto first = data().GetAdvanceSuccesAttr(0, 1);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].increase, 560) << "level 1 compares against zeros";
  // The increase is the new value minus the old: 1680 - 560 = 1120. Kind 11 first appears at level
  // 2, so its whole value counts and its old text stays empty.
  const auto second = data().GetAdvanceSuccesAttr(0, 2);
  ASSERT_EQ(second.size(), 3u);
  EXPECT_EQ(second[0].increase, 1120);
  EXPECT_EQ(second[2].increase, 5) << "a kind the old level lacks";
  EXPECT_EQ(second[2].old_value_str, "");
  ASSERT_NE(data().GetAdvanceConsume(1, 1), nullptr);
  EXPECT_EQ(data().GetAdvanceConsume(1, 1)->id, 107);
  EXPECT_EQ(data().GetAdvanceConsume(1, 3), nullptr);
}

TEST_F(RefineAdvanceTest, RatesAddTheChosenPiecesAndAShortListAddsItsLast) {
  Wear(EquipIndex::Weapon, kWeapon);
  data().UpdateAdvenceLevel(0, 2, 0);
  EXPECT_EQ(data().GetAdvanceBaseRate(0), 20);
  const std::map<int64_t, int> chosen = {{1, kGrade21}, {2, kGrade22}};
  // At level 2 both extra-rate lists are too short, so each gives its last value: 5 for grade 21
  // and 20 for grade 22.
  EXPECT_EQ(data().GetAdvanceExtraRate(0, &chosen), 5 + 20);
  EXPECT_EQ(data().GetAdvanceBaseRate(1), 0) << "nothing worn there";
  data().advanceAddRateItems = chosen;
  EXPECT_EQ(data().GetAdvanceSelectEquip(), (std::vector<int64_t>{1, 2}));
  data().ClearAdvanceRateItem();
  // Without a second argument the call reads the pieces stored in the model, so clearing them must
  // bring the extra rate back to 0.
  EXPECT_EQ(data().GetAdvanceExtraRate(0), 0);
}

TEST_F(RefineAdvanceTest, CandidatesAreBaseCirclePiecesOfGrade21AndAboveByGrade) {
  Bag({{kGrade22, 1}, {11921, 1}, {kGrade21, 1}, {12011, 1}, {kGrade21b, 1}});
  std::vector<int> ids;
  for (const AdvanceCandidate& c : data().GetBagItem()) ids.push_back(c.record->item_id);
  EXPECT_EQ(ids, (std::vector<int>{kGrade21, kGrade21b, kGrade22}));
}

TEST_F(RefineAdvanceTest, SoulAttributesFollowTheFlagBits) {
  // Bits 1, 2 and 5 give the mask 1 + 2 + 16 = 19, so the full list marks those three of six
  // attributes and the filtered list holds just them.
  data().UpdateAdvenceLevel(0, 1, bit::SetBitByIndex(bit::SetBitByIndex(
                                      bit::SetBitByIndex(0, 1, true), 2, true), 5, true));
  std::vector<int> flags;
  for (const AdvanceSoulShow& s : data().GetAdvanceAttrList(0)) flags.push_back(s.flag);
  EXPECT_EQ(flags, (std::vector<int>{1, 1, 0, 0, 1, 0}));
  EXPECT_EQ(data().GetAdvanceSoulAttrList(0).size(), 3u);
  EXPECT_TRUE(data().GetAdvanceAttrList(7).empty());
}

TEST_F(RefineAdvanceTest, CountIsTheSumOfTheGroupMasks) {
  Wear(EquipIndex::Weapon, kWeapon);
  Wear(EquipIndex::Weapon1, kWeapon);
  Wear(EquipIndex::Dress1, kDress);
  Bag({{107, 1}});
  // The count adds up masks, not positions: group 1 has bit 1, worth 1, and group 2 has bits 1 and
  // 2, worth 3. One stone lights all three positions because each is checked against the whole
  // bag.
  EXPECT_EQ(data().GetAdvanceRemindNum(), 1 + 3);
  EXPECT_EQ(data().advanceRemindMap[1], 1u);
  EXPECT_EQ(data().advanceRemindMap[2], 3u);
  // Weapon1 drops out and clears bit 1 of group 2, while Dress1 keeps bit 2, so the sum becomes 1
  // + 2.
  data().UpdateAdvenceLevel(EquipIndex::Weapon1, 1, 0);  // now needs 2 stones
  EXPECT_EQ(data().GetAdvanceRemindNum(), 1 + 2);
  EXPECT_EQ(bit::GetBitByIndex(data().advanceRemindMap[2], 1), 0);
  EXPECT_EQ(bit::GetBitByIndex(data().advanceRemindMap[2], 2), 1);
}

TEST(RefineBits, OneBasedBitsRoundTripAndOutOfRangeIsIgnored) {
  struct Case {
    int index;
    uint32_t mask;
  };
  // Index 32 is the highest valid bit. Indexes 33, 0 and -1 must be turned away before any shift,
  // because shifting a 32-bit value by a negative amount or by 32 or more is undefined in C++.
  for (const Case& c : std::vector<Case>{{1, 1u}, {2, 2u}, {32, 0x80000000u}, {0, 0u}, {33, 0u}, {-1, 0u}}) {
    SCOPED_TRACE(c.index);
    const uint32_t set = bit::SetBitByIndex(0, c.index, true);
    EXPECT_EQ(set, c.mask);
    EXPECT_EQ(bit::GetBitByIndex(set, c.index), c.mask ? 1 : 0);
    EXPECT_EQ(bit::SetBitByIndex(set, c.index, false), 0u);
  }
}

TEST(RefineKeys, PackedKeysOfTheRefinementTables) {
  struct Case {
    int32_t got, want;
  };
  // Group and slot keys multiply by 10000, position keys by 1000, and the country key is country *
  // 100000 + slot * 1000 + level, so 1, 1, 11 gives 101011. The fixtures use these helpers as
  // well, so a changed factor shows up here and not in their lookups.
  for (const Case& c : std::vector<Case>{{PackGroupLevel(3, 7), 30007}, {PackPosLevel(12, 5), 12005},
                                         {PackPosLevel(0, 0), 0}, {PackSlotLevel(1, 1), 10001},
                                         {PackCountrySlotLevel(1, 1, 11), 101011}})
    EXPECT_EQ(c.got, c.want);
}

// What the refinement reads of the item services: levels and circles from the use conditions
// (missing conditions read 0), the base-circle and three-countries kinds and the circle tier.
class RefineItemServicesTest : public RefineHost {};

TEST_F(RefineItemServicesTest, LevelsCirclesAndKinds) {
  // Fails the build if these enum values shift, before any level or circle is read from the wrong
  // condition.
  static_assert(UseCondition::ucMinCircle == 7 && UseCondition::ucEquipStar == 9);
  struct Case {
    int item;
    int level, circle, tier;
    bool base_circle, three_countries;
  };
  // The four items cover a base-circle piece without a circle, one with circle 1, a
  // three-countries piece and a god-field piece that is neither kind. The last two expect 0 for
  // level and circle.
  for (const Case& c : std::vector<Case>{{kGrade21, 40, 0, 0, true, false},
                                         {12011, 60, 1, 1, true, false},
                                         {2211, 0, 0, 0, false, true},
                                         {kGodField1, 0, 0, 0, false, false}}) {
    SCOPED_TRACE(c.item);
    const ItemLevel lv = ItemData::GetItemLevel(c.item);
    EXPECT_EQ(lv.level, c.level);
    EXPECT_EQ(lv.circle, c.circle);
    EXPECT_EQ(ItemData::GetEquipCircleLevel(c.item), c.tier);
    EXPECT_EQ(ItemData::IsBaseCircleEquip(c.item), c.base_circle);
    EXPECT_EQ(ItemData::IsThreeCountriesEquip(c.item), c.three_countries);
  }
}

}  // namespace
