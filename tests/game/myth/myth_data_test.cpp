// The myth model over small tables of its own: the swords' levels, attributes and reminders, the
// cost-item map, the awakening and attach-soul lookups and stores, the season equipment lists,
// the season score and the suits, with the season pass's stage and the worn item-equipment list
// of the official post set as the server sets them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "base/log.h"
#include "config/server/myth_tables.h"
#include "config/server/suit_tables.h"
#include "game/bag/equip_data.h"
#include "game/common/view_def.h"
#include "game/myth/myth_data.h"
#include "game/zhan_ling/zhan_ling_ctrl.h"
#include "support/growth_host.h"

namespace {

using G = EquipGuanWeiTypeIndex;

// A cost list of a single entry, the usual shape in the tables below. The awakening's second level
// joins two of these.
ConsumeList Cost(int id, int count) {
  ConsumeEntry c;
  c.id = id;
  c.count = count;
  return {c};
}
AttrList Attr(std::vector<std::pair<int, int>> rows) {
  AttrList out;
  for (auto [type, value] : rows) {
    AttrEntry a;
    a.type = type;
    a.value = value;
    out.push_back(a);
  }
  return out;
}
using P = std::vector<std::pair<int, int>>;
// Turns a list into plain pairs that gtest can compare and print. The order is kept, so an
// expectation also fixes the order of the rows.
P Pairs(const AttrList& list) {
  P out;
  for (const AttrEntry& a : list) out.emplace_back(a.type, a.value);
  return out;
}
// Season s position k (1 to 15).
int Pos(int season, int k) { return *MythData::GetSeasonPos(season, 1, k); }
// A shipped season piece: season, grade 1 to 3, position 1 to 15 (diamondlv 3 grade + 2, and
// 3 grade + 5 on the special positions 11 to 15).
int Piece(int season, int grade, int k) { return 100041 + 15 * (3 * (season - 1) + grade - 1) + k - 1; }

// Twelve swords (four a season) of three levels; sword 5 (season 2 slot 1) activates at tower
// floor 20, sword 6 at a season-2 score of 10; the others cost item 3131 from level 0.
std::shared_ptr<ShenHuaXianJianTable> Swords() {
  auto t = std::make_shared<ShenHuaXianJianTable>();
  for (int n = 1; n <= 12; ++n) {
    // Integer division puts four swords in each season: sword 4 gives 3 / 4 + 1 = 1, sword 5 gives
    // 4 / 4 + 1 = 2 and sword 10 gives 9 / 4 + 1 = 3, where it is slot 2.
    MythSwordRow row;
    row.index = n;
    row.season = (n - 1) / 4 + 1;
    t->ModelSkillCfg.push_back(row);
    // Indexed by the current level: entry 0 is the price of reaching level 1, entry 2 that of
    // level 3. The last one uses 3130, which is also the attach-soul stone, so that the cost-item
    // map meets the same id twice.
    t->ConsumesList.push_back({Cost(3131, 1), Cost(3132, 2), Cost(3130, 3)});
    // Indexed by level minus 1, one place behind the costs. Type 23 appears at level 3 only, which
    // gives the increase display a type without a current value.
    t->AttrList.push_back({Attr({{5, 100}, {21, 10}}), Attr({{5, 250}, {21, 20}}), Attr({{5, 400}, {21, 30}, {23, 7}})});
  }
  MythSwordActiveRow tower;
  tower.activeCond.season = 2;
  tower.activeCond.towerLayer = 20;
  // Keyed by the sword number from 1, unlike the two lists above, which start at 0.
  t->ActiveCfg[5] = tower;
  MythSwordActiveRow score;
  score.activeCond.season = 2;
  score.activeCond.shEquipPoint = 10;
  t->ActiveCfg[6] = score;
  return t;
}

// Awakening: the special positions 11 to 15 of each season; five levels whose score is 30 at
// level 1; level 1 costs one stone, level 2 a stone and the attach-soul stone.
std::shared_ptr<GodStoryEquipAwakeTable> Awake() {
  auto t = std::make_shared<GodStoryEquipAwakeTable>();
  t->equipPos.emplace();
  for (int s = 1; s <= 3; ++s) {
    std::vector<int32_t> list;
    // The place in this list, counted from 1, is what the awakening levels are stored under:
    // position 11 is place 1 and position 13 is place 3.
    for (int k = 11; k <= 15; ++k) list.push_back(Pos(s, k));
    t->equipPos->push_back(list);
  }
  // One cost table for each of the three seasons, all alike, with five places of three levels
  // each. The middle level asks for two different items, so holding one of them is not enough.
  for (RefineCostTable* c : {&t->awakenConsume1, &t->awakenConsume2, &t->awakenConsume3})
    for (int key = 0; key < 5; ++key) {
      ConsumeList two = Cost(3127, 1);
      two.push_back(Cost(3130, 1).front());
      c->push_back({Cost(3127, 1), two, Cost(3127, 3)});
    }
  for (MythAwakeAttrTable* a : {&t->awakenAttr1, &t->awakenAttr2, &t->awakenAttr3})
    for (int key = 0; key < 5; ++key) {
      std::vector<MythAwakeAttrRow> levels;
      for (int lv = 1; lv <= 3; ++lv) {
        MythAwakeAttrRow row;
        row.attr = Attr({{5, 100 * lv}});
        // Level 1 scores 30, level 2 scores 60 and level 3, the top, 90. The tests tell by these
        // numbers which level's row they were given.
        row.score = 30 * lv;
        row.baseRateZi = "基础";
        row.pointZi = "评分";
        levels.push_back(row);
      }
      a->push_back(levels);
    }
  return t;
}

// Attach soul: page 1 configures two positions of five levels, page 2 one position of seven;
// level l costs l attach-soul stones.
std::shared_ptr<ShenHuaPosMoHuaTable> MoHua() {
  auto t = std::make_shared<ShenHuaPosMoHuaTable>();
  auto levels = [](int n) {
    std::vector<ConsumeList> out;
    // The entry for level l costs l stones, so the count in a result names the row it came from: 3
    // stones is the step from level 2 to level 3.
    for (int lv = 1; lv <= n; ++lv) out.push_back(Cost(3130, lv));
    return out;
  };
  auto attrs = [](int n) {
    std::vector<AttrList> out;
    for (int lv = 1; lv <= n; ++lv) out.push_back(Attr({{5, 10 * lv}, {21, lv}}));
    return out;
  };
  // The pages differ in length on purpose, five levels against seven, so that a top level read
  // from the wrong page is noticed. Pages 3 and up have no table at all.
  t->Consumes1 = {levels(5), levels(5)};
  t->AttrCfg1 = {attrs(5), attrs(5)};
  t->Consumes2 = {levels(7)};
  t->AttrCfg2 = {attrs(7)};
  return t;
}

// Hosts the myth model on the small tables above. The tables are global, so the constructor
// installs them before it creates the model, whose cost-item map is already filled when a test
// first reads it, and the destructor clears them again for the next test. The season pass
// controller supplies the stage and outlives the model. Tests set up their state with Stage, Wear
// and Bag, and feed levels straight into the model's setters.
class MythDataTest : public GrowthHost {
 protected:
  MythDataTest() {
    ShenHuaXianJianConfig = Swords();
    GodStoryEquipAwakeCfg = Awake();
    ShenHuaPosMoHuaConfig = MoHua();
    zhan_ling_ = std::make_unique<ZhanLingCtrl>();
    data_ = std::make_unique<MythData>();
  }
  ~MythDataTest() override {
    data_.reset();
    zhan_ling_.reset();
    ShenHuaXianJianConfig.reset();
    GodStoryEquipAwakeCfg.reset();
    ShenHuaPosMoHuaConfig.reset();
    SuitConfig.reset();
  }
  // The stage decides the active season, going round the three: stage 4 is season 1 again and
  // stage 5 is season 2. Stage 0 means no season yet. The session is separate and governs the list
  // of sword tabs.
  void Stage(int stage, int session = 3) {
    zhan_ling_->data->saiji_count = stage;
    zhan_ling_->data->cur_session = session;
  }
  void Wear(std::map<int, int32_t> slots) { Set({.item_equip = std::move(slots)}); }
  // Replaces the whole bag on each call, so a test can take items away by naming fewer. Every
  // record gets its own series, counted from 1.
  void Bag(std::vector<std::pair<int, int>> held) {
    std::vector<ItemRecord> list;
    int64_t series = 1;
    for (auto [id, num] : held) {
      ItemRecord r = GrowthHost::Record(id, series++);
      r.num = num;
      list.push_back(r);
    }
    items().SetDataList(list);
  }
  MythData& data() { return *data_; }

  std::unique_ptr<ZhanLingCtrl> zhan_ling_;
  std::unique_ptr<MythData> data_;
};

TEST_F(MythDataTest, TheSelectedSeasonFollowsTheActiveOneUntilChosen) {
  Stage(5);
  EXPECT_EQ(data().GetCurSelectSeason(), 2);
  data().SetCurSelectSeason(3);
  Stage(1);
  EXPECT_EQ(data().GetCurSelectSeason(), 3);
  EXPECT_EQ(data().GetXianJianTabList(), (std::vector<int>{1, 2, 3}));
  // The stage still says season 1, yet session 0 leaves no tabs: the list follows the session and
  // not the stage.
  Stage(1, 0);
  EXPECT_EQ(data().GetXianJianTabList(), std::vector<int>{});
}

TEST_F(MythDataTest, SwordLevelsReadBySwordNumberOrBySeasonSlot) {
  EXPECT_EQ(data().GetXianJianLevel(10), 0) << "before any list";
  // A map by sword number that may have gaps. Sword 3 has no entry and reads as level 0.
  data().SetXianJianInfo({{10, 2}, {1, 1}});
  // Slot 2 of season 3 is sword (3 - 1) * 4 + 2 = 10, so both forms have to give the same level.
  EXPECT_EQ(data().GetXianJianLevel(2, 3), 2);
  EXPECT_EQ(data().GetXianJianLevel(10), 2);
  EXPECT_EQ(data().GetXianJianLevel(3), 0) << "no entry";
  ASSERT_NE(data().GetSkillCfgByIndex(2, 3), nullptr);
  EXPECT_EQ(data().GetSkillCfgByIndex(2, 3)->index, 10);
  // sword 10 is at level 2: the next level's costs; at its top nothing
  ASSERT_NE(data().GetCostCfgByIndex(2, 3), nullptr);
  EXPECT_EQ(data().GetCostCfgByIndex(2, 3)->front().id, 3130);
  data().SetXianJianInfo({{10, 3}});
  EXPECT_EQ(data().GetCostCfgByIndex(10), nullptr);
}

TEST_F(MythDataTest, SwordAttributesShowTheIncreaseAndSumWithoutChangingTheTable) {
  data().SetXianJianInfo({{1, 2}});
  // Sword 1 is at level 2 with 250 and 20, and level 3 has 400, 30 and 7. The second list is the
  // difference, 150 and 10, with 7 for the new type.
  auto [cur, up] = data().GetAttrShowByIndex(1);
  EXPECT_EQ(Pairs(cur), (P{{5, 250}, {21, 20}}));
  EXPECT_EQ(Pairs(up), (P{{5, 150}, {21, 10}, {23, 7}})) << "a type new at the next level keeps its full value";
  // level 0: the next level's rows at 0; the top: no increase
  std::tie(cur, up) = data().GetAttrShowByIndex(2);
  EXPECT_EQ(Pairs(cur), (P{{5, 0}, {21, 0}}));
  EXPECT_EQ(Pairs(up), (P{{5, 100}, {21, 10}}));
  data().SetXianJianInfo({{1, 3}, {2, 1}});
  EXPECT_TRUE(data().GetAttrShowByIndex(1).second.empty());

  // Sword 1 at level 3 and sword 2 at level 1 sum to 400 + 100, 30 + 10 and 7. The sum is taken
  // twice and the table row checked afterwards, because adding into the shared rows would make the
  // second result larger.
  const AttrList once = data().GetAllXianJianAttr();
  EXPECT_EQ(Pairs(once), (P{{5, 500}, {21, 40}, {23, 7}}));
  EXPECT_EQ(Pairs(data().GetAllXianJianAttr()), Pairs(once));
  EXPECT_EQ(Pairs(ShenHuaXianJianConfig->AttrList[0][2]), (P{{5, 400}, {21, 30}, {23, 7}}));
  EXPECT_EQ(data().GetAttrShow(once).size(), 3u);
}

TEST_F(MythDataTest, SwordRemindersFollowActivationBagAndActiveSeason) {
  // Sword 5 at level 0 activates at floor 20 of season 2, and only while season 2 is active.
  struct Case {
    int stage, floor, expected;
  } cases[] = {{2, 20, 1}, {2, 25, 1}, {2, 19, 0}, {1, 30, 0}, {3, 30, 0}, {5, 20, 1}};
  // Floor 20 is enough and 19 is not. A floor of 30 counts for nothing in stages 1 and 3, while
  // stage 5 is season 2 again and does count.
  for (const Case& c : cases) {
    Stage(c.stage);
    data().SetCurrTowerFloor(c.floor);
    EXPECT_EQ(data().GetXianJianRemind(5), c.expected) << c.stage << " " << c.floor;
  }
  // The bag's first cost of the next level; the top level counts nothing.
  Stage(1);
  Bag({{3131, 1}});
  EXPECT_EQ(data().GetXianJianRemind(1), 1);
  data().SetXianJianInfo({{1, 1}});
  EXPECT_EQ(data().GetXianJianRemind(1), 0) << "level 2 costs two of 3132";
  data().SetXianJianInfo({{1, 3}});
  EXPECT_EQ(data().GetXianJianRemind(1), 0);

  // Season 1 active: only swords 1 to 4 count though later seasons' swords could be raised.
  data().SetXianJianInfo({});
  // One 3131 is in the bag, yet all four swords count: each is checked against the full bag, as if
  // the others took nothing.
  EXPECT_EQ(data().GetXianJianRemindNum(), 4);
  // The count of a single tab is not limited by the active season, so season 3's swords 9 to 12
  // show here although the total leaves them out.
  EXPECT_EQ(data().GetXianJianTabRemind(3), 4);
  Stage(3);
  data().SetCurrTowerFloor(0);
  // seasons 1 to 3: twelve swords less 5 (floor) and 6 (score)
  EXPECT_EQ(data().GetXianJianRemindNum(), 10);
}

TEST_F(MythDataTest, TheScoreConditionAsksTheConditionsOwnSeason) {
  Stage(1);
  data().SetCurSelectSeason(1);
  EXPECT_EQ(data().GetXianJianRemind(6), 0);
  // A grade 3 piece on an ordinary position scores 3 * 3 + 2 = 11, which meets the 10 asked for.
  // Season 1 is both active and selected, so neither of them may decide which season's score is
  // read.
  Wear({{Pos(2, 1), Piece(2, 3, 1)}});  // 11 points in season 2
  EXPECT_EQ(data().GetXianJianRemind(6), 1);
}

TEST_F(MythDataTest, TheCostItemMapKeepsEachIdsFirstPlace) {
  const auto& m = data().consumeItemids;
  // Item 3130 is a cost of attach-soul, of awakening level 2 and of sword level 3. The attach-soul
  // entry is the one that stays.
  EXPECT_EQ(m.at(3130).tab_index, TabIndex::myth_fuhun) << "a sword's later cost of 3130 never replaces it";
  EXPECT_EQ(m.at(3130).remind_name, RemindName::MythDuanZao);
  // No table here asks for 3128 or 3129, so their entries do not depend on the fixture's costs.
  // Together with 3130 to 3132 they bring the map to six.
  for (int id : {3127, 3128, 3129}) EXPECT_EQ(m.at(id).tab_index, TabIndex::myth_juexing) << id;
  EXPECT_EQ(m.at(3131).remind_name, RemindName::MythXianJian);
  EXPECT_EQ(m.at(3132).tab_index, TabIndex::myth_xianjian);
  EXPECT_EQ(m.size(), 6u);
  EXPECT_TRUE(data().IsConsumeItemChange(3132));
  EXPECT_FALSE(data().IsConsumeItemChange(3133));
}

TEST_F(MythDataTest, AwakeningPartsLevelsAndCosts) {
  Stage(1);
  const int p13 = Pos(1, 13);
  EXPECT_EQ(data().GetKeyBuyCaoWei(1, p13), 3);
  // Place 1 is the answer for an unknown position or season as well as for the real first place,
  // so the result alone does not tell whether the position is listed.
  EXPECT_EQ(data().GetKeyBuyCaoWei(1, Pos(1, 2)), 1) << "not listed";
  EXPECT_EQ(data().GetKeyBuyCaoWei(7, p13), 1) << "a season without a list";
  EXPECT_EQ(data().GetJueXingLevel(1, p13), 0);
  EXPECT_EQ(data().GetCurJueXingAttr(1, p13), nullptr);
  EXPECT_EQ(data().GetJueXingEquipInfo(1), (std::map<int, int>{}));

  // Levels are stored by season and place, so place 3 is position 13. Season 9 has no table and
  // must not disturb the reading of season 1.
  data().SetJueXingInfo({{1, {{3, 1}}}, {9, {{1, 4}}}});
  EXPECT_EQ(data().GetJueXingLevel(1, p13), 1);
  ASSERT_NE(data().GetCurJueXingAttr(1, p13), nullptr);
  EXPECT_EQ(data().GetCurJueXingAttr(1, p13)->score, 30);
  // The pair holds the costs of the next level and whether the top is reached. From level 1 the
  // next step is the two-item row and the flag is false.
  auto next = data().GetConsumeseByLevel(1, p13);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->first.size(), 2u);
  EXPECT_FALSE(next->second);
  // This one reads the next level's row, 60 at level 1, where GetCurJueXingAttr gives the current
  // 30. At the top there is no next row and it stays at 90.
  EXPECT_EQ(data().GetJueXingAttr(1, p13)->score, 60);
  data().SetJueXingInfo({{1, {{3, 3}}}});
  next = data().GetConsumeseByLevel(1, p13);
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->second) << "at the top: the last level's costs, full";
  EXPECT_EQ(next->first.front().count, 3);
  EXPECT_EQ(data().GetJueXingAttr(1, p13)->score, 90);
  EXPECT_FALSE(data().GetConsumeseByLevel(4, p13)) << "a season beyond the tables";

  // One line for the attribute, 100 * 3 = 300, and a last one for the score, 30 * 3 = 90.
  const auto lines = MythData::FormatcurAttr(*data().GetCurJueXingAttr(1, p13));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].baseRate, 300);
  EXPECT_EQ(lines[1].pointRate, 90);
  EXPECT_EQ(data().GetCurCountryType(), 1);

  // A table without its position list: the lookup still answers with place 1 but logs an error.
  // Capturing must start before the call for the message to be found.
  auto bare = std::make_shared<GodStoryEquipAwakeTable>();
  GodStoryEquipAwakeCfg = bare;
  logging::StartCapture();
  EXPECT_EQ(data().GetKeyBuyCaoWei(1, p13), 1);
  EXPECT_TRUE(logging::CapturedContains("error>>>>>>"));
  logging::StopCapture();
}

TEST_F(MythDataTest, AwakeningReminderCountsTheActiveSeasonsWornSpecialPositions) {
  Stage(1);
  Wear({{Pos(1, 11), Piece(1, 1, 11)}, {Pos(1, 12), Piece(1, 1, 12)}, {Pos(1, 13), Piece(1, 1, 13)}, {Pos(1, 1), Piece(1, 1, 1)}});
  // Places 2 and 3 are positions 12 and 13. Position 11 has no entry and is at level 0. The piece
  // on position 1 is worn but takes no part in awakening.
  data().SetJueXingInfo({{1, {{2, 1}, {3, 3}}}});
  Bag({{3127, 1}});
  // 11: level 0, one stone; 12: level 1 needs a stone and 3130; 13: at the top
  EXPECT_EQ(data().GetJueXingRemindNum(), 1);
  EXPECT_EQ(data().jueXingRed[1], (std::vector<int>{1, 0, 0}));
  // The one 3127 now serves both position 11 and position 12, since each piece is checked against
  // the whole bag by itself.
  Bag({{3127, 1}, {3130, 1}});
  EXPECT_EQ(data().GetJueXingRemindNum(), 2);
  Stage(0);
  EXPECT_EQ(data().GetJueXingRemindNum(), 0) << "no season pass stage yet";
}

TEST_F(MythDataTest, AttachSoulStoreReplacesWholeOrSetsOneEntry) {
  EXPECT_EQ(data().GetAttachSoulLevel(2, 5), 0);
  data().SetMoHuaInfo({.b_isAll = false, .nPage = 2, .nIndex = 5, .level_list = {{2, {{5, 4}}}}});
  EXPECT_EQ(data().GetAttachSoulLevel(2, 5), 4) << "a missing page is created";
  data().SetMoHuaInfo({.b_isAll = true, .level_list = {{1, {{1, 2}, {2, 3}}}, {2, {{5, 4}, {6, 1}}}}});
  // A single change carries a page's list, but only the entry named by nPage and nIndex is read.
  // The 9 for position 6 must not get through.
  data().SetMoHuaInfo({.b_isAll = false, .nPage = 2, .nIndex = 5, .level_list = {{2, {{5, 6}, {6, 9}}}}});
  EXPECT_EQ(data().GetAttachSoulLevel(2, 5), 6);
  EXPECT_EQ(data().GetAttachSoulLevel(2, 6), 1) << "only the named entry changes";
  EXPECT_EQ(data().GetAttachSoulLevel(1, 2), 3);
  data().SetMoHuaInfo({.b_isAll = true, .level_list = {{3, {{1, 1}}}}});
  EXPECT_EQ(data().GetAttachSoulLevel(1, 2), 0) << "a whole table replaces everything";
  EXPECT_EQ(data().GetAttachSoulLevel(3, 1), 1);
}

TEST_F(MythDataTest, AttachSoulCostsTopLevelsAndAttributes) {
  // page 1 has five levels at each configured position; position 9 shares position 2's table
  struct Case {
    int page, index, level;
    int expected_count;  // 0: nothing
  } cases[] = {{1, 1, 0, 1}, {1, 1, 4, 5}, {1, 1, 5, 5}, {1, 1, 6, 0}, {1, 9, 2, 3}, {4, 1, 0, 0}};
  // The cost row is chosen by the current level: level 4 gives the fifth row with 5 stones. At the
  // top, level 5, the last row is given again, while level 6 and a page without a table give null.
  for (const Case& c : cases) {
    data().SetMoHuaInfo({.b_isAll = true, .level_list = {{c.page, {{c.index, c.level}}}}});
    const ConsumeList* costs = data().getAttachSoulNeedConsumes(c.page, c.index);
    EXPECT_EQ(costs ? costs->front().count : 0, c.expected_count) << c.page << "/" << c.index << " level " << c.level;
  }
  EXPECT_EQ(data().GetBuWeiMaxSoulLv(1, 1), 5);
  EXPECT_EQ(data().GetBuWeiMaxSoulLv(1, 14), 5);
  // Page 2 configures a single position, and position 3 reads its seven levels as well. A page
  // without a table has a top of 0.
  EXPECT_EQ(data().GetBuWeiMaxSoulLv(2, 3), 7) << "the longer page's own top";
  EXPECT_EQ(data().GetBuWeiMaxSoulLv(5, 1), 0);

  // Level 0 has no row of its own and reads the first one. The display below therefore shows 0 as
  // the current value and 10 as the next.
  EXPECT_EQ(Pairs(*data().getSoulAttrCfg(1, 1, 0)), (P{{5, 10}, {21, 1}}));
  auto show = data().GetAttachSoulAttrShow(1, 1, 0);
  ASSERT_EQ(show.size(), 2u);
  EXPECT_EQ(show[0].attr.value, 0);
  ASSERT_TRUE(show[0].next_attr);
  EXPECT_EQ(show[0].next_attr->value, 10);
  show = data().GetAttachSoulAttrShow(1, 1, 5);
  ASSERT_EQ(show.size(), 2u);
  EXPECT_EQ(show[0].attr.value, 50);
  EXPECT_FALSE(show[0].next_attr) << "the top has no next";
}

TEST_F(MythDataTest, AttachSoulPageReminderAndJumpIndex) {
  Stage(1);
  EXPECT_EQ(data().GetSoulJumpIndex(1), -1) << "nothing worn";
  Wear({{Pos(1, 1), Piece(1, 1, 1)}, {Pos(1, 2), Piece(1, 1, 2)}, {Pos(1, 4), Piece(1, 1, 4)}, {Pos(1, 6), Piece(1, 1, 6)}});
  // Against the worn positions 1, 2, 4 and 6 the next steps cost 4, 2 and 2 stones, and the last
  // is at its top. Nine stones pay for any one of them.
  data().SetMoHuaInfo({.b_isAll = true, .level_list = {{1, {{1, 3}, {2, 1}, {4, 1}, {6, 5}}}}});
  Bag({{3130, 9}});
  const MythFuHunRemind r = data().GetFuHunPageRemindNum(1);
  EXPECT_EQ(r.num, 1);
  // These are places in the list of worn pieces, not positions: position 4 is the third piece worn
  // and so appears as 3. The number beside it is 1 for the page, however many places there are.
  EXPECT_EQ(r.places, (std::vector<int>{1, 2, 3})) << "position 6 is at the top";
  // The lowest level goes first. Places 2 and 3 are both at level 1, and the earlier one wins over
  // place 1 at level 3.
  EXPECT_EQ(data().GetSoulJumpIndex(1), 2) << "the first of the two level-1 places";
  EXPECT_EQ(data().GetFuHunRemindNum(), 1);
  // The cheapest step costs 2 stones, so a single one leaves no place to jump to and no reminder.
  Bag({{3130, 1}});
  EXPECT_EQ(data().GetSoulJumpIndex(1), -1);
  EXPECT_EQ(data().GetFuHunRemindNum(), 0);
  EXPECT_EQ(data().GetIndexByPos(1, Pos(1, 4)), 4);
  data().SetCurSelectSeason(2);
  // The season is taken from the selection, so a key of season 2 is found only after that season
  // was selected here.
  EXPECT_EQ(data().GetIndexByPos(1, Pos(2, 7)), 7);
}

TEST_F(MythDataTest, EquipmentListsAndTheSeasonScore) {
  Stage(1);
  // The first flag asks for empty positions too, the second for the special positions 11 to 15
  // only. An optional last argument names the season.
  EXPECT_EQ(data().GetSoulEquipList(1, true, false).list.size(), 15u) << "before the worn list: every position empty";
  EXPECT_EQ(data().GetSoulEquipList(1, true, false).score, 0);
  Wear({{Pos(1, 1), Piece(1, 1, 1)}, {Pos(1, 2), Piece(1, 1, 2)}, {Pos(1, 11), Piece(1, 1, 11)}, {Pos(2, 1), Piece(2, 1, 1)}});
  const MythEquipList worn = data().GetSoulEquipList(1, false, false);
  ASSERT_EQ(worn.list.size(), 3u);
  EXPECT_EQ(worn.list[2].slot, Pos(1, 11));
  // Grade 1 gives 3 + 2 = 5 on each ordinary position and 3 + 5 = 8 on the special one. The season
  // 2 piece is worn as well but stays out.
  EXPECT_EQ(worn.score, 5 + 5 + 8);
  const MythEquipList all = data().GetSoulEquipList(1, true, false);
  ASSERT_EQ(all.list.size(), 15u);
  EXPECT_EQ(all.list[2].item_id, 0) << "an empty position is listed with all positions only";
  EXPECT_EQ(data().GetSoulEquipList(1, true, true).list.size(), 5u);
  EXPECT_EQ(data().GetSeasonEquipDataByIndex(1).list.size(), 15u);
  EXPECT_EQ(data().GetSoulEquipList(1, true, false, 4).list.size(), 0u) << "season 4's keys are not all in the table";
  EXPECT_EQ(data().GetFIreEquipScore(4), 0);

  data().SetJueXingInfo({{1, {{1, 1}}}});
  EXPECT_EQ(data().GetJueXingPingFen(1), 30);
  // The season's score is the worn pieces plus the awakening, 18 + 30. Without an argument the
  // active season is read, which is season 1 here.
  EXPECT_EQ(data().GetFIreEquipScore(1), 48);
  EXPECT_EQ(data().GetFIreEquipScore(), 48);
  EXPECT_EQ(data().GetFIreEquipScore(2), 5);
}

TEST_F(MythDataTest, FromTheFourthStageSeasonArgumentsReadTheirOwnSeason) {
  Wear({{Pos(1, 1), Piece(1, 1, 1)}, {Pos(1, 11), Piece(1, 1, 11)}, {Pos(2, 11), Piece(2, 1, 11)}});
  data().SetJueXingInfo({{1, {{1, 1}}}, {2, {{1, 2}}}});
  // Stage 4 is the first at which stage and season differ, so using the stage directly as a season
  // would now read the wrong keys.
  Stage(4);
  EXPECT_EQ(MythData::GetActSeason(), 1);
  EXPECT_EQ(data().GetFIreEquipScore(), 5 + 8 + 30) << "the active season, not the stage modulo 5";
  // Season 2 has one special piece at 8 and awakening level 2 at 60, which makes 68.
  EXPECT_EQ(data().GetFIreEquipScore(2), 8 + 60) << "season 2's own positions and awakening";
  Bag({{3127, 5}, {3130, 5}});
  EXPECT_EQ(data().GetJueXingRemindNum(), 1) << "season 1's one special piece, not the stage's tables";
  EXPECT_EQ(data().jueXingRed.count(4), 0u);
  data().SetCurSelectSeason(2);
  EXPECT_EQ(data().GetFIreEquipScore(1), 5 + 8 + 30) << "a season argument wins over the selection";
}

std::shared_ptr<SuitConfigTable> Suits() {
  auto t = std::make_shared<SuitConfigTable>();
  for (int g = 1; g <= 3; ++g) {
    SuitRow row;
    row.suitId = 14000 + g;
    row.suitType = 141;
    row.name = "套装" + std::to_string(g);
    // Only positions 1 to 10 belong to the suit. The special positions are left out, and so is
    // every piece of seasons 2 and 3.
    for (int k = 1; k <= 10; ++k) row.items.push_back(Piece(1, g, k));
    row.attrs = Attr({{5, 1000 * g}, {21, 10 * g}});
    t->Suit.push_back(row);
  }
  return t;
}

TEST_F(MythDataTest, SuitBlocksOfTheLowestWornGradeAndTheNext) {
  SuitConfig = Suits();
  Stage(1);
  // The lowest grade on the suit's positions is 2. The grade 1 piece on position 11 is no suit
  // piece and must not pull the first block down to grade 1.
  Wear({{Pos(1, 1), Piece(1, 2, 1)}, {Pos(1, 2), Piece(1, 2, 2)}, {Pos(1, 3), Piece(1, 3, 3)}, {Pos(1, 11), Piece(1, 1, 11)}});
  const auto blocks = data().GetSeasonEquipSuitDataByIndex(1);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].grade, 2);
  // A higher grade counts towards a lower suit: the grade 3 piece makes it three for grade 2, and
  // it alone counts for grade 3.
  EXPECT_EQ(blocks[0].active_count, 3);
  EXPECT_FALSE(blocks[0].isActive);
  EXPECT_EQ(blocks[1].grade, 3);
  EXPECT_EQ(blocks[1].active_count, 1);
  ASSERT_EQ(blocks[0].posList.size(), 10u);
  // posList is indexed from 0, so entry 2 is position 3, which is filled, and entry 3 is position
  // 4, which is empty.
  EXPECT_TRUE(blocks[0].posList[2]);
  EXPECT_FALSE(blocks[0].posList[3]);
  EXPECT_EQ(blocks[0].name, "套装2（3/10）");
  ASSERT_FALSE(blocks[0].attr_list.empty());
  // Searching backwards from place 0 can only match at the very start, so this tests the prefix
  // and leaves the attribute text after it open.
  EXPECT_EQ(blocks[0].attr_list[0].type_str.rfind("{wordcolor;FFF7D8;10件套} ", 0), 0u) << blocks[0].attr_list[0].type_str;

  // every suit position of grade 3: the top grade twice, active
  std::map<int, int32_t> full;
  // With all ten positions at grade 3 there is no higher suit to show next, so the second block
  // repeats the top one and the result still has two.
  for (int k = 1; k <= 10; ++k) full[Pos(1, k)] = Piece(1, 3, k);
  Wear(full);
  const auto top = data().GetSeasonEquipSuitDataByIndex(1);
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0].grade, 3);
  EXPECT_EQ(top[1].grade, 3);
  EXPECT_TRUE(top[0].isActive);
  EXPECT_EQ(top[0].attr_list[0].type_str.rfind("{wordcolor;36FF00;", 0), 0u);

  // nothing of the suit worn: grade 1 and 2; a season whose suit type has no rows: no blocks
  Wear({});
  EXPECT_EQ(data().GetSeasonEquipSuitDataByIndex(1)[0].grade, 1);
  data().SetCurSelectSeason(2);
  EXPECT_TRUE(data().GetSeasonEquipSuitDataByIndex(1).empty());
}

}  // namespace
