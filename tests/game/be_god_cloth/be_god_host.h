#pragma once
// The appearance event and the New-Year fireworks on a headless stage: the first recharge's
// host (message sink, shipped layouts and texts, window manager, reminders, recording HUD, the
// first-recharge controller), the shipped appearance table and operation view 34's table, the
// scene model, a stage with a UI layer, both controllers with their windows, and recording
// windows in place of the windows the go-to buttons lead to.
#include <memory>
#include <string>
#include <vector>

#include "../charge_first/charge_first_host.h"
#include "config/server/act_server_table.h"
#include "config/server/feng_shen_fashion_table.h"
#include "core/render_unit.h"
#include "game/be_god_cloth/be_god_cloth_ctrl.h"
#include "game/be_god_cloth/be_god_cloth_view.h"
#include "game/bright_firework/bright_firework_ctrl.h"
#include "game/bright_firework/bright_firework_view.h"
#include "protocol/be_god_cloth_msg.h"
#include "runtime/models/scene.h"

class BeGodHost : public ChargeFirstHost {
 public:
  BeGodHost() {
    RegisterFengShenFashionTable(registry());
    EXPECT_TRUE(registry().Require(ServerModule(server_path::kFengShenFashionCfg)).is_loaded_mark());
    RegisterActServerTables(registry());
    scene_ = std::make_unique<Scene>();
    stage_ = std::make_unique<RenderUnit>();
    stage_->InitAsMainStage();
    HandleRenderUnit = stage_.get();
    for (const char* name : {ViewName::MustBuyView, ViewName::Vip, ViewName::BreakShieldGift,
                             ViewName::CommonNewActivityView32})
      targets_.push_back(std::make_unique<RecordingWindow>(name));
    god_ = std::make_unique<BeGodClothCtrl>();
    fire_ = std::make_unique<BrightFireworkCtrl>();
    hud().flushes.clear();
  }
  ~BeGodHost() override {
    fire_.reset();
    god_.reset();
    targets_.clear();
    HandleRenderUnit = nullptr;
    stage_.reset();
    scene_.reset();
    FengShenFashionCfg.reset();
  }

  BeGodClothCtrl& god() { return *god_; }
  BeGodClothData& model() { return *god_->data; }
  BeGodClothView& window() { return *god_->GetView(); }
  BrightFireworkCtrl& fire() { return *fire_; }
  RecordingWindow& Target(const std::string& name) {
    for (auto& w : targets_)
      if (w->GetViewName() == name) return *w;
    throw std::logic_error(name);
  }

  // The event's state, delivered as from the wire.
  void Info(uint32_t tasks, uint32_t awards, int32_t left = 3600) {
    SCFengShenFashionInfo m;
    m.task_state = tasks;
    m.award_state = awards;
    m.activity_leftTime = left;
    sink().Inject(m);
    RunFrames(2);
  }
  // The bits of these flags (each from 1).
  static uint32_t Flags(std::initializer_list<int> flags) {
    uint32_t w = 0;
    for (int f : flags) w |= 1u << (f - 1);
    return w;
  }
  // The fireworks' bursts on the UI layer, oldest first.
  std::vector<Node*> Bursts() const {
    std::vector<Node*> out;
    for (const auto& child : stage_->GetUiRoot()->getChildren())
      if (child && child->getLocalZOrder() == COMMON_CONSTS::ZORDER_RECHARGE_UNDER) out.push_back(child.get());
    return out;
  }

 protected:
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<RenderUnit> stage_;
  std::vector<std::unique_ptr<RecordingWindow>> targets_;
  std::unique_ptr<BeGodClothCtrl> god_;
  std::unique_ptr<BrightFireworkCtrl> fire_;
};
