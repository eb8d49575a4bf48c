// The rune hunt's model and controller headless: the real controller, model and result tip over
// the message sink, with small rune tables; a recording stand-in takes the rune hunt window's
// name, so the controller's flushes are read as they are sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/server/rune_table.h"
#include "core/render_unit.h"
#include "game/common/view_def.h"
#include "game/explore_rune/explore_rune_ctrl.h"
#include "game/explore_rune/explore_rune_tip.h"
#include "game/explore_rune/explore_rune_view.h"
#include "protocol/explore_rune_msg.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"
#include "support/scoped_table.h"

namespace {

constexpr int kRune = 703;

// The model tests read only the first award of a row, so one award with a count of 1 is enough to
// tell the rows apart by item id.
RuneTimesAward Row(int times, int item) {
  RuneTimesAward r;
  r.times = times;
  r.awards.push_back({.id = item, .count = 1});
  return r;
}

// Rows at 10, 50 and 100 draws; open Monday, Tuesday and Thursday to Saturday.
RuneTable SmallRuneTable() {
  RuneTable t;
  t.cost = {{200, 1, {1241, 1}}, {100, 10, {1241, 10}}, {8000, 50, {1241, 50}}};
  t.timesAwardCfg = {Row(10, 4801), Row(50, 605), Row(100, 610)};
  t.openWeekList = {1, 2, 4, 5, 6};
  // One library of six lists, each filled with a single value, so any entry names the list it was
  // read from: 300 can only come from list 3 and 400 from list 4.
  std::vector<std::vector<int32_t>> lib;
  for (int l = 1; l <= 6; ++l) lib.push_back(std::vector<int32_t>(11, 100 * l));
  t.clientShow = {lib};
  return t;
}

// The series, not the item id, tells two records apart: the tests hold the same item twice under
// series 1 and 2 and move only one of them.
MsgExploreItemRecord Rec(int item_id, int64_t series) {
  MsgExploreItemRecord r;
  r.item_id = item_id;
  r.num = 1;
  r.series = series;
  return r;
}

// 2024-01-01 00:00 UTC, a Monday; 2024-01-03, a Wednesday; 2024-01-07, a Sunday.
constexpr double kMonday = 1704067200, kWednesday = kMonday + 2 * 86400, kSunday = kMonday + 6 * 86400;

// Messages go in through the sink to the real controller, which updates the model and flushes a
// window looked up by name. The recording window holds that name, so a test can check the model,
// the reminders and the flushes after each message.
class ExploreRuneHost : public ItemWindowHost {
 protected:
  ExploreRuneHost() {
    stage_ = std::make_unique<RenderUnit>();
    stage_->InitAsMainStage();
    reminds_ = std::make_unique<RemindManager>();
    ctrl_ = std::make_unique<ExploreRuneCtrl>();
    // The controller's own window has to give up the name first, so that the recording window
    // created next is the one registered under it.
    ViewManager::Instance->UnRegisterView(ViewName::ExploreRune, ctrl_->view.get());
    window_ = std::make_unique<RecordingWindow>(ViewName::ExploreRune);
    TimeService::Instance->SetServerZoneOffset(0);
  }
  ~ExploreRuneHost() override {
    // Released by hand in the reverse order of creation. Left to the members' declaration order,
    // the controller would go before the recording window.
    window_.reset();
    ctrl_.reset();
    reminds_.reset();
    stage_.reset();
  }
  ExploreRuneData& model() { return *ctrl_->data; }
  template <class T>
  void Inject(const T& msg) {
    // Frames are run after the message so that work put off to a later frame is done before the
    // caller checks.
    sink().Inject(msg);
    RunFrames(2);
  }
  // Returns the flushes since the last call as "tab:key", for example "0:money", and empties the
  // list, so each check sees only what its own step caused.
  std::vector<std::string> TakeFlushes() {
    std::vector<std::string> out;
    for (const auto& f : window_->flushes) out.push_back(std::to_string(f.tab) + ":" + f.key);
    window_->flushes.clear();
    return out;
  }
  // Bit n-1 of the flags stands for row n, so 0b001 means row 1 has been taken. The end time keeps
  // its default.
  void Reward(int total, uint32_t flags) {
    SCRuneRewardInfo info;
    info.total_times = total;
    info.reward_flag = flags;
    Inject(info);
  }

  // Declared first, so the table is in place before the constructor body creates the controller,
  // and is still there while the destructor releases it.
  ScopedTable<TableGlobal<RuneTable>, RuneTable> table_{RuneCfg, SmallRuneTable()};
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<RemindManager> reminds_;
  std::unique_ptr<RecordingWindow> window_;
  std::unique_ptr<ExploreRuneCtrl> ctrl_;
};

// ---- model

TEST_F(ExploreRuneHost, TheTargetDisplayWalksTheRows) {
  struct Case {
    int total;
    uint32_t flags;
    int stage, target;
    bool claimable, received, remind;
  } cases[] = {
      {60, 0b001, 2, 50, true, false, true},     // row 1 taken: row 2 can be claimed
      {30, 0b001, 2, 50, false, false, false},   // row 2 not reached yet
      {30, 0b000, 1, 10, true, false, true},     // row 1 reached, not taken
      {5, 0b000, 1, 10, false, false, false},    // nothing reached
      {200, 0b111, 3, 100, false, true, false},  // every row taken: the last, received
      {200, 0b110, 1, 10, true, false, true},    // rows 2 and 3 taken (bits 1 and 2), row 1 not
  };
  for (const Case& c : cases) {
    // The cases share one model. From case 1 to case 3 the total falls from 60 to 30 and the flags
    // from 0b001 to 0b000, so they pass only if each message replaces the earlier values instead
    // of adding to them.
    Reward(c.total, c.flags);
    const ExploreRuneData::CurReward cur = model().GetCurExpRuneReward();
    SCOPED_TRACE(std::to_string(c.total) + " draws, flags " + std::to_string(c.flags));
    EXPECT_EQ(cur.stage, c.stage);
    EXPECT_EQ(cur.target, c.target);
    EXPECT_EQ(cur.reward_data.get_reward, c.claimable);
    // Stages count from 1 and the table from 0: stage 2 reads entry 1, whose award is item 605.
    EXPECT_EQ(cur.reward_data.item.id, SmallRuneTable().timesAwardCfg[static_cast<size_t>(c.stage) - 1].awards[0].id);
    EXPECT_EQ(model().GetIsGetReward(cur.stage), c.received);
    EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::ExploreRuneReward), c.remind ? 1 : 0);
  }
  // The flags of the last case, 0b110, are still in the model here.
  EXPECT_EQ(model().GetRuneRewardFlagList()[1], 1) << "row 2 is bit 1";
}

TEST_F(ExploreRuneHost, WithoutTheTableTheGettersGiveNothingAndTheRemindersZero) {
  RuneCfg.reset();
  EXPECT_FALSE(model().GetExploreRuneCostCfg());
  EXPECT_FALSE(model().GetExploreTargetRewardCfg());
  EXPECT_FALSE(model().GetExploreOpenWeekCfg());
  EXPECT_FALSE(model().GetExploreRuneCanShow());
  EXPECT_EQ(model().GetCurExpRuneReward().stage, 0);
  // With the table in place, 500 draws and no flags would make row 1 claimable, so the zero below
  // comes from the missing table alone.
  Reward(500, 0);
  EXPECT_EQ(model().GetRuneRewardRemindNum(), 0);
  const auto [items, effects] = model().GetExploreRewardCfg(1, 2);
  EXPECT_TRUE(items.empty() && effects.empty());
}

TEST_F(ExploreRuneHost, ThePrizeShowIsReadByLibraryAndProfession) {
  // The second argument is twice the profession. For 4, the items come from list 3 and the effects
  // from list 4.
  const auto [items, effects] = model().GetExploreRewardCfg(1, 2 * 2);
  ASSERT_EQ(items.size(), 11u);
  EXPECT_EQ(items[0], 300) << "profession 2: list 3";
  EXPECT_EQ(effects[0], 400);
  // The argument 2 is valid in library 1, where it would give lists 1 and 2, so the empty result
  // is due to the library number.
  const auto [none, none_effects] = model().GetExploreRewardCfg(2, 2);
  EXPECT_TRUE(none.empty() && none_effects.empty()) << "no library 2";
}

TEST_F(ExploreRuneHost, TheOpenWeekdayIsTheServersInItsZone) {
  struct Case {
    double at;
    int zone;
    bool open;
  } cases[] = {{kMonday + 3600, 0, true},
               {kWednesday + 3600, 0, false},
               // Sunday 20:00 UTC is Monday 04:00 in a zone eight hours east.
               {kSunday + 20 * 3600, 8 * 3600, true},
               {kSunday + 20 * 3600, 0, false}};
  // The last two cases use the same instant and differ only in the zone, so the offset alone turns
  // a closed day into an open one.
  for (const Case& c : cases) {
    TimeService::Instance->SetServerZoneOffset(c.zone);
    TimeService::Instance->SyncServerTime(c.at);
    EXPECT_EQ(model().GetExploreRuneCanShow(), c.open) << c.at << " " << c.zone;
    EXPECT_EQ(ctrl_->GetShowRemineCfg().has_value(), c.open);
  }
  TimeService::Instance->SetServerZoneOffset(0);
  // The loop ends on a closed Sunday, when there is no configuration to return. The clock goes
  // back to an open Monday before its fields are read.
  TimeService::Instance->SyncServerTime(kMonday);
  const auto cfg = ctrl_->GetShowRemineCfg();
  ASSERT_TRUE(cfg);
  EXPECT_EQ(cfg->icon_res, "241");
  EXPECT_TRUE(cfg->show_time);
}

// ---- handlers

TEST_F(ExploreRuneHost, EachMessageUpdatesTheModelThenFlushesTheWindow) {
  SCRuneStoreData store;
  store.storage_list = {Rec(kRune, 1), Rec(kRune, 2), Rec(610, 3)};
  Inject(store);
  EXPECT_EQ(model().GetRuneStoreData().size(), 3u);
  // The reminder is a flag, not a count: three records are held and it is 1.
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::ExploreRuneBag), 1);
  const int bag = TabIndex::explore_rune_xunbao_bag;
  EXPECT_EQ(TakeFlushes(), (std::vector<std::string>{std::to_string(bag) + ":all"}));

  // An empty move changes and flushes nothing; series not held are ignored.
  Inject(SCRuneMoveToBag{});
  EXPECT_TRUE(TakeFlushes().empty());
  // Series 2 is removed and 99 matches nothing, which leaves series 1 and 3, so index 1 now holds
  // series 3.
  Inject(SCRuneMoveToBag{.item_list = {2, 99}});
  ASSERT_EQ(model().GetRuneStoreData().size(), 2u);
  EXPECT_EQ(model().GetRuneStoreData()[1].series, 3);
  EXPECT_EQ(TakeFlushes(), (std::vector<std::string>{std::to_string(bag) + ":all"}));
  Inject(SCRuneMoveToBag{.item_list = {1, 3}});
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::ExploreRuneBag), 0);
  // Discards the flush of the last move, so that the exact list compared further down starts with
  // the library index.
  TakeFlushes();

  EXPECT_EQ(model().GetRuneLibIndex(), 1) << "before any message";
  Inject(SCRuneLibIndex{.lib_index = 2});
  EXPECT_EQ(model().GetRuneLibIndex(), 2);
  SCRuneAllRecord records;
  records.record_per_list = {{.item_id = kRune}};
  records.record_ser_list = {{.item_id = kRune, .roleName = "甲"}, {.item_id = 610, .roleName = "乙"}};
  Inject(records);
  EXPECT_EQ(model().GetRuneXunBaoRecord().my_record_list.size(), 1u);
  EXPECT_EQ(model().GetRuneXunBaoRecord().world_record_list[1].roleName, "乙");
  Reward(30, 0);
  EXPECT_EQ(model().GetRuneTotalTimes(), 30);
  // One flush for each of the three messages, in the order they were injected, all under tab 0.
  EXPECT_EQ(TakeFlushes(), (std::vector<std::string>{"0:flushRuneLibIndex", "0:flushRuneAllRecord", "0:flushRuneReward"}));

  // Both attributes change before a single frame runs, and each still gives its own flush: gold
  // the "money" key, the score the "jf" key.
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 10);
  role().SetAttr(OBJ_ATTR::ACTOR_AUTH_SCORE, 10);
  RunFrames(1);
  EXPECT_EQ(TakeFlushes(), (std::vector<std::string>{"0:money", "0:jf"}));
}

TEST_F(ExploreRuneHost, AResultOpensTheTipOnlyWithItemsAndRecountsTheWarehouseEitherWay) {
  int recounts = 0;
  // Stands in as the warehouse reminder's check. The comma expression counts the call and then
  // returns 0, so the counter shows how often the reminder was worked out again.
  RemindManager::Instance->RegisterCheckRemind([&recounts](const std::string&) { return ++recounts, 0; },
                                               RemindName::ExploreRuneBag);
  // A result without items leaves the tip closed but still causes one recount.
  Inject(SCRuneXunBaoResult{});
  EXPECT_FALSE(ctrl_->tip->IsOpen());
  EXPECT_EQ(recounts, 1);
  SCRuneXunBaoResult result;
  result.treasures = {Rec(kRune, 5), Rec(610, 6)};
  Inject(result);
  EXPECT_TRUE(ctrl_->tip->IsOpen());
  ASSERT_EQ(ctrl_->tip->GetData().size(), 2u);
  EXPECT_EQ(ctrl_->tip->GetData()[0].item_id, kRune);
  EXPECT_EQ(recounts, 2);
}

TEST_F(ExploreRuneHost, OneDrawUntilItsResultAndEveryRequestOnTheWire) {
  ctrl_->SendRuneXunbaoReq(1);
  // Dropped, because the first draw is still waiting for its result.
  ctrl_->SendRuneXunbaoReq(1);
  ASSERT_EQ(sink().Sent<CSRuneXunbaoReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSRuneXunbaoReq>()[0].type_index, 1);
  // Even an empty result ends the wait, so the next draw goes out.
  Inject(SCRuneXunBaoResult{});
  ctrl_->SendRuneXunbaoReq(3);
  ASSERT_EQ(sink().Sent<CSRuneXunbaoReq>().size(), 2u);
  EXPECT_EQ(sink().Sent<CSRuneXunbaoReq>()[1].type_index, 3);
  // Without an argument the request carries series 0; with one it carries that record's series.
  ctrl_->SendRuneMovetoBagReq();
  ctrl_->SendRuneMovetoBagReq(800123);
  ctrl_->SendRuneRewardReq(2);
  ctrl_->SendRuneStoreDataReq();
  ctrl_->SendRuneAllRecordReq();
  ctrl_->SendRuneLibIndexReq();
  ASSERT_EQ(sink().Sent<CSRuneMovetoBagReq>().size(), 2u);
  EXPECT_EQ(sink().Sent<CSRuneMovetoBagReq>()[0].series, 0);
  EXPECT_EQ(sink().Sent<CSRuneMovetoBagReq>()[1].series, 800123);
  EXPECT_EQ(sink().Sent<CSRuneRewardReq>().at(0).nIndex, 2);
  EXPECT_EQ(sink().Sent<CSRuneStoreDataReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSRuneAllRecordReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSRuneLibIndexReq>().size(), 1u);
}

TEST_F(ExploreRuneHost, OnAClosedWeekdayTheRewardInfoStillCountsAndSetsNoCountdown) {
  TimeService::Instance->SyncServerTime(kWednesday);
  SCRuneRewardInfo info;
  // The end lies an hour after the server time, so it is the closed weekday, not an expired time,
  // that rules out a countdown.
  info.end_time = static_cast<int64_t>(kWednesday) + 3600;
  info.total_times = 60;
  info.reward_flag = 0b1;
  Inject(info);  // no HUD here either: nothing to count down, nothing fails
  EXPECT_EQ(model().GetRuneTotalTimes(), 60);
  EXPECT_EQ(model().GetRuneRewardFlagList()[0], 1);
  // With 60 draws and row 1 taken, row 2 at 50 draws can be claimed, and the reminder shows it
  // even on a closed day.
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::ExploreRuneReward), 1);
}

}  // namespace
