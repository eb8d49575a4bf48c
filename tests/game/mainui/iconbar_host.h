#pragma once
// The real icon bar among the HUD's recording fake parts, over icon rows the test writes, with a
// window registered for every row's view, a function-opening checker the test controls
// (`refused` views are not showable), the models the bar reads, and the layout tables the
// summon dialog needs.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/tables/funopen_table.h"
#include "config/tables/mainui_icon_table.h"
#include "game/bag/item_data.h"
#include "game/be_god_cloth/be_god_cloth_ctrl.h"
#include "game/boss/boss_ctrl.h"
#include "game/charge_everyday/charge_every_day_ctrl.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/common/ui_layout_modules.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/explore/explore_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/func_open_preview/func_open_preview_ctrl.h"
#include "game/common/function_icon_flag.h"
#include "game/legend_road/legend_road_ctrl.h"
#include "game/ling_long_explore/ling_long_explore_ctrl.h"
#include "game/ling_long_explore_two/ling_long_explore_two_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/multi_guaji/multi_gua_ji_ctrl.h"
#include "game/openservice_activity/openservice_activity_ctrl.h"
#include "game/profession_awaken/profession_awaken_ctrl.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "mainui_host.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/system_hint.h"

// A row of `area` for `view` with the picture "r_<view>".
inline FunIconCfg IconRow(std::string area, std::string view, std::optional<int> line = std::nullopt) {
  FunIconCfg r;
  r.area = std::move(area);
  r.view_name = std::move(view);
  r.res = "r_" + r.view_name;
  r.line = line;
  return r;
}

inline FunIconCfg WithGroup(FunIconCfg r, std::string group) {
  r.remind_group = std::move(group);
  return r;
}

// The rows, with the two special rows every bar needs, and the area geometry of the shipped
// table: function panel columns of 3 icons 78 apart and rows 82 apart; top rows 72 apart and
// 76 apart, and a shift of 90 while the boss cell shows.
inline std::shared_ptr<MainuiIconConfig> IconRows(std::vector<FunIconCfg> rows) {
  auto cfg = std::make_shared<MainuiIconConfig>();
  cfg->FunIconCfgList = std::move(rows);
  FunIconCfg act = IconRow("top2", "Activity", 1);
  act.special = true;
  act.remind_group = "ActivityGroup";
  FunIconCfg live = IconRow("top2", "Liveness", 1);
  live.special = true;
  cfg->FunIconCfgList.push_back(act);
  cfg->FunIconCfgList.push_back(live);
  cfg->MainViewAreaInfo.top1 = {78, 82, 3, 0, 0};
  cfg->MainViewAreaInfo.top2 = {72, 76, 90};
  return cfg;
}

class IconbarHost : public MainuiHost {
 public:
  explicit IconbarHost(bool real_smallparts = false)
      : MainuiHost(true, true, false, real_smallparts), registry_(Settings::AssetsDir()) {
    RegisterUiLayoutModules(registry_);
    config_ = std::make_unique<ConfigManager>();
    ConnectSink();
    hint_ = std::make_unique<SystemHint>();
    sys_msg_ = std::make_unique<SysMsgCtrl>();
    other_ = std::make_unique<OtherData>();
    items_ = std::make_unique<ItemData>();
    boss_ = std::make_unique<BossCtrl>();
    kill_boss_ = std::make_unique<CrossKillBossCtrl>();
    king_ = std::make_unique<CrossKingBattleCtrl>();
    multi_ = std::make_unique<MultiGuaJiCtrl>();
    fuben_ = std::make_unique<FubenCtrl>();
    legend_ = std::make_unique<LegendRoadCtrl>();
    awaken_ = std::make_unique<ProfessionAwakenCtrl>();
    preview_ = std::make_unique<FuncOpenPreviewCtrl>();
    charge_first_ = std::make_unique<ChargeFirstCtrl>();
    god_cloth_ = std::make_unique<BeGodClothCtrl>();
    every_day_ = std::make_unique<ChargeEveryDayCtrl>();
    explore_ = std::make_unique<ExploreCtrl>();
    ling_long_ = std::make_unique<LingLongExploreCtrl>();
    ling_long_two_ = std::make_unique<LingLongExploreTwoCtrl>();
    open_service_ = std::make_unique<OpenserviceActivityCtrl>();
    ViewManager::Instance->RegisterCheckFunOpen([this](const std::string& view, std::optional<int>, bool) {
      ++checks;
      CanShowResult r;
      r.allowed = !refused.count(view);
      return r;
    });
  }
  ~IconbarHost() override {
    FuncOpenPreviewData::SetConfig(nullptr);
    if (ViewManager::Instance) ViewManager::Instance->RegisterCheckFunOpen(nullptr);
  }

  // Builds the HUD over the rows; every row's view but a child group's (and those named in
  // no_window) gets a window.
  void Build(std::shared_ptr<MainuiIconConfig> cfg, const std::set<std::string>& no_window = {}) {
    rows_ = cfg;
    data().SetIconConfig(cfg);
    for (const FunIconCfg& r : cfg->FunIconCfgList) {
      bool group = false;
      for (const FunIconCfg& o : cfg->FunIconCfgList) group |= o.area == r.view_name;
      if (!group && !no_window.count(r.view_name) && !windows.count(r.view_name)) windows[r.view_name] = AddWindow(r.view_name);
    }
    BuildHud();
    log.Take();
  }
  MainUiIconbar& bar() { return *view().GetIconbar(); }
  // The icon of the row of that view (the last one), searched in every area.
  MainUiIcon* Icon(const std::string& view_name) {
    MainUiIcon* found = nullptr;
    auto scan = [&](const std::vector<MainUiIcon*>& list) {
      for (MainUiIcon* i : list)
        if (i->GetRow()->view_name == view_name) found = i;
    };
    scan(bar().top1_list());
    scan(bar().top2_list());
    scan(bar().top3_list());
    scan(bar().top4_list());
    for (const FunIconCfg& r : rows_->FunIconCfgList) {
      if (const auto* g = bar().GetChildGroup(r.area)) scan(g->icons);
      if (r.area.rfind("btnGroup", 0) == 0)
        if (const auto* g = bar().GetBtnGroup(r.area.back() - '0')) scan(g->icons);
    }
    return found;
  }
  Vec2 At(const std::string& view_name) { return Icon(view_name)->GetPosition(); }
  bool Shown(const std::string& view_name) { return Icon(view_name)->IsVisible(); }
  // A window registered for the view (made once).
  HudTestWindow* Window(const std::string& view_name) {
    auto it = windows.find(view_name);
    if (it != windows.end()) return it->second;
    return windows[view_name] = AddWindow(view_name);
  }
  void Relayout() { bar().UpdateIconPos(); }
  // The server has been open for `days` days (the opening day is day 1).
  void SetOpenDays(int days) {
    const double now = 1'700'000'000;
    TimeService::Instance->SyncServerTime(now);
    other_->SetOpenServerTime(now - (days - 1) * 86400.0);
  }
  // The floating hints of one kind asked for so far, oldest first.
  static std::vector<std::string> Hints(SystemHint::Kind kind) {
    std::vector<std::string> out;
    for (const auto& [k, text] : SystemHint::Instance->GetHistory())
      if (k == kind) out.push_back(text);
    return out;
  }
  void FireGroup(const std::string& group, int num) { GlobalEventSystem::Fire(OtherEventType::REMINDGROUP_CAHANGE, group, num); }

  ModuleRegistry& registry() { return registry_; }

  std::set<std::string> refused;
  std::map<std::string, HudTestWindow*> windows;
  int checks = 0;

 private:
  ModuleRegistry registry_;
  std::unique_ptr<ConfigManager> config_;
  std::shared_ptr<MainuiIconConfig> rows_;
  std::unique_ptr<SystemHint> hint_;
  std::unique_ptr<SysMsgCtrl> sys_msg_;
  std::unique_ptr<OtherData> other_;
  std::unique_ptr<ItemData> items_;
  std::unique_ptr<BossCtrl> boss_;
  std::unique_ptr<CrossKillBossCtrl> kill_boss_;
  std::unique_ptr<CrossKingBattleCtrl> king_;
  std::unique_ptr<MultiGuaJiCtrl> multi_;
  std::unique_ptr<FubenCtrl> fuben_;
  std::unique_ptr<LegendRoadCtrl> legend_;
  std::unique_ptr<ProfessionAwakenCtrl> awaken_;
  std::unique_ptr<FuncOpenPreviewCtrl> preview_;
  std::unique_ptr<ChargeFirstCtrl> charge_first_;
  std::unique_ptr<BeGodClothCtrl> god_cloth_;
  std::unique_ptr<ChargeEveryDayCtrl> every_day_;
  std::unique_ptr<ExploreCtrl> explore_;
  std::unique_ptr<LingLongExploreCtrl> ling_long_;
  std::unique_ptr<LingLongExploreTwoCtrl> ling_long_two_;
  std::unique_ptr<OpenserviceActivityCtrl> open_service_;
};
