#pragma once
// The funds and the heaven gift on a headless stage: the director gifts' host (message sink,
// shipped layouts and texts, window manager, reminders, a recording HUD, the channel kit) with
// the shipped fund and heaven-gift tables, the growth gift's controller (the turn-back fund's
// model), the funds' controller with its window and the heaven gift's controller with its window.
#include <memory>

#include <nlohmann/json.hpp>

#include "../god_rich/god_rich_host.h"
#include "config/server/invest_tables.h"
#include "game/handbook_invest/hand_book_invest_ctrl.h"
#include "game/handbook_invest/hand_book_invest_view.h"
#include "game/heaven_good_gift/heaven_good_gift_ctrl.h"
#include "game/heaven_good_gift/heaven_good_gift_view.h"
#include "game/open_service_grow_up_gift/open_service_grow_up_gift_ctrl.h"
#include "protocol/invest_msg.h"

class InvestHost : public GodRichHost {
 protected:
  InvestHost() {
    RegisterInvestTables(registry());
    for (auto p : {server_path::kImageInvestConfig, server_path::kInvestmentPlanCfg, server_path::kHeavenGoodGiftConfig})
      EXPECT_TRUE(registry().Require(ServerModule(p)).is_loaded_mark()) << p;
    grow_ = std::make_unique<OpenServiceGrowUpGiftCtrl>();
    fund_ = std::make_unique<HandBookInvestCtrl>();
    gift_ = std::make_unique<HeavenGoodGiftCtrl>();
    hud().flushes.clear();
  }
  ~InvestHost() override {
    gift_.reset();
    fund_.reset();
    grow_.reset();
    ImageInvestConfig.reset();
    InvestmentPlanCfg.reset();
    HeavenGoodGiftConfig.reset();
  }

  HandBookInvestCtrl& fund() { return *fund_; }
  HandBookInvestData& gears() { return *fund_->data; }
  QunXiongInvestData& kinds() { return *fund_->qun_xiong_data; }
  OpenServiceGrowUpGiftData& turn_back() { return *grow_->data; }
  HandBookInvestView& fund_window() { return *fund_->GetView(); }
  HeavenGoodGiftCtrl& gift() { return *gift_; }
  HeavenGoodGiftView& gift_window() { return *gift_->GetView(); }

  template <class SC>
  void Push(const SC& msg) {
    sink().Inject(msg);
    RunFrames(2);
  }
  // The card-book gears as the server sends them.
  void PushGears(std::map<int32_t, HandBookGearInfo> gears) {
    SCHandBookInvestInfo m;
    m.nInfo = std::move(gears);
    Push(m);
  }
  void PushKind(int32_t kind, int64_t left = 3600) {
    SCQunXiongInvestInfo m;
    m.investType = kind;
    m.activity_leftTime = left;
    Push(m);
  }
  // The turn-back fund, open or closed, bought or not, with its rewards.
  void PushTurnBack(bool open, int32_t bought = 0, std::vector<InvestmentRewardState> rewards = {},
                    std::vector<InvestmentRuleState> rules = {}) {
    SCGetInvestment m;
    m.isOpen = open ? 1 : 0;
    m.isBuy = bought;
    m.ruleList = std::move(rules);
    m.rewardList = std::move(rewards);
    Push(m);
  }
  bool OpenFund() {
    ViewManager::Instance->Open(ViewName::HandBookInvestView);
    for (int i = 0; i < 30 && !fund_window().GetTabbar(); ++i) RunFrames(1);
    RunFrames(2);
    return fund_window().IsOpen() && fund_window().GetTabbar();
  }
  bool Shown(XuiBaseView& w, const char* name) {
    Node* n = w.GetWidget(name);
    return n && n->isVisible();
  }
  size_t Pays() const { return ChannelKit::Get().CallCount("call_agent_pay"); }
  // The amount and product of the last payment the kit was asked for.
  nlohmann::json LastPay() const {
    return nlohmann::json::parse(ChannelKit::Get().calls().back().arg1.value_or("{}"), nullptr, false);
  }
  bool HintSaid(const std::string& text) {
    for (const auto& [kind, t] : TakeHints())
      if (t == text) return true;
    return false;
  }

 private:
  std::unique_ptr<OpenServiceGrowUpGiftCtrl> grow_;
  std::unique_ptr<HandBookInvestCtrl> fund_;
  std::unique_ptr<HeavenGoodGiftCtrl> gift_;
};
