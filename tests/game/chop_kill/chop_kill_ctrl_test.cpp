// The chop-kill model over the host's small tables, the controller's handlers, reminders,
// change routing and requests, and the client-wide upgrade-result router on the stage.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chop_kill_host.h"
#include "config/core/config_global.h"
#include "config/server/common_def.h"
#include "config/tables/client_tables.h"
#include "game/common/common_struct.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/time_service.h"
#include "game/cross_ran_king/cross_ran_king_ctrl.h"
#include "game/effect/effect_ctrl.h"
#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "game/martial_convention/martial_convention_data.h"
#include "game/reincarnation/reincarnation_ctrl.h"
#include "game/wing_new/wing_new_data.h"
#include "platform/host/animate_sprite.h"
#include "runtime/remind/remind_manager.h"

namespace {

using ChopKillModel = ChopKillHost;

// Stars run 1 to 10 inside a grade, so a level that is a multiple of ten closes its grade instead
// of opening the next: 10 is grade 1 star 10, 11 is grade 2 star 1. Level 0 is the special case,
// shown as grade 1 with star 0.
TEST(ChopKillGrades, GradeAndStarAndTheStarPalaceShownGrade) {
  struct Case {
    int level, grade, star;
  } cases[] = {{0, 1, 0}, {1, 1, 1}, {10, 1, 10}, {11, 2, 1}, {20, 2, 10}};
  for (const Case& c : cases) EXPECT_EQ(ChopKillData::GetGradeAndStar(c.level), std::make_pair(c.grade, c.star)) << c.level;
  // Up to grade 12 the shown grade is the real one. Past it the expected values follow grade % 12
  // + 1: level 121 is grade 13 and shows 2, 230 is grade 23 and shows 12, 240 is grade 24 and
  // shows 1, 250 is grade 25 and shows 2. The star is unchanged by this, so 125 stays star 5.
  struct Shown {
    int level, grade;
  } shown[] = {{120, 12}, {121, 2}, {240, 1}, {230, 12}, {250, 2}};
  for (const Shown& c : shown) EXPECT_EQ(ChopKillData::GetXGGradeAndStar(c.level).first, c.grade) << c.level;
  EXPECT_EQ(ChopKillData::GetXGGradeAndStar(125), std::make_pair(2, 5));
}

// A flat level maps to {chapter, position}. Chapter 1 holds 30 levels and chapter 2 holds 50, so
// 31 opens chapter 2, 80 is the last level, and 81 wraps round to {1, 1}.
TEST_F(ChopKillModel, StarPalaceChaptersAndLevel) {
  struct Case {
    int level;
    ChopXGType at;
  } cases[] = {{30, {1, 30}}, {31, {2, 1}}, {80, {2, 50}}, {81, {1, 1}}, {1, {1, 1}}};
  for (const Case& c : cases) EXPECT_EQ(data().getXGType(c.level), c.at) << c.level;
  EXPECT_EQ(data().getMaxXGLevel(), 80);
  EXPECT_EQ(data().getXGType(), (ChopXGType{1, 1})) << "by default the current level + 1";
  // The track's level is the sum of the per-chapter entries: 10 + 5 = 15. The default lookup asks
  // for the level after it, 16, which still lies in chapter 1.
  XingGong({10, 5}, {1, 0, 3, 0});
  EXPECT_EQ(data().GetXGLevel(), 15);
  EXPECT_EQ(data().getXGType(), (ChopXGType{1, 16}));
  // 30 + 0 + 2 = 32. Adding the negative entry as it stands would give 28.
  XingGong({30, -4, 2}, {1});
  EXPECT_EQ(data().GetXGLevel(), 32) << "an entry below 0 counts 0";
  EXPECT_EQ(data().GetSkillLevel(1), 1);
  EXPECT_EQ(data().GetSkillLevel(2), std::nullopt) << "a short skill list leaves the rest unknown";
}

TEST_F(ChopKillModel, PowerAttributesAndCostChecks) {
  // Eliminate level 3: attack 30 x 1.5 + defence 3 x 2 = 51; star palace level 31 = (2, 1):
  // attack 2 x 1.5 = 3; inner demon level 3: attack 21 x 1.5 = 31.5, rounded down.
  EXPECT_EQ(data().getPower(0), 0);
  EXPECT_EQ(data().getPower(3), 51);
  EXPECT_EQ(data().getXGPower(31), 3);
  EXPECT_EQ(data().getXMPower(3), 31);
  // Power is the attributes weighted by the valuation rows of the role's profession, so the same
  // level 3 that gave 51 gives 0 once no row matches. The profession is put back straight after
  // for the checks that follow.
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
  EXPECT_EQ(data().getPower(3), 0) << "a profession without valuation rows";
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 1);

  // Attack grows by 10 a level in this table, hence 20 at level 2 against the 30 used in the power
  // sum above. Level 0 has no attribute rows at all.
  const ChopAttrItems rows = data().GetAttrShow(2);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].attr.type, kAttack);
  EXPECT_EQ(rows[0].attr.value, 20);
  EXPECT_TRUE(data().GetAttrShow(0).empty());

  // The level is the current one and the price is that of the next: level 10 asks 1100, and 1099
  // is one short. At level 30 there is no next row, so the check reports not enough with 0 needed,
  // however much is owned. A caller must not read needed == 0 as free.
  struct Cost {
    int level;
    int64_t owned;
    bool enough;
    int64_t needed;
  } elim[] = {{0, 100, true, 100}, {10, 1099, false, 1100}, {29, 3000, true, 3000}, {30, 1 << 30, false, 0}};
  for (const Cost& c : elim) {
    const ChopCostCheck got = data().formatComsuseShow(c.owned, c.level);
    EXPECT_EQ(got.enough, c.enough) << c.level;
    EXPECT_EQ(got.needed, c.needed) << c.level;
  }
  EXPECT_EQ(data().getNextLevelMoneyType(29), tagAwardType::qatMoney);
  EXPECT_EQ(data().getNextLevelMoneyType(30), std::nullopt) << "no next row at the top";
  EXPECT_EQ(data().formatXGComsuseShow(100, 30).needed, 10) << "level 31 is position 1 of chapter 2";
  EXPECT_EQ(data().getXGNextLevelMoneyType(80), tagAwardType::qatBabyPracticeVal) << "the top wraps to level 1's";

  // Two prices are checked apart, coins first and demon value second. From level 1 the next row
  // costs 2000 coins and 20 demon value, and the rows with 1999 and 19 fail one flag each. With
  // has_second false, or with a row that has a single cost, the second price counts as met with 0
  // needed. At the top both flags are false even with plenty of both.
  struct Demon {
    int level;
    int64_t coins, demon;
    bool has_second;
    ChopXMCostCheck want;
  } demon[] = {{0, 1000, 10, true, {true, true, 1000, 10}},
               {1, 1999, 20, true, {false, true, 2000, 20}},
               {1, 2000, 19, true, {true, false, 2000, 20}},
               {1, 2000, 0, false, {true, true, 2000, 0}},
               {4, 5000, 0, true, {true, true, 5000, 0}},  // the single-cost row
               {5, 1 << 30, 1 << 30, true, {false, false, 0, 0}}};
  for (const Demon& c : demon) {
    const ChopXMCostCheck got = data().formatXMComsuseShow(c.coins, c.level, c.demon, c.has_second);
    EXPECT_EQ(got.enough1, c.want.enough1) << c.level << " " << c.coins;
    EXPECT_EQ(got.enough2, c.want.enough2) << c.level << " " << c.demon;
    EXPECT_EQ(got.needed1, c.want.needed1) << c.level;
    EXPECT_EQ(got.needed2, c.want.needed2) << c.level;
  }
  // Type 0 and no value differ: the row after level 4 exists but has no second currency, while
  // after level 5 there is no row.
  EXPECT_EQ(data().getXMNextLevelMoneyType(4)->second, 0);
  EXPECT_EQ(data().getXMNextLevelMoneyType(0)->second, tagAwardType::qatBabySkillPoint);
  EXPECT_FALSE(data().getXMNextLevelMoneyType(5));
}

// The pairing keeps the order and leaves an odd last row alone, so 5 rows give 2, 2, 1. An empty
// list gives no pairs, not one empty pair. The second half covers the lookups for star palace
// skills and inner demon skills.
TEST_F(ChopKillModel, PairsSkillsAndItems) {
  AttrShowList rows(5);
  for (int i = 0; i < 5; ++i) rows[static_cast<size_t>(i)].type = i + 1;
  struct Case {
    size_t n;
    std::vector<size_t> sizes;
  } cases[] = {{0, {}}, {1, {1}}, {4, {2, 2}}, {5, {2, 2, 1}}};
  for (const Case& c : cases) {
    const auto pairs = ChopKillData::FormatCurAttrAgain(AttrShowList(rows.begin(), rows.begin() + static_cast<long>(c.n)));
    std::vector<size_t> sizes;
    for (const auto& p : pairs) sizes.push_back(p.size());
    EXPECT_EQ(sizes, c.sizes) << c.n;
  }
  EXPECT_FALSE(data().GetSkillConfig(1, 0)) << "level 0 has no record of its own";
  const std::optional<ChopStarSkillConfig> one = data().GetSkillConfig(1, 1);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->name, "星技1·1");
  EXPECT_EQ(one->desc, "描述1");
  ASSERT_EQ(one->consumes.size(), 1u);
  EXPECT_EQ(one->consumes[0].id, kStone);
  EXPECT_EQ(data().GetSkillConfig(4, 1)->name, "") << "no Show row: an empty name";
  EXPECT_FALSE(data().GetSkillConfig(4, 2));
  EXPECT_TRUE(data().IsStarSkillItemId(kStone));
  EXPECT_FALSE(data().IsStarSkillItemId(kMaterial));
  EXPECT_EQ(data().GetXMSkillConfig(2)->activeLevel, 3);
  EXPECT_EQ(data().GetXMSkillConfig(2)->name, "破甲");
  EXPECT_FALSE(data().GetXMSkillConfig(5));
  // Skill 2 asks for inner demon level 3, so reaching exactly that level is enough to activate it;
  // skill 3 is still inactive there.
  data().setXMInfo(3);
  EXPECT_TRUE(data().IsXinMoSkillActive(2));
  EXPECT_FALSE(data().IsXinMoSkillActive(3));
}

// With the tables gone the lookups must answer with empty results instead of reading a null table.
// A missing price also has to mean not affordable: the inner demon check at level 0 says not
// enough although a coin and a demon value are held.
TEST_F(ChopKillModel, WithoutTablesTheTracksHaveNoRows) {
  EliminateConfig.reset();
  DemonCfg.reset();
  StarPalaceCfg.reset();
  EXPECT_EQ(data().GetCFGLength(), ChopKillData::kNoTableLength);
  EXPECT_FALSE(data().getNextLevelMoneyType(3));
  EXPECT_EQ(data().getMaxXGLevel(), 0);
  EXPECT_EQ(data().getMaxXMlevel(), 0);
  EXPECT_FALSE(data().formatXMComsuseShow(1, 0, 1, true).enough1);
  EXPECT_TRUE(data().GetXGAttrShow(3).empty());
}

// The counts of the three reminders by the window's gate, the levels, what is held, the role's
// circle and level against the encoded function rows (2080 and 3001) and the open day (5).
TEST_F(ChopKillModel, ReminderCounts) {
  // The check function below captures both flags by reference, so each case can change the gate's
  // answer without registering again. A query without a tab asks about the whole window; one with
  // the tab asks about the eliminate page.
  bool window_open = true, tab_open = true;
  ViewManager::Instance->RegisterCheckFunOpen([&](const std::string& name, std::optional<int> tab, bool) {
    if (name == ViewName::ChopKillView && !tab) return CanShowResult{window_open, ""};
    if (name == ViewName::ChopKillView && tab == TabIndex::chop_kill_view) return CanShowResult{tab_open, ""};
    return CanShowResult{};
  });
  // Day 1 is the opening day itself, hence day - 1: for day 5 the server opened 4 x 86400 = 345600
  // seconds ago.
  auto open_day = [&](int day) {
    other().SetOpenServerTime(TimeService::Instance->GetServerTime() - (day - 1) * 86400.0);
  };
  // The role conditions compare circle before level. Read as circle x 1000 + level, circle 3 level
  // 1 is 3001 and passes both rows, while circle 2 level 100 is 2100, which passes 2080 but not
  // 3001. Cases come in pairs on either side of a threshold, such as 600 and 599 coins or level 80
  // and 79.
  struct Case {
    const char* what;
    const char* name;
    bool window, tab;
    int level;  // the track's level
    int64_t coins, palace, demon;
    int circle, role_level, day;
    int count;
  } cases[] = {
      {"eliminate at level 0 whatever the coins", RemindName::ChopKill, true, true, 0, 0, 0, 0, 3, 1, 10, 1},
      {"eliminate price met", RemindName::ChopKill, true, true, 5, 600, 0, 0, 3, 1, 10, 1},
      {"eliminate price short", RemindName::ChopKill, true, true, 5, 599, 0, 0, 3, 1, 10, 0},
      {"eliminate at its top", RemindName::ChopKill, true, true, 30, 1 << 30, 0, 0, 3, 1, 10, 0},
      {"eliminate tab refused", RemindName::ChopKill, true, false, 0, 0, 0, 0, 3, 1, 10, 0},
      {"window refused", RemindName::ChopKill, false, true, 0, 0, 0, 0, 3, 1, 10, 0},
      {"star palace at circle 2 level 80", RemindName::StarPalace, true, true, 0, 0, 10, 0, 2, 80, 10, 1},
      {"star palace at circle 2 level 79", RemindName::StarPalace, true, true, 0, 0, 10, 0, 2, 79, 10, 0},
      {"star palace price short", RemindName::StarPalace, true, true, 0, 0, 9, 0, 3, 1, 10, 0},
      {"star palace at its top", RemindName::StarPalace, true, true, 80, 0, 1 << 30, 0, 3, 1, 10, 0},
      {"star palace, window refused", RemindName::StarPalace, false, true, 0, 0, 10, 0, 3, 1, 10, 0},
      {"inner demon at circle 3 level 1, day 5", RemindName::InnerMonster, true, true, 0, 1000, 0, 10, 3, 1, 5, 1},
      {"inner demon at circle 2 level 100", RemindName::InnerMonster, true, true, 0, 1000, 0, 10, 2, 100, 5, 0},
      {"inner demon on day 4", RemindName::InnerMonster, true, true, 0, 1000, 0, 10, 3, 1, 4, 0},
      {"inner demon demon value short", RemindName::InnerMonster, true, true, 0, 1000, 0, 9, 3, 1, 5, 0},
      {"inner demon single cost", RemindName::InnerMonster, true, true, 4, 5000, 0, 0, 3, 1, 5, 1},
      {"inner demon at its top", RemindName::InnerMonster, true, true, 5, 1 << 30, 0, 1 << 30, 3, 1, 5, 0},
  };
  for (const Case& c : cases) {
    window_open = c.window;
    tab_open = c.tab;
    // The level goes to the track under test and the other two are reset to 0, so nothing is left
    // over from the case before.
    data().SetLevel(c.name == RemindName::ChopKill ? c.level : 0);
    // The flat level is split over the two chapters: 80 becomes {30, 50} and 0 becomes {0, 0}. The
    // max keeps the second entry from going negative.
    if (c.name == RemindName::StarPalace) XingGong({std::min(c.level, 30), std::max(c.level - 30, 0)}, {});
    data().setXMInfo(c.name == RemindName::InnerMonster ? c.level : 0);
    role().SetAttr(OBJ_ATTR::ACTOR_COIN, c.coins);
    role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_START_PALACE_VALUE, c.palace);
    role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_DEMON_VALUE, c.demon);
    role().SetAttr(OBJ_ATTR::ACTOR_CIRCLE, c.circle);
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.role_level);
    open_day(c.day);
    EXPECT_EQ(ctrl().GetRemind(c.name), c.count) << c.what;
  }
}

// The star palace reminder has two sources, the next level's price and the skills' items. The
// palace value is set to 0 first, so the level-up price is not met and the later count comes from
// the skills alone.
TEST_F(ChopKillModel, StarPalaceSkillsCountTheirItemsAndASecondCostWithoutDisplayItemIsFree) {
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_START_PALACE_VALUE, 0);
  EXPECT_EQ(data().GetOneSkillRemind(1), 0) << "before any star palace info";
  XingGong({0, 0}, {0, 3, 1, 1});
  EXPECT_EQ(data().getStarPalaceRemind(), 0);
  // Two stones cover skill 1 going to level 1 (one stone) and skill 3 going from level 1 to 2 (two
  // stones). Skill 4 stands at level 1 and has no level 2 record, so the stones do not help it.
  SetBag({{kStone, 2}});
  EXPECT_EQ(data().GetOneSkillRemind(1), 1) << "level 1 needs one stone";
  EXPECT_EQ(data().GetOneSkillRemind(2), 0) << "skill 2 is at its top";
  EXPECT_EQ(data().GetOneSkillRemind(3), 1) << "level 2 needs two";
  EXPECT_EQ(data().GetOneSkillRemind(4), 0);
  // Two skills could rise, yet the result is 1: the reminder is a yes or no, not a sum over the
  // skills.
  EXPECT_EQ(data().getStarPalaceRemind(), 1);

  // A row whose second currency has no display item counts only its first price.
  DemonTable t = Demon();
  // The installed table is const, so the change is made on a copy and the whole table is swapped.
  // The 1000 coins then meet the first price, and no demon value is given in this test.
  t.LevelLib[0].consume[1].type = kNoDisplayKind;
  DemonCfg = std::make_shared<const DemonTable>(t);
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 1000);
  EXPECT_EQ(data().GetChopXinMoRemind(), 1);
}

// ---------------------------------------------------------------------------- controller

using ChopKillRouting = ChopKillHost;

TEST_F(ChopKillRouting, InfosUpdateTheModelRecountAndFlushTheSkillWindow) {
  std::vector<FlushEntry> flushes;
  // The view writes into flushes, so it is declared after the vector and is destroyed before it.
  RecordingView skills(ViewName::ChopXingGongSkillView, flushes);
  Inject(SCEliminateInfo{12});
  EXPECT_EQ(data().GetLevel(), 12);
  Inject(SCInnerDemonInfo{3});
  EXPECT_EQ(data().GetXMLevel(), 3);
  EXPECT_TRUE(flushes.empty());
  XingGong({4}, {1, 2, 3, 4});
  EXPECT_EQ(data().GetXGLevel(), 4);
  ASSERT_EQ(flushes.size(), 1u) << "each star palace info redraws the skill window";
  EXPECT_EQ(std::get<0>(flushes[0]), ViewName::ChopXingGongSkillView);
}

// Which changes recount which reminder: the model is moved first without a recount, so a count
// that follows the new state shows the recount and a stale one its absence.
TEST_F(ChopKillRouting, BagChangesRecount) {
  RemindManager& rm = *RemindManager::Instance;
  // The item 0 stands for no item and is turned into an empty optional when the notice is sent,
  // which is the form the full-list case uses.
  struct Case {
    const char* what;
    int type;
    int item;
    bool star_palace;
  } cases[] = {{"a star skill item added", ITEM_CHANGE_TYPE::ADD, kStone, true},
               {"a star skill item changed", ITEM_CHANGE_TYPE::CHANGE, kStone, true},
               {"a star skill item deleted", ITEM_CHANGE_TYPE::DEL, kStone, true},
               {"a full list", ITEM_CHANGE_TYPE::LIST, 0, false},
               {"another item", ITEM_CHANGE_TYPE::ADD, kMaterial, false}};
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_START_PALACE_VALUE, 0);
  for (const Case& c : cases) {
    // The starting state is rebuilt for each case, since the one before leaves a stone in the bag
    // and the eliminate level at 0.
    XingGong({0, 0}, {0, 3, 3, 1});
    SetBag({});
    // This step lets the recount asked for by the emptied bag run first. The level is then moved
    // to the eliminate top and both reminders are counted, giving a baseline of 0 that later
    // changes are measured against.
    Step(0);
    data().SetLevel(30);
    rm.DoAllRemind();
    ASSERT_EQ(rm.GetRemind(RemindName::StarPalace), 0) << c.what;
    ASSERT_EQ(rm.GetRemind(RemindName::ChopKill), 0) << c.what;
    // A stone arrives with the bag's list: skill 1 could rise, but a list recounts no StarPalace.
    SetBag({{kStone, 1}});
    Step(0);
    ASSERT_EQ(rm.GetRemind(RemindName::StarPalace), 0) << c.what;
    // Setting the level on the model tells the reminder manager nothing, so its stored count stays
    // 0 until the notice below causes a recount. Level 0 counts whatever the coins are, which
    // makes that recount visible.
    data().SetLevel(0);  // ChopKill would now count 1
    items().NoticeItemChange(c.type, c.item ? std::optional<int>(c.item) : std::nullopt);
    // Bag notices are followed by a step before the counts are read, whereas the attribute changes
    // in the next test are checked right after the setter returns.
    Step(0);
    EXPECT_EQ(rm.GetRemind(RemindName::ChopKill), 1) << c.what << ": every change recounts ChopKill";
    EXPECT_EQ(rm.GetRemind(RemindName::StarPalace), c.star_palace ? 1 : 0) << c.what;
  }
}

// A recount is asked for when a value crosses the next price, not on every change. Each block
// therefore sets the value low, counts everything for a baseline, and then raises it past the
// price. The stored count is read with GetRemind, which shows whether the manager was told.
TEST_F(ChopKillRouting, AttributeChangesRecountAcrossTheirThresholds) {
  RemindManager& rm = *RemindManager::Instance;
  // Coins below the eliminate top: crossing the next price recounts.
  data().SetLevel(5);
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 0);
  rm.DoAllRemind();
  ASSERT_EQ(rm.GetRemind(RemindName::ChopKill), 0);
  // From level 5 the next price is 600, so going from 0 to 600 crosses it exactly.
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 600);
  EXPECT_EQ(rm.GetRemind(RemindName::ChopKill), 1);
  // At the top the coins ask for no recount: the stale count stays.
  data().SetLevel(30);
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 0);
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 1 << 30);
  // A fresh count at the top would be 0, so the old 1 is the sign that no recount ran. The role
  // level change below then brings it to 0.
  EXPECT_EQ(rm.GetRemind(RemindName::ChopKill), 1);
  // The role level recounts the eliminate reminder whatever it is.
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 101);
  EXPECT_EQ(rm.GetRemind(RemindName::ChopKill), 0);

  // Star palace value against the next level's price (level 1 costs 10).
  XingGong({0, 0}, {});
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_START_PALACE_VALUE, 0);
  rm.DoAllRemind();
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_START_PALACE_VALUE, 10);
  EXPECT_EQ(rm.GetRemind(RemindName::StarPalace), 1);

  // Demon value against the second price (level 1: 1000 coins, 10 demon value).
  data().setXMInfo(0);
  // The coins are met before the baseline is taken, so the demon value is the one thing still
  // missing and its crossing alone decides the count.
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 1000);
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_DEMON_VALUE, 0);
  rm.DoAllRemind();
  ASSERT_EQ(rm.GetRemind(RemindName::InnerMonster), 0);
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_DEMON_VALUE, 10);
  EXPECT_EQ(rm.GetRemind(RemindName::InnerMonster), 1);
  // Level 4's next row has one cost: the demon value recounts nothing.
  data().setXMInfo(4);
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 0);
  rm.DoAllRemind();
  ASSERT_EQ(rm.GetRemind(RemindName::InnerMonster), 0);
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 4999);  // below the 5000 coins: no crossing either
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_DEMON_VALUE, 0);
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_DEMON_VALUE, 1 << 20);
  EXPECT_EQ(rm.GetRemind(RemindName::InnerMonster), 0);
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 5000);
  EXPECT_EQ(rm.GetRemind(RemindName::InnerMonster), 1) << "the coins cross the single price";
}

// Each call after the controller is destroyed touches a source it listened to: the bag, the role's
// attributes and the reminder manager. A callback left bound would run on a dead object, so the
// controller has to unbind from all of these when it goes.
TEST_F(ChopKillRouting, NoCallbackReachesTheControllerAfterItGoes) {
  DestroyCtrl();
  EXPECT_EQ(ChopKillData::Instance, nullptr);
  items().NoticeItemChange(ITEM_CHANGE_TYPE::ADD, kStone);
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 12345);
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 120);
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_START_PALACE_VALUE, 777);
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_DEMON_VALUE, 777);
  EXPECT_EQ(RemindManager::Instance->DoRemind(RemindName::ChopKill), 0);
}

TEST_F(ChopKillRouting, Requests) {
  // Every case checks all three request types, so it also shows that a call sends no request of
  // another kind. With op -1 no star palace request is expected, and the size is asserted before
  // xg[0] is read.
  struct Case {
    const char* what;
    std::function<void()> send;
    int op, type;  // CSChopXingGongReq's fields; -1: another request
    size_t eliminate, xin_mo;
  } cases[] = {{"eliminate level-up", [] { ChopKillCtrl::SendArtifactReq(); }, -1, -1, 1, 0},
               {"star palace level-up", [] { ChopKillCtrl::CSXingGongReq(1, 2); }, 1, 2, 0, 0},
               {"star palace skill", [] { ChopKillCtrl::CSXingGongReq(2, 3); }, 2, 3, 0, 0},
               {"inner demon level-up", [] { ChopKillCtrl::CSChopXinMoReq(); }, -1, -1, 0, 1}};
  for (const Case& c : cases) {
    ClearSent();
    c.send();
    Step(0);
    EXPECT_EQ(Sent<CSEliminateDataReq>().size(), c.eliminate) << c.what;
    EXPECT_EQ(Sent<CSChopXinMoReq>().size(), c.xin_mo) << c.what;
    const auto xg = Sent<CSChopXingGongReq>();
    ASSERT_EQ(xg.size(), c.op < 0 ? 0u : 1u) << c.what;
    if (c.op >= 0) {
      EXPECT_EQ(xg[0].nOpType, c.op) << c.what;
      EXPECT_EQ(xg[0].nType, c.type) << c.what;
    }
  }
}

// ---------------------------------------------------------------------------- router

class ChopKillRouter : public ChopKillHost {
 protected:
  // The router hands results on to other systems, so these must exist before a result is injected.
  // The tests set wing_'s level to choose the wing effect, and read effects_ and rebirth_ to see
  // what reached them.
  ChopKillRouter() {
    wing_ = std::make_unique<WingNewData>();
    rebirth_ = std::make_unique<ReincarnationCtrl>();
    carnival_ = std::make_unique<CrossRanKingCtrl>();
    effects_ = std::make_unique<EffectCtrl>();
    heaven_ = std::make_unique<HeavenTreasureCtrl>();
  }
  // Released in reverse order of creation, and before the teardown of the ChopKillHost base, whose
  // destructor runs after this one.
  ~ChopKillRouter() override {
    heaven_.reset();
    effects_.reset();
    carnival_.reset();
    rebirth_.reset();
    wing_.reset();
  }
  // A copy of what a sprite showed, so it can still be read once the sprite has left the stage.
  struct Played {
    std::string sheet;
    Vec2 at;
    int z;
  };
  // Looks at the direct children of the UI root and skips nodes that are not animated sprites, so
  // other UI on the root does not disturb the counts.
  std::vector<Played> Effects() const {
    std::vector<Played> out;
    for (const auto& child : HandleRenderUnit->GetUiRoot()->getChildren())
      if (auto* s = dynamic_cast<AnimateSprite*>(child.get())) out.push_back({s->GetSheet(), s->getPosition(), s->getLocalZOrder()});
    return out;
  }
  void Result(int op, int outcome) { Inject(SCOpResult{op, outcome}); }
  // The sprites are gathered first and removed afterwards, because removeFromParent changes the
  // child list that the first loop walks.
  void ClearEffects() {
    std::vector<Node*> sprites;
    for (const auto& child : HandleRenderUnit->GetUiRoot()->getChildren())
      if (dynamic_cast<AnimateSprite*>(child.get())) sprites.push_back(child.get());
    for (Node* n : sprites) n->removeFromParent();
  }
  std::unique_ptr<WingNewData> wing_;
  std::unique_ptr<ReincarnationCtrl> rebirth_;
  std::unique_ptr<CrossRanKingCtrl> carnival_;
  std::unique_ptr<EffectCtrl> effects_;
  std::unique_ptr<HeavenTreasureCtrl> heaven_;
};

// The router's effect ids are constants in code while the names live in the effect table. This
// ties the two together, so renumbering one side alone fails here.
TEST_F(ChopKillRouter, TheEffectIdsAreTheShippedOnes) {
  const auto cfg = GetEffectConfig();
  ASSERT_TRUE(cfg);
  EXPECT_EQ(EffectIdByName(cfg->ViewEffectUI, "UpLevelSucc"), OpResultEffectId::UpLevelSucc);
  EXPECT_EQ(EffectIdByName(cfg->ViewEffectUI, "ActiveSucc"), OpResultEffectId::ActiveSucc);
  EXPECT_EQ(EffectIdByName(cfg->ViewEffectUI, "AdvanceFailure"), OpResultEffectId::AdvanceFailure);
}

TEST_F(ChopKillRouter, EffectsByKindOutcomeAndPlace) {
  namespace O = OpTypeResult;
  // Offsets for 15 and 19 (19's without y), and one for 17, which its place ignores.
  const auto saved = Config.CommonEffectPos;
  // Offsets are added to the standard place. Kind 15 gets 40 more in y, so the official post plays
  // at h / 2 + 90; kind 19 moves 60 to the left and keeps h / 2 + 50. The entry for 17 has to
  // leave the artifact's place untouched.
  Config.CommonEffectPos = {{15, {0, 40, 1}}, {17, {30, 30, 1}}, {19, {-60, 0, 1}}};
  const float w = HandleRenderUnit->GetWidth(), h = HandleRenderUnit->GetHeight();
  const Vec2 standard(w / 2, h / 2 + 50);
  const Vec2 active(w / 2, h / 2 - 200);
  // The wing column matters to the wing cases alone. Level 1 expects 901 and level 2 expects 904,
  // while 11 and 21, each the first of a new ten, expect 1000. Circle strengthening is the one
  // kind here with a sprite for outcome 0; its outcome 2 plays nothing.
  struct Case {
    const char* what;
    int op, outcome, wing;
    int effect;  // 0: none
    Vec2 at;
  } cases[] = {
      {"eliminate level-up", O::EliminateUpLevel, 1, 0, 904, standard},
      {"wing level 1", O::WingUpLevel, 1, 1, 901, standard},
      {"wing level 2", O::WingUpLevel, 1, 2, 904, standard},
      {"wing level 11", O::WingUpLevel, 1, 11, 1000, standard},
      {"wing level 21", O::WingUpLevel, 1, 21, 1000, standard},
      {"circle strengthen 1", O::CircleStrong, 1, 0, 904, standard},
      {"circle strengthen 0", O::CircleStrong, 0, 0, 753, standard},
      {"circle strengthen 2", O::CircleStrong, 2, 0, 0, {}},
      {"demonize", O::DemonizeEquip, 1, 0, 656, standard},
      {"position strengthen with its offset", O::PosStrongEquip, 1, 0, 907, Vec2(w / 2 - 60, h / 2 + 50)},
      {"official post with its offset", O::OfficialPostUpLevel, 1, 0, 904, Vec2(w / 2, h / 2 + 90)},
      {"myth attach", O::SHEquipPosMoHua, 1, 0, 904, standard},
      {"myth sword", O::ShenHuaXianJian, 1, 0, 904, standard},
      {"myth attach failed", O::SHEquipPosMoHua, 0, 0, 0, {}},
      {"artifact", O::ArtifactActive, 1, 0, 901, active},
      {"eliminate failed", O::EliminateUpLevel, 0, 0, 0, {}},
      {"stove failed", O::EquipStoveUpLevel, 0, 0, 0, {}},
      {"guild area state", O::GuildForbAreaState, 1, 0, 0, {}},
      {"kind 4", 4, 1, 0, 0, {}},
      {"kind 99", 99, 1, 0, 0, {}},
  };
  for (const Case& c : cases) {
    // Sprites of the previous case would still be on the root, and the count of exactly one below
    // depends on starting from none.
    ClearEffects();
    wing_->wing_level = c.wing;
    Result(c.op, c.outcome);
    const auto played = Effects();
    if (!c.effect) {
      EXPECT_TRUE(played.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(played.size(), 1u) << c.what;
    EXPECT_EQ(played[0].sheet, "res/effect_ui/" + std::to_string(c.effect) + ".png") << c.what;
    EXPECT_EQ(played[0].at.x, c.at.x) << c.what;
    EXPECT_EQ(played[0].at.y, c.at.y) << c.what;
    EXPECT_EQ(played[0].z, COMMON_CONSTS::ZORDER_SYSTEM_HINT) << c.what;
  }
  // These kinds play no sprite even on success.
  for (int op : {1, 3, 5, 6, 7, 9, 10, 11, 12, 13, 14}) {
    ClearEffects();
    Result(op, 1);
    EXPECT_TRUE(Effects().empty()) << op;
  }
  Config.CommonEffectPos = saved;
}

// Some kinds go to another system instead of playing a sprite from the router, and each has its
// own rule for the outcome: the wishing tree needs 1, while the circle level-up, the rebirth
// window and the tournament recount are run here with other values and still act.
TEST_F(ChopKillRouter, ForwardedKinds) {
  namespace O = OpTypeResult;
  Result(O::CrossGoldRankWishTree, 1);
  Result(O::CrossGoldRankWishTree, 0);
  EXPECT_EQ(effects_->GetView()->GetFlights().size(), 1u) << "the wishing tree's draw flies on 1 only";
  Result(O::CircleUpLevel, 0);
  EXPECT_EQ(rebirth_->ui_effects_played, 1);
  // No dungeon panel is open: the countdown asks for nothing and nothing breaks.
  Result(O::GuildForbAreaFlushMon, 30);
  std::vector<FlushEntry> flushes;
  RecordingView rebirth_view(ViewName::ReincarnationView, flushes);
  Result(O::CircleInterface, 7);
  EXPECT_TRUE(rebirth_view.open) << "any outcome opens the rebirth window";
  // The tournament's reminder: a counter registered here shows the recount.
  int counted = 0;
  // The check function captures a local by reference, so it is unregistered before the test ends.
  // The count of 1 shows one recount for the one result, and that registering does not count by
  // itself.
  RemindManager::Instance->RegisterCheckRemind([&](const std::string&) { return ++counted; }, RemindName::MartialConventionSys);
  Result(O::Cross1v1Eliminate, 0);
  EXPECT_EQ(counted, 1);
  RemindManager::Instance->UnRegisterCheckRemind(RemindName::MartialConventionSys);
}

TEST_F(ChopKillRouter, EachResultPlaysItsOwnSpriteWhichGoesAfterItsLoop) {
  // The stage size goes to the host and the director only: the render unit replaced the host's
  // own ui node, which SetStageSize would touch.
  host().SetScreenSize(1280, 720);
  // The render unit has to take over the new screen size before a result arrives, since effect
  // places are worked out from it: 1280 / 2 = 640 and 720 / 2 + 50 = 410.
  HandleRenderUnit->UpdateViewSize();
  // The results go straight into the network sink so that both are waiting when the single step
  // below runs.
  net_.sink().Inject(SCOpResult{OpTypeResult::EliminateUpLevel, 1});
  net_.sink().Inject(SCOpResult{OpTypeResult::EliminateUpLevel, 1});
  Step(0);
  const auto played = Effects();
  ASSERT_EQ(played.size(), 2u) << "two results in one frame, two sprites";
  EXPECT_EQ(played[0].at.x, 640);
  EXPECT_EQ(played[0].at.y, 410);
  // The 200 new sprites join the first two, giving 202: a result neither replaces a running sprite
  // nor is dropped when many arrive together.
  for (int i = 0; i < 200; ++i) net_.sink().Inject(SCOpResult{OpTypeResult::EliminateUpLevel, 1});
  Step(0);
  EXPECT_EQ(Effects().size(), 202u);
  ASSERT_TRUE(RunUntil([&] { return Effects().empty(); }, 10)) << "every one-loop sprite leaves the root";
}

}  // namespace
