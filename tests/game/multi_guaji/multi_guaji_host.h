#pragma once
// The multi-player idle maps over the real HUD (its small parts hold the countdown, its skill
// bar the experience skill icon) with the shipped layouts, texts and tables; the automatic battle
// is a recorder of the modes it is set to. The server's message time unit is one per second.
#include <memory>
#include <string>
#include <vector>

#include "../mainui/mainui_host.h"
#include "config/tables/guaji_table.h"
#include "game/multi_guaji/multi_gua_ji_ctrl.h"
#include "game/multi_guaji/multi_gua_ji_data.h"
#include "game/multi_guaji/multi_gua_ji_view.h"
#include "protocol/multi_guaji_msg.h"
#include "runtime/models/move_cache.h"

class ConfigManager;
class ModuleRegistry;
class SystemHint;
class BossData;
class DescTipService;

// The text a rich text shows (its elements' texts in order); "" for another node or none.
std::string GuaJiRich(const Node* node);
// The text a label shows; "" for another node or none.
std::string GuaJiLabel(const Node* node);

class IdleBattle : public GuajiOperate {
 public:
  IdleBattle() { Instance = this; }
  ~IdleBattle() override {
    if (Instance == this) Instance = nullptr;
  }
  void SetGuajiType(GuajiType t) override { types.push_back(t); }
  void MoveToPos(int, int, int, int, int) override {}
  bool IsInMonsterDieDelay() const override { return false; }
  SceneObj* SelectCommonAtkTarget(bool) override { return nullptr; }
  std::vector<GuajiType> types;
};

class MultiGuaJiHost : public RealHudHost {
 public:
  static constexpr double kServerNow = 1800000000;
  MultiGuaJiHost();
  ~MultiGuaJiHost() override;
  MultiGuaJiCtrl& ctrl() { return *ctrl_; }
  MultiGuaJiData& model() { return *ctrl_->data; }
  MultiGuaJiView& window() { return *ctrl_->view; }
  GoToLiveness& liveness_dialog() { return *ctrl_->view_liveness; }

  // Seven points with rising levels; their monsters are rows of the shipped monster table.
  static MultiGuajiCfg SevenPoints(std::vector<int> levels = {1, 10, 20, 30, 40, 50, 60});
  // The idle information of a type as the server sends it.
  void Info(int type, int state = 1, int64_t time_or_exp = 0);
  void Ended(int64_t total_exp, int64_t seconds);
  void Point(int state, int map, int monster);
  // Opens the idle map window and runs frames until it is built (or handed over).
  void OpenWindow();
  std::string HudText(const char* name);
  bool HudShown(const char* name);
  bool SkillIconShown();
  std::vector<CSMultiGuaJiReq> Sent() { return sink().Sent<CSMultiGuaJiReq>(); }

  IdleBattle battle;

 private:
  std::unique_ptr<ModuleRegistry> registry_;
  std::unique_ptr<ConfigManager> config_;
  std::unique_ptr<SystemHint> hint_;
  std::unique_ptr<BossData> boss_;
  std::unique_ptr<DescTipService> desc_;
  std::unique_ptr<MultiGuaJiCtrl> ctrl_;
};
