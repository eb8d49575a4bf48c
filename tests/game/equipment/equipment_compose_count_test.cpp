// The workshop model's compose counts and reminders over small tables of our own and a bag set
// by the test: how many times a recipe can be made, the level-range and ghost counts, the suit
// getters by profession and sex, the red dot of a tab and the remembered positions.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "config/server/workshop_compose_tables.h"
#include "equipment_host.h"
#include "game/bag/bag_data.h"
#include "game/equipment/equipment_data.h"

namespace {

// Fills a bag and a coin amount with known numbers, then checks what the model's count and suit
// getters make of them. The fixture installs the item rows and records, while each test that needs
// a recipe table puts it into the matching global, which the fixture's destructor clears. The
// expected counts are worked out from the held amounts noted here, so a changed amount shifts
// results in several tests.
constexpr int kIron = 7001;    // 7 in the bag
constexpr int kJade = 7002;    // 50 in the bag
constexpr int kPearl = 7003;   // 5000 in the bag
constexpr int kPearl2 = 7004;  // 5000 in the bag
constexpr int kHigh = 7101;    // circle 2, level 30
constexpr int kLow = 7102;     // circle 1, level 5
constexpr int kGhost = 7201;   // ghost equipment of suit 3, quality 4

// The fields go in as type, id, count and an unset fourth. Type 0 marks an item; a currency entry
// passes its award type with id 0, which is not the same as an entry whose id is unset.
WorkshopComposeEntry E(int id, std::optional<int> count, int type = 0) { return {type, id, count, std::nullopt}; }

// An unset job makes the recipe fit every profession; the other optional fields stay at their
// defaults, so a test sets remind or a level range on the result itself.
WorkshopComposeRecipe Consume(WorkshopComposeEntryList list, std::optional<int> job = std::nullopt) {
  WorkshopComposeRecipe r;
  r.consume = std::move(list);
  r.job = job;
  return r;
}

class ComposeCounts : public EquipmentHost {
 protected:
  ComposeCounts() {
    BagHost::Tables t = BagHost::Current();
    for (int id : {kIron, kJade, kPearl, kPearl2}) t.items[id] = Row(id, ItemType::itFunctionItem, "材料", 1);
    ItemConfigRecord high = Row(kHigh, ItemType::itBaseEquip, "高装", 3);
    // The level-range expectations fit bounds written as circle times 1000 plus level: this piece
    // stands at 2030 and lies within 1010 to 2050, while the low piece stands at 1005 and falls
    // below 1010.
    high.conds = std::vector<ItemUseCond>{{UseCondition::ucMinCircle, 2}, {UseCondition::ucLevel, 30}};
    t.items[kHigh] = high;
    ItemConfigRecord low = Row(kLow, ItemType::itBaseEquip, "低装", 1);
    low.conds = std::vector<ItemUseCond>{{UseCondition::ucMinCircle, 1}, {UseCondition::ucLevel, 5}};
    t.items[kLow] = low;
    ItemConfigRecord ghost = Row(kGhost, ItemType::itGodDemonWeapon, "鬼装", 4);
    ghost.nGodDemonType = 3;
    t.items[kGhost] = ghost;
    BagHost::InstallTables(std::move(t));
    // The reset comes first because a plain assignment would construct the new ItemData while the
    // old one still exists.
    items_.reset();
    items_ = std::make_unique<ItemData>();
    // The last two numbers are the series and the cell. The two ghost pieces are separate records
    // of one each, which the ghost and item-list counts rely on.
    items().SetDataList({Rec(kIron, 7, 0, 1, 0), Rec(kJade, 50, 0, 2, 1), Rec(kPearl, 5000, 0, 3, 2),
                         Rec(kPearl2, 5000, 0, 4, 3), Rec(kHigh, 1, 0, 5, 4), Rec(kLow, 1, 0, 6, 5),
                         Rec(kGhost, 1, 0, 7, 6), Rec(kGhost, 1, 0, 8, 7)});
    // Divisible by the currency needs below: 900 pays 100 nine times and 300 three times.
    role().SetAttr(OBJ_ATTR::ACTOR_COIN, 900);
  }
  // The recipe tables are globals that outlive the fixture. Clearing them here also covers a test
  // that an ASSERT ends early, so the next one starts without tables.
  ~ComposeCounts() override {
    EquipCompositeNew.reset();
    EquipAdvanceClg.reset();
    EquipAdvanceShengClg.reset();
    MaterialsCompositeCfg.reset();
    ReincarnationEquipConfig.reset();
  }
  BagData bag;
  EquipmentData model;
};

// Each entry allows held divided by need, rounded down, and the smallest result wins: 7 / 2 gives
// 3 and 50 / 10 gives 5, so the list gives 3. The cap of 999 shows with two entries, not with a
// single one. A count of 0 gives 0 when alone but sets no limit beside another entry.
TEST_F(ComposeCounts, HowManyTimesARecipeCanBeMade) {
  struct Case {
    const char* what;
    WorkshopComposeEntryList list;
    int64_t times;
  } cases[] = {
      {"7 of need 2 and 50 of need 10", {E(kIron, 2), E(kJade, 10)}, 3},
      {"one entry is not capped", {E(kPearl, 1)}, 5000},
      {"two entries are capped at 999", {E(kPearl, 1), E(kPearl2, 1)}, 999},
      {"an empty list", {}, 0},
      {"one entry of count 0", {E(kPearl, 0)}, 0},
      {"one entry without a count", {E(kPearl, std::nullopt)}, 0},
      {"a count 0 entry sets no limit", {E(kIron, 2), E(kJade, 0)}, 3},
      {"an entry without an id is skipped", {{0, std::nullopt, 1, std::nullopt}, E(kJade, 10)}, 5},
      {"a currency entry counts the role's amount", {E(0, 100, tagAwardType::qatMoney)}, 9},
      {"a currency entry beside an item", {E(0, 300, tagAwardType::qatMoney), E(kJade, 10)}, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(EquipmentData::GetMinComposeCountByConsumesList(c.list), c.times) << c.what;
  // This getter returns the held and needed amounts instead of their quotient, and it too passes
  // over the entry without an id to reach the jade.
  EXPECT_EQ(EquipmentData::GetGodEQCountByConsumesList({{0, std::nullopt, 1, std::nullopt}, E(kJade, 10)}),
            (std::pair<int64_t, int64_t>{50, 10}));
  EXPECT_EQ(EquipmentData::GetGodEQCountByConsumesList({}), (std::pair<int64_t, int64_t>{0, 0}));
}

TEST_F(ComposeCounts, BagCountsOfALevelRangeAnItemListAndGhostEquipment) {
  EXPECT_EQ(EquipmentData::getEQCountByLevel({1010, 2050, 1}), 1) << "circle 2 level 30 in, circle 1 level 5 out";
  EXPECT_EQ(EquipmentData::getEQCountByLevel({1001, 2050, 1}), 2);
  // A lone lower bound gives no range, so nothing is counted although the high piece lies above
  // it.
  EXPECT_EQ(EquipmentData::getEQCountByLevel({1010}), 0);
  EXPECT_EQ(EquipmentData::getEQCountByRange({kHigh, kGhost}), 3) << "each bag record counts 1";
  WorkshopGhostRequirement ghost{3, 4, 1, kGhost, std::nullopt};
  EXPECT_EQ(EquipmentData::GetGhostEQCount(ghost), 2);
  ghost.quality.reset();
  EXPECT_EQ(EquipmentData::GetGhostEQCount(ghost), 0) << "without quality";
  // Quality is restored before suitIdx is cleared, so the 0 that follows comes from the missing
  // suit alone.
  ghost.quality = 4;
  ghost.suitIdx.reset();
  EXPECT_EQ(EquipmentData::GetGhostEQCount(ghost), 0) << "without suitIdx";
  EXPECT_EQ(EquipmentData::GetGhostEQCount(std::nullopt), 0);
}

TEST_F(ComposeCounts, SuitsFollowTheRolesProfessionAndSex) {
  auto equip = std::make_shared<std::vector<EquipCompositeProfRow>>();
  WorkshopComposeSuit suit;
  WorkshopComposeRecipe by_level;
  by_level.itemLvl = std::vector<int32_t>{1001, 2050, 1};
  WorkshopComposeRecipe by_ids;
  by_ids.equipIdList = std::vector<int32_t>{kHigh, kLow};
  by_ids.needEquipCount = 2;
  // The same range under another job would add 2 more to the tab's sum; the expected 3 instead of
  // 5 shows that it is filtered out.
  WorkshopComposeRecipe other_job = by_level;
  other_job.job = 2;
  suit.items = {by_level, by_ids, other_job};
  equip->push_back({{{{suit}}}});
  EquipCompositeNew = equip;

  auto advance = std::make_shared<EquipAdvanceTable>();
  WorkshopComposeSuit sex0, sex1, silent;
  sex0.items = {Consume({E(kIron, 7)})};
  sex1.items = {Consume({E(kIron, 8)}), Consume({E(kJade, 1)})};
  WorkshopComposeRecipe quiet = Consume({E(kJade, 1)});
  // Both recipes of this suit can be made from the bag, so its expected 0 can come from this flag
  // alone.
  quiet.remind = 0;
  silent.items = {Consume({E(kIron, 1)}), quiet};
  // One profession row holds a group of suits for each sex. Sex 0 needs exactly the 7 iron held,
  // and sex 1 starts with a recipe that needs 8.
  advance->push_back({{sex0}, {sex1, silent}});
  EquipAdvanceClg = advance;

  role().SetAttr(OBJ_ATTR::ACTOR_SEX, 0);
  ASSERT_EQ(EquipmentData::getEquipmentCompose_eq().size(), 1u);
  EXPECT_EQ(EquipmentData::FilterJob(suit.items).size(), 2u) << "no job or the role's";
  // Equipment tab: 2 by the level range (need 1) and 1 by the list (2 of need 2).
  EXPECT_EQ(EquipmentData::GetOneSuitMind(TabIndex::compose_view_equip, suit.items), 3);
  EXPECT_EQ(EquipmentData::GetData(TabIndex::compose_view_equip), 1);
  ASSERT_EQ(EquipmentData::getEquipmentUpgrade_cfg().size(), 1u);
  EXPECT_EQ(EquipmentData::getEquipmentUpgrade_cfg()[0].items[0].consume->at(0).count, 7) << "sex 0: entry 1";
  EXPECT_EQ(EquipmentData::GetData(TabIndex::compose_view_Upgrade), 1);
  role().SetAttr(OBJ_ATTR::ACTOR_SEX, 1);
  ASSERT_EQ(EquipmentData::getEquipmentUpgrade_cfg().size(), 2u) << "sex 1: entry 2";
  // An affordable recipe adds 1 on this tab, not the number of times it can be made: the jade
  // would allow 50.
  EXPECT_EQ(EquipmentData::GetOneSuitMind(TabIndex::compose_view_Upgrade, sex1.items), 1) << "the iron is short";
  EXPECT_EQ(EquipmentData::GetOneSuitMind(TabIndex::compose_view_Upgrade, silent.items), 0)
      << "a second recipe with remind 0 silences the suit";
  EXPECT_EQ(EquipmentData::GetData(TabIndex::compose_view_Upgrade), 1);
  EXPECT_EQ(EquipmentData::GetData(TabIndex::compose_view_Upgrade2), 0) << "no table";
  EXPECT_EQ(EquipmentData::GetData(TabIndex::equipment_lunhui_jinglian), 0) << "not a compose tab";

  // The tables stay installed here, so the empty results come from the profession. Both 0 and 4
  // must be caught before they index a table with one row.
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 0);
  EXPECT_TRUE(EquipmentData::getEquipmentCompose_eq().empty());
  EXPECT_TRUE(EquipmentData::getEquipmentUpgrade_cfg().empty());
  EXPECT_EQ(EquipmentData::GetData(TabIndex::compose_view_equip), 0);
  EXPECT_EQ(EquipmentData::GetData(TabIndex::compose_view_Upgrade), 0);
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 4);
  EXPECT_TRUE(EquipmentData::getEquipmentUpgrade_cfg().empty()) << "a profession without a row";
}

// The second argument comes back unchanged when the bag falls short and the result is 3 when it
// covers every entry. Holding exactly the needed 7 and 50 is enough, while one iron too few fails
// the whole recipe even though the jade is there.
TEST_F(ComposeCounts, CoverageNeedsAConsumeListAndTheWholeOfIt) {
  EXPECT_EQ(EquipmentData::CheckIsShowCosume(Consume({E(kIron, 7), E(kJade, 50)}), 2), 3);
  EXPECT_EQ(EquipmentData::CheckIsShowCosume(Consume({E(kIron, 8), E(kJade, 1)}), 2), 2);
  EXPECT_EQ(EquipmentData::CheckIsShowCosume(WorkshopComposeRecipe{}, 2), 2) << "no consume: not covered";
  auto materials = std::make_shared<WorkshopComposeSuits>();
  WorkshopComposeSuit s;
  s.items = {Consume({E(kIron, 1)})};
  materials->push_back(s);
  MaterialsCompositeCfg = materials;
  EXPECT_EQ(EquipmentData::getMaterialyCfg().size(), 1u);
  EXPECT_EQ(EquipmentData::GetData(TabIndex::compose_view_materialy), 1);
  EXPECT_TRUE(EquipmentData::getHorcruxesCfg().empty());
  EXPECT_EQ(EquipmentData::GetData(TabIndex::compose_view_horcruxes), 0);
}

TEST_F(ComposeCounts, ReincarnationSuitsListTheCompositeRowsThenTheAdvancedOnes) {
  auto table = std::make_shared<ReincarnationEquipTable>();
  // The vectors get their final size before the getter runs, because the returned suits point into
  // them and a later resize could leave those pointers dangling.
  table->Composite.resize(2);
  table->Composite[0].operatorType = 1;
  table->Composite[1].operatorType = 1;
  table->Advanced.resize(1);
  table->Advanced[0].operatorType = 2;
  ReincarnationEquipConfig = table;
  const std::vector<ReincarnSuitRef> suits = EquipmentData::getReincarnationEquipCfg();
  ASSERT_EQ(suits.size(), 3u);
  EXPECT_EQ(suits[0].compose, &table->Composite[0].items);
  EXPECT_EQ(suits[1].compose, &table->Composite[1].items);
  EXPECT_EQ(suits[2].advance, &table->Advanced[0].items);
  EXPECT_EQ(suits[2].operatorType, 2);
  // The local shared pointer still owns the table, so this empties the global without freeing the
  // rows that suits points to.
  ReincarnationEquipConfig.reset();
  EXPECT_TRUE(EquipmentData::getReincarnationEquipCfg().empty());
}

TEST_F(ComposeCounts, RememberedPositionsAndTheSumOfEachBarUpToItsFirstGap) {
  EXPECT_EQ(model.GetEQComposeTabbarIndex(), 1) << "unset";
  EXPECT_EQ(model.GetEQComposeSuitIndex(), std::nullopt);
  model.SetEQComposeTabbarIndex(3);
  model.SetEQComposeSuitIndex(2);
  EXPECT_EQ(model.GetEQComposeTabbarIndex(), 3);
  EXPECT_EQ(model.GetEQComposeSuitIndex(), 2);
  EXPECT_EQ(model.GetComposeRemind(), 0);
  // The arguments are bar, position and number. Bar 1 adds 1 + 1; bar 2 stops at its empty
  // position 1 and never reaches the 1 stored at position 3, so the total is 2 and not 3.
  model.SetComposeRemind(1, 1, 1);
  model.SetComposeRemind(1, 2, 1);
  model.SetComposeRemind(2, 3, 1);
  EXPECT_EQ(model.GetComposeRemind(), 2) << "bar 2 has nothing at positions 1 and 2";
}

}  // namespace
