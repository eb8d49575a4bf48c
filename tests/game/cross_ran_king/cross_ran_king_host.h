#pragma once
// The charge ranking carnival on a headless stage: the item popups' host (message sink, shipped
// layouts and texts, window manager, role, bag) with the reminder manager, the server's clock on
// the manual clock, a small carnival table of the test's own (five continuous days, three
// cumulative rows, a ranking of three rows, five wishing-tree milestones, four liveness tasks),
// a recording HUD and recharge store, the particle flights with the draw scratch, and the
// carnival's controller with its window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../common_road/item_window_host.h"
#include "config/server/cross_gold_rank_table.h"
#include "game/common/view_def.h"
#include "game/cross_ran_king/cross_ran_king_ctrl.h"
#include "game/cross_ran_king/cross_ran_king_view.h"
#include "game/effect/effect_ctrl.h"
#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "protocol/offer_state_msg.h"
#include "protocol/recharge_activity_msg.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"

class CrossRanKingHost : public ItemWindowHost {
 public:
  static constexpr int64_t kNow = 1'700'000'000;

  CrossRanKingHost() {
    TimeService::Instance->SyncServerTime(static_cast<double>(kNow));
    CrossGoldRankActConfig = std::make_shared<const CrossGoldRankActTable>(SmallTable());
    remind_ = std::make_unique<RemindManager>();
    hud_ = std::make_unique<RecordingWindow>(ViewName::MainUi);
    store_ = std::make_unique<RecordingWindow>(ViewName::Vip);
    effects_ = std::make_unique<EffectCtrl>();
    heaven_ = std::make_unique<HeavenTreasureCtrl>();
    ctrl_ = std::make_unique<CrossRanKingCtrl>();
  }
  ~CrossRanKingHost() override {
    ctrl_.reset();
    heaven_.reset();
    effects_.reset();
    store_.reset();
    hud_.reset();
    remind_.reset();
    CrossGoldRankActConfig.reset();
  }

  static AwardList Awards(std::initializer_list<int> ids) {
    AwardList out;
    for (int id : ids) {
      AwardEntry a;
      a.id = id;
      a.count = 1;
      out.push_back(a);
    }
    return out;
  }
  static CrossGoldRankActTable SmallTable() {
    CrossGoldRankActTable t;
    t.LoginType = 1, t.FirstChargeType = 2, t.ContinueChargeType = 3, t.TotalChargeType = 4, t.CrossChargeRankType = 5;
    t.WishingTreeType = 6, t.ShenMiShopType = 7, t.DailySurprisedType = 8, t.HuoYueDaLiType = 9;
    t.LoginCfg = Awards({101, 102, 103, 104, 105, 106});
    t.FirstChargeCfg = Awards({201, 202, 203});
    for (int d = 1; d <= 5; ++d) t.ContinueChargeCfg.push_back({d, d * 100, Awards({300 + d})});
    t.TotalChargeCfg = {{1, 100, Awards({401})}, {2, 500, Awards({402})}, {3, 1000, Awards({403})}};
    t.CrossChargeRankCfg.rankList = {{1000, 1, 1, Awards({501})}, {500, 2, 2, Awards({502})}, {500, 3, 3, Awards({503})}};
    for (int k = 1; k <= 5; ++k) t.WishingTreeCfg.drawAwards.push_back({k * 10, Awards({600 + k})});
    t.WishingTreeCfg.clientShowLib = Awards({650});
    t.ShenMiShopCfg = {{1, Awards({701}), 10, 5, 1}, {2, Awards({702}), 20, 5, 1}};
    t.HuoYueDaLiCfg.list = {{30, Awards({801})}, {60, Awards({802})}, {90, Awards({803})}, {120, Awards({804})}};
    return t;
  }

  CrossRanKingCtrl& ctrl() { return *ctrl_; }
  CrossRanKingData& data() { return *ctrl_->data; }
  CrossRanKingView& view() { return *ctrl_->GetView(); }
  RecordingWindow& hud() { return *hud_; }
  RecordingWindow& store() { return *store_; }
  EffectCtrl& effects() { return *effects_; }
  HeavenTreasureData& scratch() { return *heaven_->data; }

  void Push(const SCCrossRanKingInfo& msg, int frames = 2) {
    sink().Inject(msg);
    RunFrames(frames);
  }
  void PushState(int32_t state, int64_t end, int frames = 2) {
    SCCrossRanKingState m;
    m.nState = state;
    m.nEndTime = end;
    sink().Inject(m);
    RunFrames(frames);
  }
  // Every sub-activity as a running carnival would send it: nothing claimed, day 1 reached.
  static SCCrossRanKingInfo AllTypes() {
    SCCrossRanKingInfo m;
    m.nType = 0;
    m.nOpenDay = 2;
    m.cur_charge_day = 1;
    m.data_recharge = {150, {}};
    m.consume_rank_list = {{{7, "甲", 900, 0, 1}}, 900, 0};
    m.christmas_list = CrossRanKingChristmas{12, {1}, 3, 0};
    m.limit_shop_list = {{1, 2}};
    m.discounts_count_list = {{1, 1}};
    m.data_liveness = std::vector<CrossRanKingLivenessTask>{{1, 40, 0}, {2, 10, 0}, {3, 90, 1}, {4, 0, 0}};
    return m;
  }
  int Remind(const char* name) { return RemindManager::Instance->GetRemind(name); }

 private:
  std::unique_ptr<RemindManager> remind_;
  std::unique_ptr<RecordingWindow> hud_;
  std::unique_ptr<RecordingWindow> store_;
  std::unique_ptr<EffectCtrl> effects_;
  std::unique_ptr<HeavenTreasureCtrl> heaven_;
  std::unique_ptr<CrossRanKingCtrl> ctrl_;
};
