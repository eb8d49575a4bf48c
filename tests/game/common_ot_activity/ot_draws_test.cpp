// The draw kinds through the kinds table: the dial's draws-left walk, the tiered draw's states,
// the wish, the luck treasure and the dial with a show list, the turntables' records, the
// marble board's holes and collect through the festival framework's slot lookups (both hosts'
// forms in one table), the rebate wheel's drawn slots; and the red-dot counters of every kind,
// with the recounts a bag or gold change brings.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/common/act_enum.h"
#include "game/common/item_num_hook.h"
#include "game/common/reward_states.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_ot_activity/ot_draws.h"
#include "game/common_ot_activity/ot_host_views.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "game/common_ot_activity/ot_shops.h"
#include "protocol/ot_entries.h"
#include "runtime/net/msg_codec.h"
#include "runtime/time_service.h"
#include "ot_host.h"

namespace {

// Builds one wheel slot giving a single item. The first four arguments are plain numbers that are
// easily swapped: index, position, library and item id. Sex and job left out mean that the slot is
// for every role.
WheelSlotEntry Slot(int index, int pos, int lib, int id, std::optional<int32_t> sex = {}, std::optional<int32_t> job = {}) {
  WheelSlotEntry e;
  e.index = index;
  e.pos = pos;
  e.LibID = lib;
  e.type = 0;
  e.id = id;
  e.count = 1;
  e.sex = sex;
  e.job = job;
  return e;
}
// Keeps the order of the slots, so one comparison checks both which slots were chosen and how they
// were arranged.
std::vector<int> Ids(const WheelAwardList& slots) {
  std::vector<int> ids;
  for (const WheelSlotEntry& s : slots) ids.push_back(s.id);
  return ids;
}
// The effect stays absent unless given, which lets a check tell no effect from effect 0.
AwardEntry Award(int id, int count = 1, std::optional<int32_t> effect = {}) {
  AwardEntry a;
  a.id = id;
  a.count = count;
  a.effect = effect;
  return a;
}

// Fills the kinds table with the real draw, list and shop kinds, and offers two ways to use it.
// Record, Build and Count call a kind's builder and counter directly on a record that is not
// stored; the tests that need flushes, dots or recounts go through UsePageConfig and ReceiveEntry
// instead.
class OtDraws : public OtHost {
 protected:
  // The first five calls register the kinds by group and the last adds their counters. A column
  // filled twice is refused, so each of them may run once for a table.
  void SetUp() override {
    RegisterRewardListKinds(kinds());
    RegisterStageAndRankKinds(kinds());
    RegisterShopKinds(kinds());
    RegisterDrawKinds(kinds());
    RegisterBoardKinds(kinds());
    RegisterOtCounters(kinds());
  }
  // The hook outlives a test, and one test installs a lambda that refers to its own local
  // variable. Left in place, it would read a dead variable in the next test.
  void TearDown() override { SetItemNumInBagHook({}); }

  // The record of `kind` on `view` built from the entry (none: absent) and config, as the store
  // builds it; its entry and config are held by the record.
  template <class Entry, class Config>
  OtActivityInfo Record(int kind, const std::optional<Entry>& e, const std::optional<Config>& c,
                        const std::string& view = kView29) {
    const OtKindRow* row = kinds().Find(kind);
    OtActivityInfo r;
    r.view_name = view;
    r.view_type = kind;
    // An arbitrary act type: the record is not stored, so nothing looks it up by this number.
    r.act_type = 7;
    if (e) r.act_data = KindValuePtr::Make<Entry>(*e);
    if (c) r.act_config = KindValuePtr::Make<Config>(*c);
    // The builder runs last because it reads the entry and the config set just above. What is
    // absent reaches it as an empty value, and a kind without a builder leaves the fields empty.
    if (row && row->build) r.fields = row->build(OtBuildArgs{view, kind, 7, data()}, r.act_data, r.act_config);
    return r;
  }
  template <class Fields, class Entry, class Config>
  std::optional<Fields> Build(int kind, const std::optional<Entry>& e, const std::optional<Config>& c,
                              const std::string& view = kView29) {
    // The whole record is kept in held_ and a copy of its fields is returned. The copy may point
    // into the config that held_ owns, as the lantern's table does, so it is to be used before the
    // next Build replaces held_. Count(held_) likewise speaks of the latest Build.
    held_ = Record(kind, e, c, view);
    const Fields* f = held_.Fields<Fields>();
    return f ? std::optional<Fields>(*f) : std::nullopt;
  }
  int Count(const OtActivityInfo& r, const std::string& name = "x") {
    const OtKindRow* row = kinds().Find(r.view_type);
    // A kind without a counter gives -1, while a counter that answers nothing gives 0, so a
    // missing registration cannot pass for an unlit dot.
    if (!row || !row->count) return -1;
    return row->count(r, name).value_or(0);
  }
  template <class Config>
  static Config Read(const std::string& json) {
    Config c;
    std::string error;
    // A text that does not parse fails the test with the reader's own error, but the config is
    // still returned and the test goes on.
    EXPECT_TRUE(Config::ReadJson(json, c, error)) << error;
    return c;
  }
  // View 29's tabs show by the day windows of its first row's gear: that record, on day 1.
  void ShowView29Tabs() {
    data().SetOpenDay(kView29, 1);
    RawRecord raw;
    // An empty entry is encoded to its wire form, so it takes the same decoding path as a received
    // one; the last argument of ReceiveEntry below is gear 1.
    netcodec::EncodeBody(OtLoginEntry{}, raw.bytes);
    ASSERT_TRUE(data().ReceiveEntry(kView29, 1, &raw, 1));
  }
  OtActivityInfo held_;
};

// ---- builders

TEST_F(OtDraws, TheDialCountsWholeCyclesThenTodaysDrawsUntilOneIsNotAffordable) {
  // The first case in numbers: a cycle costs 60, so 130 points pay two cycles, six draws, with 10
  // left. One draw is done today, the next costs 20, and the walk ends at 6. In the fifth case a
  // cycle costs 40: 100 points pay six draws, the 20 left pay the 10 for a seventh, and the free
  // draw after it stops the count at 7.
  struct Case {
    const char* name;
    int64_t schedule;
    int32_t done;
    std::vector<int64_t> costs;
    int32_t left;
  } cases[] = {
      {"two cycles, today's first skipped, the second too dear", 130, 1, {10, 20, 30}, 6},
      {"no whole cycle: the first two", 50, 0, {10, 20, 30}, 2},
      {"exactly one cycle", 60, 0, {10, 20, 30}, 3},
      {"no points", 0, 0, {10, 20, 30}, 0},
      {"two cycles, then a free draw ends the walk", 100, 0, {10, 0, 30}, 7},
      {"all free: no cycle, no endless walk", 100, 0, {0, 0}, 0},
      {"negative costs: no cycle, the walk ends", 100, 0, {-5, -5}, 0},
      {"no costs", 100, 0, {}, 0},
  };
  // Costs that add up to 0 or less must not be divided by or walked without end; those cases give
  // 0.
  for (const Case& k : cases) EXPECT_EQ(OtDialDrawsLeft(k.schedule, k.done, k.costs), k.left) << k.name;

  const auto c = Read<OtDialConfig>(R"({"awardsCfg": [{"openDay": [1, 2], "awards": [{"id": 5, "count": 1}]},
      {"openDay": [3, 4], "awards": [{"id": 6, "count": 1}]}, {"awards": [{"id": 7, "count": 2}]}],
      "consumeCfg": [{"score": 10}, {"score": 20}, {"score": 30}], "RefreshTimes": 1})");
  // The same numbers as the first case above, now through the builder. Day 2 lies in the window 1
  // to 2 and outside 3 to 4, so of the three award rows the first and the one without a window
  // remain.
  auto r = Build<OtDialRecord>(4, std::optional<OtDialEntry>({.schedule = 130, .curDrawTimes = 1, .open_day = 2}),
                               std::optional(c));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->syTime, 6);
  ASSERT_EQ(r->awards.size(), 2u) << "the day's window and the row without one";
  EXPECT_EQ(r->awards[1].id, 7);
  // Its dot: the draws left, but nothing once every award is drawn and no refresh is left.
  EXPECT_EQ(Count(held_), 6);
  // Two draws made for the day's two awards, and the one allowed refresh used up: the points would
  // still pay, yet the dot stays dark.
  EXPECT_EQ(Count(Record(4, std::optional<OtDialEntry>({.schedule = 130, .curDrawTimes = 2, .refreshTimes = 1, .open_day = 2}),
                         std::optional(c))),
            0);
  EXPECT_EQ(Read<OtDialConfig>("[]").consumeCfg.size(), 0u) << "an empty list is the empty config";
}

TEST_F(OtDraws, TheTieredDrawMarksTakenAwardsOfThisRecordOnlyAndCostsTheNextDrawOfTheTier) {
  // The cost rows of tier 2 are told apart by their order alone: the first is for the first draw,
  // the second for the next.
  const auto c = Read<OtTieredDrawConfig>(R"({"MagicPasswordCfg": [
      {"index": 1, "tier": 1, "awards": [{"id": 11}]}, {"index": 2, "tier": 1, "awards": [{"id": 12}]},
      {"index": 1, "tier": 2, "awards": [{"id": 21}]}, {"index": 2, "tier": 2, "awards": [{"id": 22}]},
      {"index": 3, "tier": 2, "awards": [{"id": 23}]}, {"index": 4, "tier": 2, "openDay": [5, 9], "awards": [{"id": 24}]}],
    "MagicPasswordConsume": [{"tier": 2, "consumes": [{"id": 399, "count": 1}]}, {"tier": 2, "consumes": [{"id": 399, "count": 2}]},
      {"tier": 3, "consumes": [{"id": 399, "count": 9}]}]})");
  // One refresh made means that the player is on tier 2. Status 5 is 101 in binary, which marks
  // that tier's first and third awards as taken.
  auto r = Build<OtTieredDrawRecord>(5, std::optional<OtTieredDrawEntry>({.refreshTimes = 1, .drawStatus = 5, .drawTimes = 4}),
                                     std::optional(c));
  ASSERT_TRUE(r);
  auto states = [](const std::vector<OtTierAward>& list) {
    std::vector<int> out;
    // An award without a status reads as 0 here, the same as one that is not taken.
    for (const OtTierAward& a : list) out.push_back(a.nStatus.value_or(0));
    return out;
  };
  const int END = ACT_ENUM::BTN_STATE_END;
  EXPECT_EQ(states(r->tierAwardsAry[1]), (std::vector<int>{END, END})) << "a lower tier is all taken";
  EXPECT_EQ(states(r->tierAwardsAry[2]), (std::vector<int>{END, 0, END})) << "bits 0 and 2; day 1 leaves row 4 out";
  ASSERT_EQ(r->consume.size(), 1u);
  // The fifth draw would need a fifth cost row; past the end of the list the last row of the tier
  // goes on counting.
  EXPECT_EQ(r->consume[0].count, 2) << "four draws made, two cost rows: the last";
  // A later build starts from the config: nothing taken on tier 1's first refresh.
  auto fresh = Build<OtTieredDrawRecord>(5, std::optional<OtTieredDrawEntry>({.refreshTimes = 0}), std::optional(c));
  EXPECT_EQ(states(fresh->tierAwardsAry[1]), (std::vector<int>{0, 0}));
  EXPECT_TRUE(fresh->consume.empty()) << "tier 1 has no cost row";
  // Without a cost row for the tier there is nothing to compare the bag with, and the dot stays
  // off rather than treating the draw as free.
  EXPECT_EQ(Count(held_ = Record(5, std::optional<OtTieredDrawEntry>({.refreshTimes = 0}), std::optional(c))), 0);
  SetItemNumInBagHook([](int id, std::optional<int>) -> int64_t { return id == 399 ? 2 : 0; });
  // On tier 2 after one draw the second cost row applies: two of item 399 are needed, and the hook
  // reports exactly two.
  EXPECT_EQ(Count(Record(5, std::optional<OtTieredDrawEntry>({.refreshTimes = 1, .drawTimes = 1}), std::optional(c))), 1);
  EXPECT_EQ(Count(Record(5, std::optional<OtTieredDrawEntry>({.refreshTimes = 2}), std::optional(c))), 0) << "9 needed";
}

TEST_F(OtDraws, TheWishReadsWholeTriplesAndCannotDrawWithoutAPrice) {
  // The item list is flat and read in threes: 0, 501, 2 and 0, 502, 3 give two awards, the second
  // number being the id and the third the count. The config leaves out the draw's price on
  // purpose.
  const auto c = Read<OtWishConfig>(R"({"item": [0, 501, 2, 0, 502, 3, 9],
      "proItem": [{"index": 1, "targetVal": 50}, {"index": 2, "targetVal": 200}]})");
  // The points are one short of the 99999999 that takes the place of a missing price, so even this
  // amount pays for no draw.
  auto r = Build<OtWishRecord>(17, std::optional<OtWishEntry>({.drawTimes = 3, .jinfen = 99999998, .nowValue = 60}),
                               std::optional(c));
  ASSERT_TRUE(r);
  ASSERT_EQ(r->award.size(), 2u) << "the seventh number is an incomplete triple";
  EXPECT_EQ(r->award[1].id, 502);
  EXPECT_EQ(r->award[1].count, 3);
  EXPECT_EQ(r->hasDraw, 0) << "no jifen: 99999999 a draw";
  // The full length of the progress bar is the target of the last progress award.
  EXPECT_EQ(r->totaljindu, 200);
  EXPECT_EQ(Count(held_), 1) << "the first progress award reached and not taken";
  // The list holds the numbers of the progress awards already taken; with 1 in it, the one reached
  // award no longer counts.
  EXPECT_EQ(Count(Record(17, std::optional<OtWishEntry>({.ary = std::vector<int32_t>{1}, .nowValue = 60}), std::optional(c))), 0);
  auto none = Build<OtWishRecord>(17, std::optional<OtWishEntry>(), std::optional(c));
  EXPECT_TRUE(none->award.empty() && none->record.empty()) << "no entry: the default record";
}

TEST_F(OtDraws, LuckTreasureAndDialShowListKeepEffectsOfHiddenRowsAndPayNothingForAFreePrice) {
  // The config is a pair, the award rows and then the price of a draw. The rows differ in one
  // point each: shown, hidden, without the mark, and shown but outside the day's window.
  const auto luck = Read<OtLuckConfig>(R"([[{"isShow": 1, "awards": [{"id": 7, "effect": 44}]},
      {"isShow": 0, "awards": [{"id": 8, "effect": 45}]}, {"awards": [{"id": 9, "effect": 46}]},
      {"isShow": 1, "openDay": [3, 5], "awards": [{"id": 10}]}], 100])");
  // On day 1 item 7 alone is shown: items 8 and 9 lack the mark, and item 10 waits for day 3. The
  // effects of 8 and 9 are kept all the same, since a draw can still win what the list does not
  // show.
  auto r = Build<OtLuckTreasureRecord>(21, std::optional<OtPointsDrawEntry>({.jinfen = 250, .open_day = 1}), std::optional(luck));
  ASSERT_TRUE(r);
  ASSERT_EQ(r->showItem.size(), 1u);
  EXPECT_EQ(r->showItem[0].id, 7);
  EXPECT_EQ(r->effect, (std::map<int32_t, int32_t>{{7, 44}, {8, 45}, {9, 46}}));
  EXPECT_EQ(r->needYB, 100);
  EXPECT_EQ(Count(held_), 2) << "250 points, 100 a draw";
  const auto free = Read<OtLuckConfig>(R"([[{"isShow": 1, "awards": [{"id": 7}]}], 0])");
  // A price of 0 gives no draws; it must not be divided by, nor count as an endless supply.
  EXPECT_EQ(Count(Record(21, std::optional<OtPointsDrawEntry>({.jinfen = 250}), std::optional(free))), 0);
  std::string error;
  OtLuckConfig bad;
  // The reader takes the pair form alone: an object is refused by its return value, without an
  // exception.
  EXPECT_FALSE(OtLuckConfig::ReadJson(R"({"rows": []})", bad, error));

  // The show list is flat and read in pairs whose second number is the item id. The effect is
  // looked up by that id in the award rows, and the index is the pair's place in the list, counted
  // from 1.
  const auto dial = Read<OtDialShowConfig>(R"({"ShowItem": [0, 7, 0, 9],
      "awardsCfg": [{"awards": [{"id": 7, "effect": 44}]}, {"awards": [{"id": 9, "effect": 45}]}]})");
  auto d = Build<OtDialShowRecord>(36, std::optional<OtPointsDrawEntry>({.jinfen = 0}), std::optional(dial), kView31);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->tConfig.size(), 2u);
  EXPECT_EQ(d->tConfig[0].id, 7);
  EXPECT_EQ(d->tConfig[0].index, 1);
  EXPECT_EQ(d->tConfig[0].effect, 44);
  EXPECT_EQ(d->tConfig[1].id, 9);
  EXPECT_EQ(d->tConfig[1].index, 2);
  EXPECT_EQ(d->tConfig[1].effect, 45);
  EXPECT_EQ(Count(held_), 0);
}

// Both hosts' lookups are the same shared functions; the operation host filters by transfer
// job and shows the marble's big prizes as 380 and 4731, the festival host as 7065.
TEST_F(OtDraws, TheAwardLookupsOfBothHostsGoThroughTheSharedSlotFunctions) {
  WheelDrawConfig cfg;
  // Twelve libraries of one slot each, slot i giving item 100 + i, so an id in a result tells
  // which slot it came from.
  for (int i = 1; i <= 12; ++i) cfg.personal.lib.push_back({Slot(i, 1, i, 100 + i)});
  // Kept to show that the lookups replace the big prizes in their own results and not in the
  // config both hosts read.
  const WheelDrawConfig before = cfg;
  const WheelAwardList op = data().GetCommonMarbleAward(&cfg);
  const std::vector<WheelSlotEntry> fest = CommonNewActivityData::GetCommonMarbleAward(&cfg);
  ASSERT_EQ(op.size(), 11u) << "index 12 left out";
  ASSERT_EQ(fest.size(), 11u);
  // The first field counts from 0, so places 9 and 10 are the slots with index 10 and 11, whose
  // items are replaced and given effect 45.
  struct Hole {
    size_t at;
    int op_id, fest_id;
    std::optional<int32_t> effect;
  } holes[] = {{0, 101, 101, {}}, {8, 109, 109, {}}, {9, 380, 7065, 45}, {10, 4731, 7065, 45}};
  for (const Hole& h : holes) {
    EXPECT_EQ(op[h.at].index, static_cast<int>(h.at) + 1);
    EXPECT_EQ(op[h.at].id, h.op_id) << h.at;
    EXPECT_EQ(fest[h.at].id, h.fest_id) << h.at;
    EXPECT_EQ(op[h.at].effect, h.effect) << h.at;
    EXPECT_EQ(fest[h.at].effect, h.effect) << h.at;
  }
  EXPECT_EQ(cfg.personal.lib[9][0].id, before.personal.lib[9][0].id) << "the config keeps its ids";

  // Three wins are on record and two are asked for: the last two are returned, in their order.
  // Slot 10 appears with its configured item 110, not with the 380 that the board shows.
  EXPECT_EQ(Ids(data().GetCommonMarbleAwardList(&cfg, {"3", "5", "10"}, 2)), (std::vector<int>{105, 110}));
  // A short list is not given in part: two asked and one won returns nothing.
  EXPECT_TRUE(data().GetCommonMarbleAwardList(&cfg, {"3"}, 2).empty()) << "more asked than won";
  EXPECT_TRUE(data().GetCommonMarbleAwardList(&cfg, {"3"}, std::nullopt).empty());

  // Sex and job: absent or 0 for every role; the operation host passes the transfer job.
  WheelDrawConfig lib;
  // Five slots, one for each rule: no restriction, sex 0, sex 1, sex 2, and job 3 with no sex.
  lib.server.lib = {{Slot(1, 1, 1, 1), Slot(2, 2, 1, 2, 0), Slot(3, 3, 1, 3, 1), Slot(4, 4, 1, 4, 2), Slot(5, 5, 1, 5, {}, 3)}};
  constexpr int kFemale = 1;
  EXPECT_EQ(Ids(data().GetCommonChargeTurnTableAward(&lib, {kFemale, 2})), (std::vector<int>{1, 2, 3}));
  // A role of sex 0 gets neither the slot for sex 1 nor the one for sex 2: the 0 that opens a slot
  // to everyone does not work the other way round.
  EXPECT_EQ(Ids(data().GetCommonChargeTurnTableAward(&lib, {0, 3})), (std::vector<int>{1, 2, 5}));
  role().SetAttr(OBJ_ATTR::ACTOR_SEX, kFemale);
  role().SetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB, 3);
  // The profession is set to a different number from the transfer job: were it used instead, slot
  // 5 would be missing from the next result.
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  EXPECT_EQ(Ids(data().GetCommonChargeTurnTableAward(&lib)), (std::vector<int>{1, 2, 3, 5})) << "by the transfer job";
  EXPECT_EQ(Ids(data().GetCommonChargeTurnTablePersonRecods(&lib, {"5", "x", "4", "", "1"})), (std::vector<int>{5, 1}))
      << "a text that is no number, or names another sex's slot, adds nothing";
  // This lookup goes by library and position and does not filter by role: slot 4 is for sex 2, the
  // role has sex 1, and its index is still found. An unknown library gives -1.
  EXPECT_EQ(data().GetCommonChargeTurnTableAwardIndex(1, 4, &lib), 4);
  EXPECT_EQ(data().GetCommonChargeTurnTableAwardIndex(2, 4, &lib), -1);
}

TEST_F(OtDraws, TurntableFishingAndMarbleRecordsSplitTheirRecordsAndResolveTheWins) {
  WheelDrawConfig gear;
  gear.onceValue = 600;
  gear.clientShowAward = {Award(31), Award(32), Award(33), Award(34)};
  // The indexes are 1, 2 and 10, so the table is small and still contains one of the two slots
  // whose prize the marble board replaces.
  gear.personal.lib = {{Slot(1, 1, 4, 201), Slot(2, 2, 4, 202), Slot(10, 3, 4, 210)}};
  OtDrawLibConfig by_gear;
  // Gears count from 1 and the list from 0: gear 1 is an empty table, and there is no gear 3.
  by_gear.gears = {WheelDrawConfig{}, gear};  // gear 2 holds the table

  // The fields of a record are separated by a bar; the second text has just one field, to see that
  // a short record is neither dropped nor filled up.
  const std::vector<std::string> records = {"路人|金币|3", "只有名字"};
  auto cond = Build<OtCondTurntableRecord>(
      40, std::optional<OtCondTurntableEntry>({.jinfen = 250, .surplusCount = 2, .records = records, .awardString = "2|1", .nGear = 2}),
      std::optional(by_gear), kView30);
  ASSERT_TRUE(cond);
  ASSERT_EQ(cond->tRecordList.size(), 2u);
  EXPECT_EQ(cond->tRecordList[0], (std::vector<std::string>{"路人", "金币", "3"}));
  EXPECT_EQ(cond->tRecordList[1], (std::vector<std::string>{"只有名字"})) << "the missing fields stay missing";
  // The award text "2|1" names slots by index, and the result follows the order of the text, not
  // that of the table.
  EXPECT_EQ(Ids(cond->personList), (std::vector<int>{202, 201}));
  EXPECT_EQ(cond->surplusCount, 2) << "250 points at the view's 100 a draw";
  // Two draws are left and the count is 1: this dot is a plain on or off, unlike the marble's
  // below, which shows the number 12.
  EXPECT_EQ(Count(held_), 1);

  auto marble = Build<MarbleRecord>(51, std::optional<OtMarbleEntry>({.surplusCount = 12, .awardString = "10", .records = records, .nGear = 2}),
                                    std::optional(by_gear));
  ASSERT_TRUE(marble);
  EXPECT_EQ(marble->nCanNum, 12);
  EXPECT_EQ(marble->nOnceRechargeNum, 600);
  EXPECT_EQ(marble->tShowAwardList.size(), 4u);
  // The board shows slot 10 as item 380, while the player's record on the next line names the
  // configured item 210.
  EXPECT_EQ(Ids(marble->tAwardList), (std::vector<int>{201, 202, 380}));
  EXPECT_EQ(Ids(marble->tPersionRecordList), (std::vector<int>{210}));
  EXPECT_EQ(marble->tServerRecordList.size(), 2u);
  EXPECT_EQ(Count(held_), 12);
  // A negative number of draws counts as 0 and does not reach the dot.
  EXPECT_EQ(Count(Record(51, std::optional<OtMarbleEntry>({.surplusCount = -3}), std::optional(by_gear))), 0);

  auto fishing = Build<OtFishingRecord>(
      49, std::optional<OtFishingEntry>({.data = OtFishingData{.surplusCount = 0, .sDaRenOwner = "渔王", .awardString = "1"}, .nGear = 2}),
      std::optional(by_gear), kView33);
  ASSERT_TRUE(fishing);
  EXPECT_EQ(fishing->sDaRenOwner, "渔王");
  // The same table as the marble's, but the fishing page leaves item 210 in place.
  EXPECT_EQ(Ids(fishing->tAwardList), (std::vector<int>{201, 202, 210}));
  EXPECT_EQ(Count(held_), 0);

  // A gear without a table, and no entry: the empty records.
  struct Empty {
    const char* name;
    std::optional<int32_t> gear;
  } empties[] = {{"gear 3", 3}, {"gear 1 empty table", 1}};
  for (const Empty& k : empties) {
    auto m = Build<MarbleRecord>(51, std::optional<OtMarbleEntry>({.surplusCount = 5, .nGear = k.gear}), std::optional(by_gear));
    // An empty table is still a table: gear 1 keeps the 5 draws of its entry, while gear 3, which
    // has none, gives the default record with 0.
    EXPECT_EQ(m->nCanNum, k.gear == 1 ? 5 : 0) << k.name;
    EXPECT_TRUE(m->tAwardList.empty()) << k.name;
  }
  EXPECT_EQ(Build<MarbleRecord>(51, std::optional<OtMarbleEntry>(), std::optional(by_gear))->nCanNum, 0);
  OtFestTurntableConfig fest(1);
  auto f = Build<OtFestTurntableRecord>(42, std::optional<OtFestTurntableEntry>({.jifen = 50, .nGear = 2}), std::optional(fest));
  // The entry carries 50 points, yet without a table for gear 2 not even those are copied into the
  // record.
  EXPECT_TRUE(f->tConfig.empty() && !f->jifen) << "kind 42 on a gear without a table";

  // View 35's tables are not per gear: its lantern reads the one table.
  OtDrawLibConfig one;
  one.single = gear;
  auto lantern = Build<OtLanternRecord>(53, std::optional<OtLanternEntry>({.xi_qi_zhi = 700, .nGear = 2}), std::optional(one), kView35);
  // The same address: the record points into the config it was built with and does not copy the
  // table, so the config must live as long as the record.
  EXPECT_EQ(lantern->tSeverConfig, &held_.Config<OtDrawLibConfig>()->single.value());
  // This field is the joy value itself, 700, and not a number of draws, although the table sets
  // 600 for one.
  EXPECT_EQ(lantern->nCanNum, 700);
}

TEST_F(OtDraws, TheRebateWheelAndTheDiceBoardBuildBesideTheirEntry) {
  OtYbRebateConfig c(1);
  // One gear with two grades that cost 100 and 200; the costs differ, so the need in a result
  // tells which grade was read.
  c[0].config = {OtRebateGrade{{Award(0, 100)}, {}}, OtRebateGrade{{Award(0, 200)}, {}}};
  struct Case {
    const char* name;
    OtYbRebateEntry entry;
    int64_t need;
    int32_t left, select;
  } cases[] = {
      {"grade 2, a draw's answer", {.grade = 2, .index = 4, .rebate_type = 1}, 200, 1, 4},
      {"not a draw's answer", {.grade = 1, .index = 4, .rebate_type = 0}, 100, 1, 0},
      {"past the last grade", {.grade = 3}, 100, 0, 0},
      {"no grade", {}, 100, 0, 0},
  };
  // Grade 2 is the last one, so its row costs 200 and one draw is left. Grade 3, or none, falls
  // back to the first grade's 100 with no draw left. The drawn slot is taken over when rebate_type
  // is 1 and is 0 otherwise, so an ordinary update selects no slot.
  for (const Case& k : cases) {
    auto r = Build<OtYbRebateRecord>(26, std::optional(k.entry), std::optional(c), kView30);
    ASSERT_TRUE(r) << k.name;
    EXPECT_EQ(r->nNeedYB, k.need) << k.name;
    EXPECT_EQ(r->nLeftTimes, k.left) << k.name;
    EXPECT_EQ(r->nSelectIndex, k.select) << k.name;
    EXPECT_EQ(Count(held_), 0) << k.name;
  }
  EXPECT_TRUE(kinds().Find(26)->entry_is_record);

  // With two gears the boards form a list; the flat form further down gives a single board for a
  // view without gears.
  const auto dice = Read<OtDiceConfig>(R"({"gearCfg": [{"awardItems": [{"index": 1}]},
      {"awardItems": [{"index": 1}, {"index": 2}], "cyclesAwards": [{"index": 1}]}], "consume": [{"id": 399, "count": 1}]})");
  auto d = Build<OtDiceRecord>(52, std::optional<OtDiceEntry>({.nGear = 2}), std::optional(dice));
  ASSERT_TRUE(d->cfg);
  EXPECT_EQ(d->cfg->awardItems.size(), 2u);
  EXPECT_EQ(d->cfg->cyclesAwards.size(), 1u);
  // The config has boards for gears 1 and 2 alone, so gear 3 leaves the pointer null and a page
  // has to test it before use.
  EXPECT_FALSE(Build<OtDiceRecord>(52, std::optional<OtDiceEntry>({.nGear = 3}), std::optional(dice))->cfg)
      << "a gear without a board";
  EXPECT_EQ(d->nhasNum, 0);
  // The kind names the items whose number in the bag is part of its record; here this is the item
  // the config's cost row asks for.
  EXPECT_EQ(kinds().Find(52)->rebuild_items(held_), std::vector<int32_t>{399}) << "the die rebuilds the record";
  const auto flat = Read<OtDiceConfig>(
      R"({"gearCfg": {"awardItems": [{"index": 1}, {"index": 2}, {"index": 3}]}, "consume": [{"id": 399}]})");
  // No gear is given and none is needed: on view 35 the one board is read directly.
  EXPECT_EQ(Build<OtDiceRecord>(52, std::optional<OtDiceEntry>({}), std::optional(flat), kView35)->cfg->awardItems.size(), 3u);
}

// ---- counters

TEST_F(OtDraws, EveryKindOfTheTableHasItsCounterAndTheOthersNone) {
  // These 36 and the six kinds listed below make up the 42 fixed numbers of the kinds table, so a
  // new kind has to be entered in one of the two lists.
  const std::vector<int> counted = {1,  2,  3,  4,  5,  6,  9,  10, 12, 14, 15, 17, 19, 21, 23, 24, 25, 26,
                                    27, 28, 30, 33, 34, 35, 36, 39, 40, 41, 42, 47, 49, 51, 52, 53, 54, 55};
  ASSERT_EQ(counted.size(), 36u);
  for (int k : counted) EXPECT_TRUE(kinds().Find(k) && kinds().Find(k)->count) << k;
  for (int k : {11, 13, 18, 20, 37, 38}) EXPECT_FALSE(kinds().Find(k)->count) << k;
  struct Follows {
    int kind;
    uint32_t on;
  } follows[] = {{5, kOtRecountOnBag}, {35, kOtRecountOnBag}, {52, kOtRecountOnBag}, {6, kOtRecountOnBag | kOtRecountOnGold},
                 {4, 0},           {12, 0},           {23, 0}};
  // The flags are compared for equality, so a trigger too many fails as well as one too few. Kind
  // 6 follows both bag and gold, and a 0 means that neither change recounts the kind.
  for (const Follows& f : follows) EXPECT_EQ(kinds().Find(f.kind)->recount_on, f.on) << f.kind;
}

TEST_F(OtDraws, CountersOfTheRewardListsAndShops) {
  // One record serves all the sections of this test; each sets the parts its counter reads, and
  // values of earlier sections may still be in the others.
  OtActivityInfo r;
  r.view_name = kView29;
  auto login = [&](int kind, int state) {
    r.view_type = kind;
    // The fields are set by hand without the builder, so the counter is tested on the state alone.
    r.fields = KindValuePtr::Make(OtLoginRecord{{}, 1, state});
    return Count(r);
  };
  EXPECT_EQ(login(1, ACT_ENUM::BTN_STATE_CAN), 1);
  EXPECT_EQ(login(1, ACT_ENUM::BTN_STATE_END), 0);
  EXPECT_EQ(login(1, ACT_ENUM::BTN_STATE_NO), 1) << "not taken";
  EXPECT_EQ(login(9, ACT_ENUM::BTN_STATE_NO), 0);

  struct Plan {
    const char* name;
    OtInvestEntry entry;
    std::vector<int32_t> received;
    int count;
  } plans[] = {
      {"free award and two days left", {.buyFlag = 1, .freeList = 0, .configIndex = 3}, {1, 0, 0}, 3},
      {"not bought, free taken", {.buyFlag = 0, .freeList = 1, .configIndex = 3}, {0, 0, 0}, 0},
      {"bought, all taken", {.buyFlag = 1, .freeList = 1, .configIndex = 2}, {1, 1, 0}, 0},
  };
  // The first plan in numbers: the free award is open, which is 1, and of the three days reached
  // the second and third are not received, which makes 3. In the second plan the days are open
  // too, but nothing was bought, so they do not count.
  for (const Plan& p : plans) {
    r.view_type = 10;
    r.act_data = KindValuePtr::Make(p.entry);
    OtInvestRecord f;
    f.receiveList = p.received;
    // The list is filled up to 32 days with zeros. Days past configIndex must be ignored, or the
    // first plan would count 29 more.
    f.receiveList.resize(32);
    r.fields = KindValuePtr::Make(f);
    EXPECT_EQ(Count(r), p.count) << p.name;
  }

  // Special offers: lit until the tab is first shown in this run.
  r.view_type = 19;
  OtTehuiRecord tehui;
  tehui.showItem.push_back({nullptr, 1, 0, 0, kView30, 3, 2});
  r.fields = KindValuePtr::Make(tehui);
  // The counter looks up under this name whether the tab was shown, so the real name is passed
  // here instead of the default.
  const std::string name = "CommonNewActivityView30_19_3";
  EXPECT_EQ(Count(r, name), 1);
  data().SetLoginRemind(name, true);
  EXPECT_EQ(Count(r, name), 0);

  // The daily shop: a free row, or one the gold pays for.
  r.view_type = 6;
  OtDailyShopRecord shop;
  // The row costs 50, so 49 gold leaves the dot off and exactly 50 lights it.
  shop.shopItemAry.push_back({nullptr, 50, 1, kView28, 6});
  r.fields = KindValuePtr::Make(shop);
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 49);
  EXPECT_EQ(Count(r), 0);
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 50);
  EXPECT_EQ(Count(r), 1);

  // The daily recharge award on a geared view reads its gear's day row; view 34 its first row.
  OtRowTree c;
  std::string error;
  // The tree is nested by gear, then by day row, then by award: gear 1 asks for 300 and gear 2 for
  // 900.
  ASSERT_TRUE(OtRowTree::ReadJson(R"([[[{"index": 1, "targetVal": 300}]], [[{"index": 1, "targetVal": 900}]]])", c, error)) << error;
  struct Daily {
    const char* name;
    const char* view;
    OtDailyChargeEntry entry;
    int count;
  } days[] = {
      {"gear 2 below its target", kView31, {.flags = std::vector<int32_t>{0}, .nowValue = 600, .configIndex = 1, .nGear = 2}, 0},
      {"gear 2 at its target", kView31, {.flags = std::vector<int32_t>{0}, .nowValue = 900, .configIndex = 1, .nGear = 2}, 1},
      {"gear 1 taken", kView31, {.flags = std::vector<int32_t>{2}, .nowValue = 900, .configIndex = 1, .nGear = 1}, 0},
  };
  // A value of 600 lies between the two targets, so the first case would light the dot if gear 1
  // were read by mistake. In the third case the target is reached, and flag 2 marks the award as
  // taken.
  for (const Daily& d : days) {
    r.view_name = d.view;
    r.view_type = 54;
    r.act_data = KindValuePtr::Make(d.entry);
    r.act_config = KindValuePtr::Make(c);
    EXPECT_EQ(Count(r), d.count) << d.name;
  }
  OtRowTree first;
  // A flat list without gear or day levels; the entry below therefore carries neither nGear nor
  // configIndex.
  ASSERT_TRUE(OtRowTree::ReadJson(R"([{"index": 1, "targetVal": 300}])", first, error));
  r.view_name = kView34;
  r.act_data = KindValuePtr::Make(OtDailyChargeEntry{.flags = std::vector<int32_t>{0}, .nowValue = 300});
  r.act_config = KindValuePtr::Make(first);
  EXPECT_EQ(Count(r), 1) << "view 34: the flat list's first row";
}

TEST_F(OtDraws, CountersOfTheDrawsAndTheClockKinds) {
  // The festival turntable: the next draw's cost against the points, while a slot is left.
  OtFestTurntableConfig fest(1);
  // The costs go by the number of draws already made: each bit set in the flags is one slot taken,
  // so 011 means two draws and a next cost of 300.
  fest[0].consumeScore = {100, 200, 300};
  struct Turn {
    const char* name;
    const char* view;
    int64_t flags, points;
    int count;
  } turns[] = {
      {"two taken, 250 points, 300 next", kView29, 0b011, 250, 0},
      {"two taken, 300 points", kView29, 0b011, 300, 1},
      {"all taken", kView29, 0b111, 1000, 0},
      {"none taken, 100 points", kView29, 0, 100, 1},
      {"view 33 never counts", kView33, 0, 1000, 0},
  };
  // 250 points miss the 300 of the third draw and 300 meet it. With 111 no slot is left, so 1000
  // points change nothing.
  for (const Turn& t : turns)
    EXPECT_EQ(Count(Record(42, std::optional<OtFestTurntableEntry>({.jifen = t.points, .awardFlag = t.flags, .nGear = 1}),
                           std::optional(fest), t.view)),
              t.count)
        << t.name;

  // The lantern: lit once the joy value reaches one draw's cost.
  WheelDrawConfig lantern;
  lantern.onceValue = 100;
  OtDrawLibConfig by_gear;
  by_gear.gears = {lantern};
  // One point below, at, and above the cost of 100: reaching it exactly is enough. The entries
  // carry no gear, and the first gear's table is read for them.
  for (auto [joy, count] : std::vector<std::pair<int64_t, int>>{{99, 0}, {100, 1}, {101, 1}})
    EXPECT_EQ(Count(Record(53, std::optional<OtLanternEntry>({.xi_qi_zhi = joy}), std::optional(by_gear))), count) << joy;
  EXPECT_EQ(Count(Record(53, std::optional<OtLanternEntry>({.xi_qi_zhi = 500, .nGear = 2}), std::optional(by_gear))), 0)
      << "a gear without a table";

  // The red packet: nothing while the cooldown runs; after it, a slot not yet taken.
  SetServerDays(1, 0);
  const double now = TimeCtrl::GetServerMiniTime();
  // Server time has its own unit, so the length of one second is measured: if a step of 1 moved
  // Unix time by half a second, this would be 2.
  const double per_second = 1.0 / (TimeService::Instance->MiniToUnix(now + 1) - TimeService::Instance->MiniToUnix(now));
  OtRedPacketConfig packets(1);
  packets[0].drawList.resize(2);
  auto packet = [&](double cd, int64_t flags) {
    // The cast drops the fraction, so a cooldown set to the current time is never later than it
    // and counts as over.
    return Count(Record(12, std::optional<OtRedPacketEntry>({.cdTime = static_cast<int64_t>(cd), .awardFlag = flags, .nGear = 1}),
                        std::optional(packets)));
  };
  EXPECT_EQ(packet(now + per_second, 0), 0) << "one second before the cooldown's end";
  // The lowest bit is slot 1. With two slots, 01 leaves the second one free and 11 leaves none.
  EXPECT_EQ(packet(now, 0b01), 1) << "at its end, slot 2 free";
  EXPECT_EQ(packet(now, 0b11), 0) << "every slot taken";

  // The kinds of one flag or a count.
  struct One {
    const char* name;
    OtActivityInfo record;
    int count;
  } ones[] = {
      {"boss up", Record(47, std::optional<OtBossKillEntry>({.monsterFlag = 1}), std::optional<int>()), 1},
      {"monsters up", Record(47, std::optional<OtBossKillEntry>({.flag = 1}), std::optional<int>()), 1},
      {"boss down", Record(47, std::optional<OtBossKillEntry>({.monsterFlag = 0}), std::optional<int>()), 0},
      {"fish left", Record(49, std::optional<OtFishingEntry>({.data = OtFishingData{.surplusCount = 2}}), std::optional<OtDrawLibConfig>()), 1},
      {"no fishing data", Record(49, std::optional<OtFishingEntry>({}), std::optional<OtDrawLibConfig>()), 0},
      {"turntable draws", Record(40, std::optional<OtCondTurntableEntry>({.surplusCount = 1}), std::optional<OtDrawLibConfig>()), 1},
      {"achievement done", Record(28, std::optional<OtAchievementEntry>({.finish_task_time = 5}), std::optional(OtAchievementConfig{5})), 1},
      {"achievement taken", Record(28, std::optional<OtAchievementEntry>({.finish_task_time = 5, .is_Receive = 1}),
                                   std::optional(OtAchievementConfig{5})),
       0},
  };
  // Two fish left also give 1, as this kind shows a mark and no number. A record without fishing
  // data gives 0, although the entry itself is there.
  for (const One& o : ones) EXPECT_EQ(Count(o.record), o.count) << o.name;
}

// The bag and gold kinds follow the change at once, through the model's recount of their dots.
TEST_F(OtDraws, ABagOrGoldChangeRecountsTheDotsThatFollowIt) {
  // The hook refers to this variable, so a later assignment changes the bag without installing the
  // hook again.
  int64_t dice = 0;
  SetItemNumInBagHook([&](int id, std::optional<int>) -> int64_t { return id == 399 ? dice : 0; });
  // Placed before UsePageConfig, so the configuration is resolved with the die's cost row in the
  // table.
  table_override[kView29] = ShippedTableWith("OSFestivalCelConfig", R"({"LuckyRichManCfg": {"consume": [{"id": 399, "count": 1}]}})");
  ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
  ShowView29Tabs();
  const OtTabRow* row = nullptr;
  for (const OtTabRow& r : data().ViewCfg(kView29)->ui_cfg)
    if (r.viewID == 52) row = &r;
  // The act type is taken from the configuration and may be absent on a row, so both are checked
  // before it is dereferenced below.
  ASSERT_TRUE(row && row->actType);
  OtDiceEntry e;
  RawRecord raw;
  netcodec::EncodeBody(e, raw.bytes);
  ASSERT_TRUE(data().ReceiveEntry(kView29, *row->actType, &raw, 1));
  const std::string name = CommonOTActivityData::RemindName(kView29, 52, *row->actType);
  EXPECT_EQ(reminds().GetRemind(name), 0);
  dice = 1;
  data().OnRecountTrigger(kOtRecountOnGold);
  // A recount is carried out in the next step of the loop. Without this step the unchanged 0 below
  // would prove nothing.
  Step(0);
  EXPECT_EQ(reminds().GetRemind(name), 0) << "the gold is not what it follows";
  // The same change of the bag now counts, as kind 52 is registered to follow the bag.
  data().OnRecountTrigger(kOtRecountOnBag);
  Step(0);
  EXPECT_EQ(reminds().GetRemind(name), 1);
}

// The rebate wheel's drawn slots are its stored entry's.
TEST_F(OtDraws, TheRebateWheelsDrawnSlotsComeFromItsStoredRecord) {
  ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
  // Asked before anything is stored: no record means not drawn, and it is not an error.
  EXPECT_FALSE(data().GetYbDoubleState(1, kView30, 4)) << "no record";
  const OtTabRow* row = nullptr;
  for (const OtTabRow& r : data().ViewCfg(kView30)->ui_cfg)
    if (r.viewID == 26) row = &r;
  ASSERT_TRUE(row && row->actType);
  // One number for each slot, the first being slot 1. Anything but 0 means drawn, so the 2 counts
  // as well.
  OtYbRebateEntry e{.drawStatusAry = std::vector<int32_t>{1, 0, 2}};
  RawRecord raw;
  netcodec::EncodeBody(e, raw.bytes);
  ASSERT_TRUE(data().ReceiveEntry(kView30, *row->actType, &raw, std::nullopt));
  const std::vector<bool> drawn = {data().GetYbDoubleState(1, kView30, *row->actType), data().GetYbDoubleState(2, kView30, *row->actType),
                                   data().GetYbDoubleState(3, kView30, *row->actType), data().GetYbDoubleState(4, kView30, *row->actType)};
  // Slot 4 lies past the three stored numbers and reads as not drawn.
  EXPECT_EQ(drawn, (std::vector<bool>{true, false, true, false}));
}

// A received marble entry, once stored, sends its spin and its collect's awards to view 29's
// window, the record's own flush first; a record no message brought sends nothing.
TEST_F(OtDraws, AReceivedMarbleEntrySendsItsSpinAndItsAwardsAfterItsRecord) {
  // Library 3 has two slots, at positions 1 and 2. The entries below name the spin's target by
  // library and position in m_nIndex and m_nPos, and the wins by slot index in awardString.
  table_override[kView29] = ShippedTableWith("OSFestivalCelConfig", R"({"HappyMarbleCfg": [{"onceValue": 600,
      "personal": {"lib": [[{"LibID": 3, "pos": 1, "index": 1, "id": 501, "count": 1}, {"LibID": 3, "pos": 2, "index": 2, "id": 502, "count": 1}]]}}]})");
  ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
  ShowView29Tabs();
  OtFlushWindow& window = Window(kView29);
  const OtTabRow* row = nullptr;
  for (const OtTabRow& r : data().ViewCfg(kView29)->ui_cfg)
    if (r.viewID == 51) row = &r;
  ASSERT_TRUE(row && row->actType);
  // Sends one entry and returns the keys it brought to the window. The keys are cleared first and
  // sorted afterwards, so the comparisons say which keys came and not in what order.
  auto receive = [&](const OtMarbleEntry& e) {
    RawRecord raw;
    netcodec::EncodeBody(e, raw.bytes);
    window.keys.clear();
    EXPECT_TRUE(data().ReceiveEntry(kView29, *row->actType, &raw, 1));
    // Flushes wait for the loop's next step, so the keys are complete only after it.
    Step(0);
    std::vector<std::string> keys = window.keys;
    std::sort(keys.begin(), keys.end());
    return keys;
  };
  // An entry of type 0 is a spin without a collect: "all" comes from the stored record and
  // "trunTable" from the spin.
  EXPECT_EQ(receive({.surplusCount = 12, .m_nIndex = 3, .m_nPos = 2, .type = 0}), (std::vector<std::string>{"all", "trunTable"}));
  EXPECT_EQ(receive({.surplusCount = 11, .m_nIndex = 9, .m_nPos = 9, .type = 1, .awardString = "2"}),
            (std::vector<std::string>{"all", "openTurnTable", "trunTable"}))
      << "an index naming no award still spins (-1); the collect's award opens the popup";
  // Type 2 asks for more awards than the single one in awardString. The list lookup answers a
  // short list with nothing, so "openTurnTable" is not sent.
  EXPECT_EQ(receive({.surplusCount = 11, .type = 2, .awardString = "2"}), (std::vector<std::string>{"all", "trunTable"}))
      << "a collect of more than was won shows nothing";
  // A flood of entries in one frame: one delivery, one spin, the newest record's.
  window.keys.clear();
  const int deliveries = window.deliveries;
  // No step runs between the three entries, so their flushes meet in a single delivery.
  for (int32_t left : {9, 8, 7}) {
    RawRecord raw;
    netcodec::EncodeBody(OtMarbleEntry{.surplusCount = left, .m_nIndex = 3, .m_nPos = 1}, raw.bytes);
    ASSERT_TRUE(data().ReceiveEntry(kView29, *row->actType, &raw, 1));
  }
  Step(0);
  EXPECT_EQ(window.deliveries, deliveries + 1);
  EXPECT_EQ(std::count(window.keys.begin(), window.keys.end(), "trunTable"), 1);
  // The dot shows the last of 9, 8 and 7, the number of draws in the newest record.
  EXPECT_EQ(reminds().GetRemind(CommonOTActivityData::RemindName(kView29, 51, *row->actType)), 7);
  RawRecord eleven;
  netcodec::EncodeBody(OtMarbleEntry{.surplusCount = 11}, eleven.bytes);
  ASSERT_TRUE(data().ReceiveEntry(kView29, *row->actType, &eleven, 1));
  Step(0);

  // The stored entry is handed back to SetActivityInfo unchanged, so the one difference from the
  // earlier calls is that no message brought it.
  OtActivityInfoPtr record = data().GetActivityInfoByActType(kView29, *row->actType);
  window.keys.clear();
  data().SetActivityInfo(kView29, *row->actType, record->act_data);
  Step(0);
  EXPECT_EQ(window.keys, std::vector<std::string>{"all"}) << "a rebuild is no spin";
  // The dot still follows the rebuilt record and shows its 11 draws.
  EXPECT_EQ(reminds().GetRemind(CommonOTActivityData::RemindName(kView29, 51, *row->actType)), 11);
}

}  // namespace

namespace {

// Every draw tab of the shipped rows reads its shipped config as its kind's config type, and its
// builder makes a record from an empty entry without a word in the log.
TEST_F(OtDraws, TheShippedDrawTablesReadAsTheirKinds) {
  ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
  ClearLog();
  // Counts the rows that were really tried; without the lower limit at the end, a filter that
  // matched nothing would pass unnoticed.
  int read = 0;
  for (const OtViewCfg& view : data().page_config()->views()) {
    for (const OtTabRow& row : view.ui_cfg) {
      // The draw kinds are listed by number, so a new draw kind has to be added here before its
      // shipped tables are checked.
      const bool draw = row.viewID == 4 || row.viewID == 5 || row.viewID == 17 || row.viewID == 21 || row.viewID == 25 ||
                        row.viewID == 26 || row.viewID == 36 || row.viewID == 40 || row.viewID == 42 ||
                        row.viewID == 49 || row.viewID == 51 || row.viewID == 52 || row.viewID == 53;
      // A tab without an act type has no record to store, so there is nothing to build for it.
      if (!draw || !row.actType) continue;
      // The checks in this loop look alike for each row; the trace adds the view and the kind to a
      // failure's message.
      SCOPED_TRACE(std::string(view.host->view_name) + " kind " + std::to_string(row.viewID));
      EXPECT_TRUE(data().GetTabConfig(view.host->view_name, row)) << "the config reads";
      // The kind supplies its own empty entry, which leaves the shipped config as the one real
      // input of the builder.
      data().SetActivityInfo(view.host->view_name, *row.actType, row.kind->empty_entry());
      OtActivityInfoPtr r = data().GetActivityInfoByActType(view.host->view_name, *row.actType);
      ASSERT_TRUE(r);
      EXPECT_TRUE(r->fields) << "a record";
      ++read;
    }
  }
  EXPECT_GE(read, 15);
  EXPECT_FALSE(LogHas("refused")) << "no config refused";
}

}  // namespace
