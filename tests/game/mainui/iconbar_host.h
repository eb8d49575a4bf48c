#pragma once
// The real icon bar among the HUD's recording fake parts, over icon rows the test writes, with a
// window registered for every row's view, a function-opening checker the test controls
// (`refused` views are not showable), the models the bar reads, and the layout tables the
// summon dialog needs.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/core/module_registry.h"
#include "config/tables/funopen_table.h"
#include "config/tables/mainui_icon_table.h"
#include "game/common/ui_layout_modules.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "mainui_host.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/system_hint.h"

// The controllers and models the host makes; a test includes the headers of those it reaches.
class BeGodClothCtrl;
class BossCtrl;
class ChargeEveryDayCtrl;
class ChargeFirstCtrl;
class ConfigManager;
class CrossKillBossCtrl;
class CrossKingBattleCtrl;
class ExploreCtrl;
class FubenCtrl;
class FuncOpenPreviewCtrl;
class ItemData;
class LegendRoadCtrl;
class LingLongExploreCtrl;
class LingLongExploreTwoCtrl;
class MultiGuaJiCtrl;
class OpenserviceActivityCtrl;
class ProfessionAwakenCtrl;
class SysMsgCtrl;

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
  explicit IconbarHost(bool real_smallparts = false);
  ~IconbarHost() override;

  // Builds the HUD over the rows; every row's view but a child group's (and those named in
  // no_window) gets a window.
  void Build(std::shared_ptr<MainuiIconConfig> cfg, const std::set<std::string>& no_window = {});
  MainUiIconbar& bar() { return *view().GetIconbar(); }
  // The icon of the row of that view (the last one), searched in every area.
  MainUiIcon* Icon(const std::string& view_name);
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
