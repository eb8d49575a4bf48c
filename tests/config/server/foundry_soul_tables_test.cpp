// The foundry and equipment soul tables as they ship and the workshop tabs' reads of them.
#include <gtest/gtest.h>

#include <set>

#include "config/server/foundry_soul_tables.h"
#include "config/server/server_paths.h"
#include "item_pieces.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Loads both tables into their globals before the test body and empties them afterwards. The
// registry stays alive as a member for the whole test.
class FoundrySoulTablesTest : public TestHost {
 protected:
  FoundrySoulTablesTest() : registry_(ShippedServerRegistry()) {
    // A constructor cannot use the fatal ASSERT macros, so a failed load is only recorded here and
    // the test body still runs.
    for (std::string_view m : {server_path::kEquipFoundryConfig, server_path::kEquipmentSoulConfig})
      EXPECT_TRUE(registry_->Require(ServerModule(m)).is_loaded_mark()) << m;
  }
  ~FoundrySoulTablesTest() override {
    EquipFoundryConfig.reset();
    EquipmentSoulConfig.reset();
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

using V = std::vector<int32_t>;

TEST_F(FoundrySoulTablesTest, ShippedFoundry) {
  ASSERT_TRUE(EquipFoundryConfig);
  const EquipFoundryTable& t = *EquipFoundryConfig;
  EXPECT_EQ(t.openlevel, (V{6, 80}));
  EXPECT_EQ(t.maxRecycleCount, 127);
  const std::pair<int32_t, int32_t> chips[] = {{5000, 150}, {6000, 75}, {7000, 500}, {8000, 250}, {9000, 1600}, {10000, 800}};
  ASSERT_EQ(t.ChipexpTable.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(t.ChipexpTable[i].equip_id, chips[i].first);
    EXPECT_EQ(t.ChipexpTable[i].chips, chips[i].second);
  }
  ASSERT_EQ(t.CircleChoose.size(), 6u);
  // A box id without a chips row would be worth 0, and choosing its box would then add nothing for
  // those pieces.
  for (const auto& box : t.CircleChoose)
    for (int32_t id : box) EXPECT_GT(FoundryChipsOfId(t, id), 0) << "box id " << id << " has no ChipexpTable row";

  ASSERT_GE(t.LevelAttrs.size(), 10u);
  // Row i describes level i + 1, and the experience needed rises strictly from row to row. The
  // first row has no predecessor to compare with.
  for (size_t i = 0; i < t.LevelAttrs.size(); ++i) {
    EXPECT_EQ(t.LevelAttrs[i].level, static_cast<int32_t>(i + 1));
    if (i > 0) {
      EXPECT_GT(t.LevelAttrs[i].NeedExp, t.LevelAttrs[i - 1].NeedExp) << "level " << i + 1;
    }
    // An entry without a job is entered as 0, which would make the set differ from {1, 2, 3}. Each
    // level therefore has attributes for all three professions and none shared by all.
    std::set<int32_t> jobs;
    for (const AttrEntry& e : t.LevelAttrs[i].attr) jobs.insert(e.job.value_or(0));
    EXPECT_EQ(jobs, (std::set<int32_t>{1, 2, 3})) << "level " << i + 1;
  }
  EXPECT_EQ(t.LevelAttrs[2].NeedExp, 50);
  // The arguments are level, then profession. The six values come in the order of the row's
  // entries for that profession.
  EXPECT_EQ(Values(FoundryAttrs(t, 3, 1).current), (V{200, 3, 3, 120, 5, 14}));
  EXPECT_EQ(Values(FoundryAttrs(t, 2, 2).current), (V{60, 2, 2, 38, 3, 7}));
  EXPECT_EQ(Values(FoundryAttrs(t, 1, 3).current), (V{44, 1, 1, 27, 2, 5}));
}

// An id in thousands asks for a circle at any level: 7000 takes circle 7 at level 1 or 90. A small
// id asks for that exact level at circle 0: 70 takes level 70 but not 71, nor level 70 at circle
// 1. By default a piece with a tianqi level is refused, which the last argument can switch off.
TEST(FoundryPieces, MatchByCircleOrExactLevel) {
  Pieces p;
  struct Case {
    int32_t id;
    PieceShape piece;
    bool matches;
  } cases[] = {
      {7000, {.circle = 7, .level = 1}, true},
      {7000, {.circle = 7, .level = 90}, true},  // any level
      {7000, {.level = 70}, false},              // circle 0
      {7000, {.circle = 6, .level = 80}, false},
      {70, {.level = 70}, true},
      {70, {.level = 71}, false},
      {70, {.circle = 1, .level = 70}, false},
      {7000, {.type = ItemType::itNormalEquip1, .circle = 7}, false},  // base equipment only
      {7000, {.circle = 7, .tianQiLevel = 1}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(FoundryPieceMatches(c.id, *p.Add(c.piece)), c.matches) << c.id;
  // Without the exclusion a tianqi piece counts like any other.
  EXPECT_TRUE(FoundryPieceMatches(7000, *p.Add({.circle = 7, .tianQiLevel = 2}), false));
}

TEST(SoulStones, ALaterRowOfTheSameItemOverridesAnEarlierOne) {
  EquipmentSoulTable t;
  // Item 3830 stands in the first and third rows with rates 2000 and 5000; the lookup must give
  // 5000. Item 3831 between them is unaffected, and an id without a row gives null.
  t.BasicAddRate = {{3830, 2000, 68, {}}, {3831, 3000, 69, {}}, {3830, 5000, 40, {}}};
  ASSERT_TRUE(SoulStone(t, 3830));
  EXPECT_EQ(SoulStone(t, 3830)->addRate, 5000);
  EXPECT_EQ(SoulStone(t, 3831)->effect, 69);
  EXPECT_EQ(SoulStone(t, 0), nullptr);
}

TEST_F(FoundrySoulTablesTest, ChipsOfChosenBoxes) {
  const EquipFoundryTable& t = *EquipFoundryConfig;
  Pieces p;
  // Results name pieces by their index in this list, not by id: the piece with id 1 is index 0.
  const PieceList bag = p.List({{.id = 1, .circle = 7, .level = 10},
                                {.id = 2, .circle = 9},
                                {.id = 3, .circle = 7, .level = 80},
                                {.id = 4, .circle = 7},   // not recyclable
                                {.id = 5, .level = 70}});
  auto recyclable = [](const ItemConfigRecord& c) { return c.id != 4; };
  // Boxes count from 1, and the result has one list of bag indexes for each id in the box. For
  // 7000 the circle 7 pieces are indexes 0, 2 and 3, but the filter refuses id 4 at index 3, which
  // leaves {0, 2}.
  const auto box3 = FoundryBoxPieces(t, 3, bag, recyclable);  // {7000}
  ASSERT_EQ(box3.size(), 1u);
  EXPECT_EQ(box3[0], (std::vector<size_t>{0, 2}));
  EXPECT_TRUE(FoundryBoxPieces(t, 7, bag, recyclable).empty()) << "no seventh box";

  // states[i] belongs to box i + 1. In the first case boxes 3 and 5 are chosen: two circle 7
  // pieces at 500 and one circle 9 piece at 1600 make 2600 chips.
  struct Case {
    std::vector<int32_t> states;
    int64_t chips;
  } cases[] = {
      {{0, 0, 1, 0, 1, 0}, 2 * 500 + 1600},
      {{0, 0, 0, 0, 0, 0}, 0},  // a box in state 0 adds nothing whatever the bag holds
      {{1, 1, 0, 0, 0, 1}, 0},  // boxes whose pieces are not in the bag
      {{0, 0, 2, 0, 0, 0}, 0},  // only state 1 is chosen
      {{0, 0, 1, 0, 1, 0, 1, 1}, 2 * 500 + 1600},  // states past the boxes
  };
  for (const Case& c : cases) EXPECT_EQ(FoundryChosenChips(t, c.states, bag, recyclable), c.chips);

  // With two rows for 5000 the later 90 wins over 150. An id without a row is worth 0 and is no
  // error.
  EquipFoundryTable twice;
  twice.ChipexpTable = {{5000, 150}, {5000, 90}};
  EXPECT_EQ(FoundryChipsOfId(twice, 5000), 90) << "the last row of an id";
  EXPECT_EQ(FoundryChipsOfId(twice, 6000), 0);

  // Sums are 64-bit: 2,000,000 pieces of a 1,600-chip class pass 32 bits.
  EquipFoundryTable big;
  // Two pieces at 2,000,000,000 each make 4,000,000,000, above the 2,147,483,647 a signed 32-bit
  // sum can hold.
  big.ChipexpTable = {{9000, 2000000000}};
  big.CircleChoose = {{9000}};
  const PieceList two = p.List({{.circle = 9}, {.circle = 9}});
  // An empty filter function refuses nothing: both pieces are counted.
  EXPECT_EQ(FoundryChosenChips(big, {1}, two, {}), 4000000000LL);
}

TEST_F(FoundrySoulTablesTest, LevelAttributesAndReminder) {
  const EquipFoundryTable& t = *EquipFoundryConfig;
  // Level 0 has no row of its own. The view borrows the attribute types of level 1 and sets their
  // values to 0, so a screen can still list current against next.
  const FoundryAttrView zero = FoundryAttrs(t, 0, 2);
  EXPECT_EQ(Values(zero.current), (V{0, 0, 0, 0, 0, 0}));
  ASSERT_TRUE(zero.next);
  EXPECT_EQ(Values(*zero.next), (V{40, 1, 1, 25, 2, 5}));
  EXPECT_EQ(zero.current[3].type, 133);

  // Rows start at level 1 without gaps, so the row count is also the highest level.
  const auto top = static_cast<int32_t>(t.LevelAttrs.size());
  EXPECT_TRUE(FoundryAttrs(t, top - 1, 1).next);
  // The top level still has current attributes but no next ones; one level higher has neither.
  EXPECT_FALSE(FoundryAttrs(t, top, 1).next);
  EXPECT_FALSE(FoundryAttrs(t, top, 1).current.empty());
  EXPECT_TRUE(FoundryAttrs(t, top + 1, 1).current.empty()) << "a level past the rows shows nothing";

  // Index 3 is the row of level 4. Its need must lie above 40, or the refusal at 40 experience
  // below would prove nothing.
  const int32_t need4 = t.LevelAttrs[3].NeedExp;
  EXPECT_GT(need4, 40);
  EXPECT_FALSE(FoundryRemind(t, 3, 40));
  EXPECT_TRUE(FoundryRemind(t, 3, need4));
  // The reminder compares the experience held with the need of the next level, so level 0 is
  // measured against the row of level 1.
  EXPECT_TRUE(FoundryRemind(t, 0, 10));
  // At the top there is no next row to reach, so even 1,073,741,824 experience gives no reminder.
  EXPECT_FALSE(FoundryRemind(t, top, 1 << 30));

  // Three rows: at level 3 there is no level 4, so neither next attributes nor a reminder.
  EquipFoundryTable three;
  three.LevelAttrs = RowsFromJson<std::vector<FoundryLevelRow>>(R"([
      {"level": 1, "NeedExp": 10, "attr": [{"type": 5, "value": 67, "job": 1}]},
      {"level": 2, "NeedExp": 30, "attr": [{"type": 5, "value": 100, "job": 1}]},
      {"level": 3, "NeedExp": 50, "attr": [{"type": 5, "value": 200, "job": 1}]}])");
  // 40 lies below level 3's own need of 50, yet the answer rests on the absence of a fourth row.
  EXPECT_FALSE(FoundryRemind(three, 3, 40));
  EXPECT_FALSE(FoundryAttrs(three, 3, 1).next);
  EXPECT_EQ(Values(FoundryAttrs(three, 3, 1).current), (V{200}));
  EXPECT_TRUE(FoundryAttrs(three, 3, 2).current.empty()) << "only the role's profession";
}

TEST_F(FoundrySoulTablesTest, ShippedSoul) {
  ASSERT_TRUE(EquipmentSoulConfig);
  const EquipmentSoulTable& t = *EquipmentSoulConfig;
  ASSERT_EQ(t.BasicAddRate.size(), 40u);
  std::set<int32_t> stones;
  const V add_type{9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 141, 142};
  for (const SoulStoneRow& r : t.BasicAddRate) {
    // insert reports false for an id already in the set, so a repeated stone fails here.
    EXPECT_TRUE(stones.insert(r.itemId).second) << r.itemId;
    EXPECT_EQ(r.addType, add_type);
  }
  // Forty distinct ids whose lowest is 3824 and highest 3863 fill the range exactly: 3863 - 3824 +
  // 1 = 40.
  EXPECT_EQ(*stones.begin(), 3824);
  EXPECT_EQ(*stones.rbegin(), 3863);
  // Each entry is item id, rate and effect. The samples include both ends of the id range and the
  // steps between groups, such as 3831 at 2000 and 3832 at 3000.
  const std::tuple<int32_t, int32_t, int32_t> groups[] = {
      {3824, 2000, 68}, {3831, 2000, 68}, {3832, 3000, 69}, {3847, 5000, 40}, {3848, 7000, 39}, {3863, 10000, 38}};
  for (const auto& [id, rate, effect] : groups) {
    const SoulStoneRow* r = SoulStone(t, id);
    ASSERT_TRUE(r) << id;
    EXPECT_EQ(r->addRate, rate) << id;
    EXPECT_EQ(r->effect, effect) << id;
  }
  ASSERT_FALSE(t.ChainAttrCfg.empty());
  for (const SoulChainRow& c : t.ChainAttrCfg) {
    // A chain joins exactly two positions, and its rows run through levels 1 to 5 in order.
    ASSERT_EQ(c.needPos.size(), 2u);
    V levels;
    for (const SoulChainLevel& l : c.LevelAttrs) levels.push_back(l.level);
    EXPECT_EQ(levels, (V{1, 2, 3, 4, 5}));
  }
}

TEST_F(FoundrySoulTablesTest, SoulBonusChainAndEffect) {
  const EquipmentSoulTable& t = *EquipmentSoulConfig;
  // Positions 0 and 1 are chained both ways in the shipped table.
  auto positions = [](std::map<int32_t, int32_t> stones, std::set<int32_t> worn) {
    // The callbacks capture the map and the set by value. Both are parameters of this helper and
    // are gone when it returns, so references to them would dangle.
    SoulPositions s;
    // An empty position answers stone 0, which the lookups take as no stone.
    s.stone = [=](int32_t pos) { auto it = stones.find(pos); return it == stones.end() ? 0 : it->second; };
    s.worn = [=](int32_t pos) { return worn.count(pos) > 0; };
    // Only 3840 and 3832 have levels above 1; any other number, 0 for an empty position included,
    // counts as level 1.
    s.stone_level = [](int32_t stone) { return stone == 3840 ? 3 : stone == 3832 ? 2 : 1; };
    return s;
  };
  const SoulPositions both = positions({{0, 3840}, {1, 3832}}, {0, 1});
  const SoulBasicBonus b = SoulBasicBonusOf(t, 0, both);
  // The percent is the stone's rate divided by 100: a rate of 5000 shows as 50.
  EXPECT_DOUBLE_EQ(b.percent, 50.0);
  EXPECT_FALSE(b.grey);
  EXPECT_TRUE(SoulBasicBonusOf(t, 0, positions({{0, 3840}}, {})).grey) << "no equipment worn";
  EXPECT_TRUE(SoulBasicBonusOf(t, 2, both).grey) << "no stone";
  EXPECT_EQ(SoulBasicBonusOf(t, 2, both).percent, 0);

  // A chain is active once both positions hold a stone, worn or not. It is reached only if the
  // partner is also worn and its stone level is not below the own level: 2 against 3 is reached, 3
  // against 2 is not. An inactive chain has effect 0.
  struct Case {
    const char* what;
    int32_t pos;
    SoulPositions s;
    bool active;
    int32_t level, partner_level;
    bool reached;
    int32_t effect;
  } cases[] = {
      {"level 3 against 2 draws grey", 0, both, true, 3, 2, false, 40},
      {"level 2 against 3", 1, both, true, 2, 3, true, 69},
      {"partner not worn", 1, positions({{0, 3840}, {1, 3832}}, {1}), true, 2, 3, false, 69},
      {"partner empty", 0, positions({{0, 3840}}, {0, 1}), false, 3, 1, false, 0},
      {"both empty", 0, positions({}, {0, 1}), false, 1, 1, false, 0},
  };
  for (const Case& c : cases) {
    const std::optional<SoulChainView> v = SoulChainOf(t, c.pos, c.s);
    ASSERT_TRUE(v) << c.what;
    // The chained positions are 0 and 1, so 1 - pos names the other one.
    EXPECT_EQ(v->partner, 1 - c.pos) << c.what;
    EXPECT_EQ(v->active, c.active) << c.what;
    EXPECT_EQ(v->level, c.level) << c.what;
    EXPECT_EQ(v->partner_level, c.partner_level) << c.what;
    EXPECT_EQ(v->reached, c.reached) << c.what;
    ASSERT_TRUE(v->attrs) << c.what;
    // The attributes follow the own stone's level, not the partner's: level 3 against 2 gives
    // 1500.
    EXPECT_EQ((*v->attrs)[0].value, 500 * c.level) << c.what;
    EXPECT_EQ(SoulCellEffect(t, c.pos, c.s), c.effect) << c.what;
  }
  EXPECT_FALSE(SoulChainOf(t, 40, both)) << "a position that starts no chain";
  EXPECT_EQ(SoulCellEffect(t, 40, both), 0);

  // A stone level without a LevelAttrs row shows no attributes.
  SoulPositions high = both;
  // The table has chain rows up to level 5, so level 9 finds none. The view itself still exists,
  // and only its attrs pointer is null. high is a copy, so both keeps its own levels.
  high.stone_level = [](int32_t) { return 9; };
  EXPECT_EQ(SoulChainOf(t, 0, high)->attrs, nullptr);
}

}  // namespace
