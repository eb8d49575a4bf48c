#pragma once
// The lantern celebration on a headless stage: the first recharge's host (message sink, shipped
// layouts and texts, window manager, reminders, recording HUD) with a stage, the server's clock
// in a settable zone and mini-time unit, a small celebration config, and the controller with its
// window. Records arrive as from the wire.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "../charge_first/charge_first_host.h"
#include "core/render_unit.h"
#include "game/celebrate_lantern/celebrate_lantern_ctrl.h"
#include "game/celebrate_lantern/celebrate_lantern_view.h"
#include "protocol/lantern_msg.h"
#include "runtime/net/msg_codec.h"

class LanternHost : public ChargeFirstHost {
 public:
  // Mini time counts seconds from this Unix time.
  static constexpr double kMiniEpoch = 1262275200;
  enum Type { kLogin = 1, kCheap = 2, kFlash = 3, kRecharge = 4, kDraw = 5, kBrocade = 6 };

  LanternHost() {
    TimeService::Instance->SetMiniTimeUnit(kMiniEpoch, 1);
    TimeService::Instance->SetServerZoneOffset(8 * 3600);
    stage_ = std::make_unique<RenderUnit>();
    stage_->InitAsMainStage();
    HandleRenderUnit = stage_.get();
    ctrl_ = std::make_unique<CelebrateLanternCtrl>();
    model().SetConfig(std::make_shared<const LanternFestivalCfg>(SmallConfig()));
    hud().flushes.clear();
  }
  ~LanternHost() override {
    ctrl_.reset();
    HandleRenderUnit = nullptr;
    stage_.reset();
  }

  // Types 1 to 6; a draw of 10 a time with pools {3, 8} and {8, 12} (8 twice, first of pool 1
  // is item 108), rules 98/100, 328/350, 648/700; recharge rows 100 and 500; flash-sale pool of
  // three offers with limits 2, 3, 1; two brocade rows.
  static LanternFestivalCfg SmallConfig() {
    LanternFestivalCfg c;
    c.loginAwardType = kLogin;
    c.cheapGiftType = kCheap;
    c.flashsaleShopType = kFlash;
    c.leijiRechargeType = kRecharge;
    c.TurnTableType = kDraw;
    c.yunJinShopType = kBrocade;
    c.RechargeTurntableCfg.onceValue = 10;
    auto slot = [](int index, int id) {
      WheelSlotEntry e;
      e.index = index;
      e.id = id;
      e.count = 1;
      return e;
    };
    c.RechargeTurntableCfg.personal.lib = {{slot(3, 103), slot(8, 108)}, {slot(8, 208), slot(12, 112)}};
    c.RechargeTurntableCfg.JoyfulValueInfo = {{98, 100}, {328, 350}, {648, 700}};
    for (int id : {23, 33, 301, 24}) c.RechargeTurntableCfg.clientShowAward.push_back(AwardEntry{.type = 0, .id = id, .count = 1});
    c.totalRechargeCfg = {{.needYB = 100}, {.needYB = 500}};
    for (int limit : {2, 3, 1}) {
      LanternFlashSaleCfgRow r;
      r.limitCount = limit;
      c.flashSaleCfg.list.push_back(r);
    }
    c.cheapGiftCfg = {LanternGiftBox(2), LanternGiftBox(3)};
    c.yunJinShop = {{.limitCount = 5, .index = 7}, {.limitCount = 999, .index = 9}};
    // The end: 2027-02-15 20:00:00 in the server's zone.
    c.actTime = {2027, 1, 1, 0, 0, 0, 2027, 2, 15, 20, 0, 0};
    return c;
  }

  CelebrateLanternCtrl& ctrl() { return *ctrl_; }
  CelebrateLanternData& model() { return *ctrl_->data; }
  CelebrateLanternView& window() { return *ctrl_->GetView(); }

  template <class Record>
  static RawRecord Raw(const Record& r) {
    RawRecord raw;
    netcodec::EncodeBody(r, raw.bytes);
    return raw;
  }
  void State(int32_t n_state) {
    SCOTCommonNewActivityView35_State m;
    m.nState = n_state;
    sink().Inject(m);
    RunFrames(2);
  }
  void Info(int32_t n_type, std::map<int32_t, RawRecord> records, int frames = 2) {
    SCOTCommonNewActivityView35_Info m;
    m.nType = n_type;
    m.tData = std::move(records);
    sink().Inject(m);
    RunFrames(frames);
  }
  // The requests sent so far as (act_type, param1, param2).
  std::vector<std::array<int32_t, 3>> Requests() {
    std::vector<std::array<int32_t, 3>> out;
    for (const auto& r : sink().Sent<CSReqCommonActivityView35>()) out.push_back({r.act_type, r.param1, r.param2});
    return out;
  }

 protected:
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<CelebrateLanternCtrl> ctrl_;
};
