// The reward-list and ranking builders through the shipped kinds table, on the model's open day
// and rank type: target rows sorted by state then index, rows in force by window, the login day
// with its fallback, the day lists, the default records, the milestone progress held within 0
// to 100, the multi-stage order, both placement forms, the podium ranking that keeps its
// players, online seconds on the frame clock, and an absent entry for every kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/act_enum.h"
#include "game/common/reward_states.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "runtime/status.h"
#include "ot_host.h"

namespace {

class OtRewardLists : public OtHost {
 protected:
  // The record kind `kind` builds on (view, act type) from the entry and the config's JSON.
  template <class Record, class Entry, class Config = OtRowTree>
  std::optional<Record> Build(int kind, const char* view, int32_t act_type, const Entry* entry,
                              const std::string& config_json) {
    const OtKindRow* row = OtPageKinds::Shipped().Find(kind);
    EXPECT_TRUE(row && row->build) << kind;
    if (!row || !row->build) return std::nullopt;
    KindValuePtr config;
    if (!config_json.empty()) {
      Config c;
      std::string error;
      EXPECT_TRUE(Config::ReadJson(config_json, c, error)) << error;
      config = KindValuePtr::Make(std::move(c));
    }
    KindValuePtr e = entry ? KindValuePtr::Make(*entry) : KindValuePtr();
    const std::string name = view;
    KindValuePtr fields = row->build(OtBuildArgs{name, kind, act_type, data()}, e, config);
    keep_ = config;  // rows refer to the config
    const Record* r = fields.As<Record>();
    EXPECT_TRUE(r) << "kind " << kind << " builds its own record";
    return r ? std::optional<Record>(*r) : std::nullopt;
  }
  static std::vector<int32_t> Indexes(const std::vector<OtTargetRow>& rows) {
    std::vector<int32_t> out;
    for (const OtTargetRow& r : rows) out.push_back(r.cfg->index);
    return out;
  }
  KindValuePtr keep_;
};

constexpr const char* kThreeTargets =
    R"([{"index": 1, "targetVal": 600}, {"index": 2, "targetVal": 3000}, {"index": 3, "targetVal": 9800}])";

TEST_F(OtRewardLists, TargetListsSortClaimableThenBelowThenClaimedEachByIndex) {
  OtTargetEntry e{.nowValue = 3000, .ary = std::vector<int32_t>{1}};
  auto r = Build<OtTargetRecord>(2, kView28, 2, &e, kThreeTargets);
  ASSERT_TRUE(r);
  EXPECT_EQ(Indexes(r->listAry), (std::vector<int32_t>{2, 3, 1}));
  EXPECT_EQ(r->listAry[0].nStatus, ACT_ENUM::BTN_STATE_CAN);
  EXPECT_EQ(r->listAry[1].nStatus, ACT_ENUM::BTN_STATE_NO);
  EXPECT_EQ(r->listAry[2].nStatus, ACT_ENUM::BTN_STATE_END);
  EXPECT_EQ(r->listAry[0].viewname, kView28);
  EXPECT_EQ(r->listAry[0].view_type, 2);

  // Equal states keep the order of their own index, whatever the config's order.
  e = {.nowValue = 0, .ary = std::vector<int32_t>{}};
  r = Build<OtTargetRecord>(2, kView28, 2, &e, R"([{"index": 3, "targetVal": 5}, {"index": 1, "targetVal": 9}])");
  EXPECT_EQ(Indexes(r->listAry), (std::vector<int32_t>{1, 3}));

  // Kinds 39 and 41 without ary: every row claimed.
  for (int kind : {39, 41}) {
    OtTargetEntry none{.nowValue = 99999};
    r = Build<OtTargetRecord>(kind, kView28, 2, &none, kThreeTargets);
    for (const OtTargetRow& row : r->listAry) EXPECT_EQ(row.nStatus, ACT_ENUM::BTN_STATE_END) << kind;
  }
}

TEST_F(OtRewardLists, RowsInForceByWindowAndRankType) {
  // Kind 15, rank type 2, day 5: rows 2 and 3 of config [2], flags ary [1] and ary [2].
  data().SetActTypeAry(kView28, 2);
  const std::string by_rank = R"([[], [{"index": 1, "targetVal": 1, "openDayInfo": [1, 3]},
                                      {"index": 2, "targetVal": 1, "openDayInfo": [4, 7]},
                                      {"index": 3, "targetVal": 1, "openDayInfo": [1, 7]}]])";
  OtTargetEntry e{.nowValue = 5, .ary = std::vector<int32_t>{1, 0}, .open_day = 5};
  auto r = Build<OtTargetRecord>(15, kView28, 2, &e, by_rank);
  ASSERT_TRUE(r);
  ASSERT_EQ(r->listAry.size(), 2u);
  EXPECT_EQ(r->listAry[0].cfg->index, 3) << "claimable (ary [2] is 0)";
  EXPECT_EQ(r->listAry[1].cfg->index, 2) << "claimed (ary [1] is 1)";
  // A rank type the config does not key: nothing.
  data().SetActTypeAry(kView28, 7);
  EXPECT_TRUE(Build<OtTargetRecord>(15, kView28, 2, &e, by_rank)->listAry.empty());
}

TEST_F(OtRewardLists, LoginDayAndItsFallback) {
  const std::string seven = R"([{"index": 1, "awards": [{"id": 101, "count": 1}]}, {"index": 2}, {"index": 3},
      {"index": 4}, {"index": 5}, {"index": 6}, {"index": 7, "awards": [{"id": 107, "count": 1}]}])";
  struct Case {
    const char* name;
    int kind;
    int32_t day;
    OtLoginEntry entry;
    int32_t index;
    int32_t first_award;
    int32_t state;
  } cases[] = {
      {"day 7", 1, 7, {}, 7, 107, ACT_ENUM::BTN_STATE_CAN},
      {"day 7 taken", 1, 7, {.ary = std::vector<int32_t>{0, 0, 0, 0, 0, 0, 1}}, 7, 107, ACT_ENUM::BTN_STATE_END},
      {"day 9: row 1", 1, 9, {}, 1, 101, ACT_ENUM::BTN_STATE_CAN},
      {"recharge 0 though taken", 9, 1, {.ary = std::vector<int32_t>{1}, .nowValue = 0}, 1, 101, ACT_ENUM::BTN_STATE_NO},
      {"recharge absent", 9, 1, {}, 1, 101, ACT_ENUM::BTN_STATE_NO},
      {"recharged, taken", 9, 1, {.ary = std::vector<int32_t>{1}, .nowValue = 6}, 1, 101, ACT_ENUM::BTN_STATE_END},
  };
  for (const Case& c : cases) {
    data().SetOpenDay(kView28, c.day);
    auto r = Build<OtLoginRecord>(c.kind, kView28, 1, &c.entry, seven);
    ASSERT_TRUE(r) << c.name;
    EXPECT_EQ(r->awards_index, c.index) << c.name;
    ASSERT_FALSE(r->awards.empty()) << c.name;
    EXPECT_EQ(r->awards[0].id, c.first_award) << c.name;
    EXPECT_EQ(r->btn_state, c.state) << c.name;
  }
}

TEST_F(OtRewardLists, DayListsClaimOnlyOnTheirDay) {
  const std::string rows = R"([{"index": 1, "targetVal": 100, "openDayInfo": [1, 7], "targetDay": 2}])";
  OtDayListEntry e{.nowValue = 100, .open_day = 3};
  for (auto [today, state] : {std::pair{3, ACT_ENUM::BTN_STATE_NO}, std::pair{2, ACT_ENUM::BTN_STATE_CAN}}) {
    data().SetOpenDay(kView33, today);
    auto r = Build<OtDayListRecord>(3, kView33, 5, &e, rows);
    ASSERT_TRUE(r && r->day_info.count(2)) << today;
    EXPECT_EQ(r->day_info[2].rows.at(0).nStatus, state) << "today " << today;
  }
}

TEST_F(OtRewardLists, DefaultsAndTheStatesOfTheRechargeKinds) {
  // Kind 30: a row the server names no flag for shows claimed; no entry gives the default.
  data().SetOpenDay(kView33, 1);
  OtContinueEntry cont{.flags = std::vector<int32_t>{GameEnum::SERVER_CANRECEIVED},
                       .tRechargeNum = std::vector<int64_t>{60}};
  auto c = Build<OtContinueRecord>(30, kView33, 11, &cont,
                                   R"([{"index": 1, "targetVal": 60, "targetDay": 1}, {"index": 2, "targetVal": 60, "targetDay": 2}])");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->tAwardList[60].at(0).flag, GameEnum::SERVER_CANRECEIVED);
  EXPECT_EQ(c->tAwardList[60].at(1).flag, GameEnum::SERVER_ALREADYRECEIVED);
  EXPECT_EQ(c->tTabGroup, (std::vector<int64_t>{60}));
  EXPECT_EQ(c->nRechargeNum, 60);
  c = Build<OtContinueRecord, OtContinueEntry>(30, kView33, 11, nullptr, "");
  EXPECT_TRUE(c && c->tAwardList.empty() && c->nRechargeNum == 0);

  // Kind 54 on view 34: the first row is the day's; reaching it with the flag unreceived makes it
  // claimable; the server's paid-out flag shows claimed.
  OtDailyChargeEntry day{.flags = std::vector<int32_t>{GameEnum::COMMON_UNRECEIVED}, .nowValue = 300};
  auto d = Build<OtDailyChargeRecord>(54, kView34, 2, &day, R"([{"index": 1, "targetVal": 300}])");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->nStatus, GameEnum::COMMON_RECEIVED);
  EXPECT_EQ(d->configIndex, 1);
  day.flags = std::vector<int32_t>{GameEnum::COMMON_SERVER_ALREADYRECEIVED};
  EXPECT_EQ(Build<OtDailyChargeRecord>(54, kView34, 2, &day, R"([{"index": 1, "targetVal": 300}])")->nStatus,
            GameEnum::COMMON_ALREADYRECEIVED);
  d = Build<OtDailyChargeRecord, OtDailyChargeEntry>(54, kView31, 2, nullptr, "");
  EXPECT_TRUE(d && d->nStatus == 1 && d->nRechargeNum == 0 && d->tAwards.empty());
}

TEST_F(OtRewardLists, MilestoneProgressStaysWithinTheBar) {
  struct Case {
    std::vector<int32_t> ary;
    double progress;
  } cases[] = {{{}, 0}, {{0}, 0}, {{1}, 100}, {{1, 0, 0}, 50}, {{1, 1, 1}, 100}};
  for (const Case& c : cases) {
    OtMilestoneEntry e{.ary = c.ary};
    auto r = Build<OtMilestoneRecord>(34, kView29, 9, &e, R"([{"index": 1}, {"index": 2}, {"index": 3}])");
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->proNum, c.progress) << testing::PrintToString(c.ary);
  }
}

TEST_F(OtRewardLists, MultiStageShowsClaimableThenBelowThenClaimedByStage) {
  // View 33's day-recharge tab: gear 1 opens it on day 2, so open day 2 is its day 1.
  OtMultiStageEntry e{.nOpenDay = 2,
                      .dataInfo = std::vector<OtStageDay>{{50}, {0}, {0}, {0}},
                      .cfgInfo = std::vector<OtStagePick>{{4, 2}, {3, 0}, {2, 1}, {1, 0}, {9, 1}},
                      .nGear = 1};
  ClearLog();
  auto r = Build<OtMultiStageRecord>(55, kView33, 3, &e,
                                     R"([[{"index": 1, "targetDay": 1}, {"index": 2, "targetDay": 2},
                                          {"index": 3, "targetDay": 3}, {"index": 4, "targetDay": 4}]])");
  ASSERT_TRUE(r);
  std::vector<int32_t> order;
  for (const OtStageRecord& s : r->dataList) order.push_back(s.cfg->index);
  EXPECT_EQ(order, (std::vector<int32_t>{2, 1, 3, 4}));
  EXPECT_EQ(r->cCount, 50);
  EXPECT_TRUE(r->dataList[0].isBuy);
  EXPECT_TRUE(LogHas("names no stage 9"));
}

TEST_F(OtRewardLists, TheTwoPlacementForms) {
  const std::string rows = R"([{"index": 1, "targetVal": 500}, {"index": 2, "targetVal": 300}, {"index": 3, "targetVal": 100}])";
  // First form (kind 13): a row the player at the pointer misses stays empty.
  data().SetActTypeAry(kView34, 1);
  OtRankEntry ranked{.rankAry = std::vector<OtRankPlayer>{{"甲", 400}, {"乙", 350}, {"丙", 50}}, .open_day = 1};
  auto first = Build<OtRankRecord>(13, kView34, 8, &ranked, "[" + rows + "]");
  ASSERT_TRUE(first);
  ASSERT_EQ(first->rankAry.size(), 3u);
  EXPECT_FALSE(first->rankAry[0].role);
  EXPECT_EQ(first->rankAry[1].role->name, "甲");
  EXPECT_EQ(first->rankAry[2].role->name, "乙");
  EXPECT_EQ(first->rankAry[0].atType, 1);
  // Second form (kind 37) on an unordered list pairs one player with two rows.
  OtRankEntry unordered{.rankAry = std::vector<OtRankPlayer>{{"甲", 50}, {"乙", 900}}, .myRankVal = 12};
  auto second = Build<OtTotalRankRecord>(37, kView28, 3, &unordered, rows);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->rank_info[0].name, "乙");
  EXPECT_EQ(second->rank_info[1].name, "乙");
  EXPECT_FALSE(second->rank_info[2].name);
  EXPECT_EQ(second->curConSumeCount, 12);
  // Kind 18 places configuration rows beside the entry, whose players stay as sent.
  auto podium = Build<OtRankRecord, OtRankEntry, OtRankPanelConfig>(18, kView29, 4, &ranked, "[" + rows + ", 2]");
  ASSERT_TRUE(podium);
  EXPECT_EQ(podium->panel_type, 2);
  EXPECT_EQ(podium->rankAry[1].role->name, "甲");
  EXPECT_EQ(ranked.rankAry->size(), 3u);
  OtRankPanelConfig bad;
  std::string error;
  EXPECT_FALSE(OtRankPanelConfig::ReadJson(R"([{"index": 1}, 2])", bad, error)) << "rows must be a list";
}

TEST_F(OtRewardLists, OnlineSecondsFollowTheFrameClockOnly) {
  OtOnlineEntry e{.nowValue = 500, .protocoltime = Status::NowTime};
  EXPECT_EQ(OtOnlineSecondsNow(e, Status::NowTime), 500);
  Step(30);
  EXPECT_EQ(OtOnlineSecondsNow(e, Status::NowTime), 530);
}

TEST_F(OtRewardLists, AnAbsentEntryGivesEveryKindARecord) {
  for (int kind : {1, 2, 3, 9, 13, 14, 15, 18, 23, 24, 30, 33, 34, 37, 38, 39, 41, 54, 55}) {
    const OtKindRow* row = OtPageKinds::Shipped().Find(kind);
    ASSERT_TRUE(row && row->build) << kind;
    const std::string view = kView29;
    EXPECT_TRUE(row->build(OtBuildArgs{view, kind, 1, data()}, {}, {})) << kind;
  }
}

}  // namespace
