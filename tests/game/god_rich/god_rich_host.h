#pragma once
// The director gifts on a headless stage: the first recharge's host (message sink, shipped
// layouts, texts and first-recharge table, window manager, reminders, a recording HUD) with the
// shipped recharge gift tables, GodRichData's first-recharge source, recording windows under the
// break-shield and must-buy names, the director-gift controller with its luxury window, and the
// channel kit and its manager for the real-money road.
#include <gtest/gtest.h>

#include <memory>

#include "../charge_first/charge_first_host.h"
#include "config/core/config_global.h"
#include "config/core/config_other.h"
#include "config/server/recharge_gift_tables.h"
#include "config/server/recharge_reward_tables.h"
#include "game/god_rich/god_rich_ctrl.h"
#include "game/god_rich/break_shield_gift_view.h"
#include "game/god_rich/god_rich_view.h"
#include "game/god_rich/kf_must_buy_view.h"
#include "runtime/view/view_manager.h"
#include "game/login/sdk_manager.h"
#include "game/recharge/real_money_purchase.h"
#include "platform/sdk/channel_kit.h"
#include "platform/sdk/platform_binder.h"
#include "protocol/charge_msg.h"

class GodRichHost : public ChargeFirstHost {
 public:
  GodRichHost() {
    // The models' placements of the luxury window (Config.GodRichPos).
    RegisterConfigOtherModule(registry());
    EXPECT_TRUE(registry().Require("scripts/config/config_other"));
    RegisterRechargeGiftTables(registry());
    for (auto p : {server_path::kGodLuxuryGiftCfg, server_path::kGodLuxuryGiftCfg2, server_path::kBreakShieldGiftCfg})
      EXPECT_TRUE(registry().Require(ServerModule(p)).is_loaded_mark()) << p;
    ChannelKit::Reset();
    ResetRealMoneyPurchases();
    sdk_ = std::make_unique<SdkManager>();
    god_ = std::make_unique<GodRichCtrl>();
    // The recording windows take the names over from the controller's own windows
    // (UseRealWindows gives them back).
    break_shield_ = std::make_unique<RecordingWindow>(ViewName::BreakShieldGift);
    must_buy_ = std::make_unique<RecordingWindow>(ViewName::MustBuyView);
  }
  ~GodRichHost() override {
    god_.reset();
    sdk_.reset();
    must_buy_.reset();
    break_shield_.reset();
    ResetRealMoneyPurchases();
    ChannelKit::Reset();
    GodLuxuryGiftCfg.reset();
    GodLuxuryGiftCfg2.reset();
    BreakShieldGiftCfg.reset();
  }

  GodRichCtrl& god() { return *god_; }
  // The controller's break-shield and must-buy windows answer their names again.
  void UseRealWindows() {
    break_shield_.reset();
    must_buy_.reset();
    ViewManager::Instance->RegisterView(god_->break_shield_view.get(), ViewName::BreakShieldGift);
    ViewManager::Instance->RegisterView(god_->must_buy_view.get(), ViewName::MustBuyView);
  }
  GodRichData& gifts() { return *god_->data; }
  SdkManager& sdk() { return *sdk_; }
  RecordingWindow& break_shield_window() { return *break_shield_; }
  RecordingWindow& must_buy_window() { return *must_buy_; }

  // The whole table of words.
  void PushTable(std::map<int32_t, int64_t> words, int32_t nType = 0) {
    SCDirectorGiftInfo m;
    m.nType = nType;
    m.gift_info = std::move(words);
    sink().Inject(m);
    RunFrames(2);
  }
  // One type's word changed.
  void PushChange(int32_t type, int64_t word) {
    SCDirectorGiftInfo m;
    m.receiveType = 1;
    m.nType = type;
    m.buy_state = word;
    sink().Inject(m);
    RunFrames(2);
  }
  // The kit's queued answers reach the game.
  void PollKit() {
    PlatformBinder::Poll();
    RunFrames(1);
  }

 private:
  std::unique_ptr<RecordingWindow> break_shield_, must_buy_;
  std::unique_ptr<SdkManager> sdk_;
  std::unique_ptr<GodRichCtrl> god_;
};
