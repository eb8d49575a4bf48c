// The icon bar host's set-up and lookups, compiled once (see mainui_host.cpp).
#include "iconbar_host.h"

#include "config/core/config_manager.h"
#include "game/bag/item_data.h"
#include "game/be_god_cloth/be_god_cloth_ctrl.h"
#include "game/boss/boss_ctrl.h"
#include "game/charge_everyday/charge_every_day_ctrl.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/explore/explore_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/func_open_preview/func_open_preview_ctrl.h"
#include "game/legend_road/legend_road_ctrl.h"
#include "game/ling_long_explore/ling_long_explore_ctrl.h"
#include "game/ling_long_explore_two/ling_long_explore_two_ctrl.h"
#include "game/multi_guaji/multi_gua_ji_ctrl.h"
#include "game/openservice_activity/openservice_activity_ctrl.h"
#include "game/profession_awaken/profession_awaken_ctrl.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "game/func_open_preview/func_open_preview_data.h"

// Sets up the surroundings a real icon bar needs in a test and finds icons in it afterwards. The
// constructor registers the layout modules, creates the models and controllers, and installs a
// checker that answers from `refused`. Build then hands the rows to the HUD's data and registers
// windows before the HUD is made. Icon walks the rows that Build stored, so Build has to run
// first.
IconbarHost::IconbarHost(bool real_smallparts)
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
  // The set is read at each call, so a test can change `refused` after construction and the next
  // check sees it.
  ViewManager::Instance->RegisterCheckFunOpen([this](const std::string& view, std::optional<int>, bool) {
    ++checks;
    CanShowResult r;
    r.allowed = !refused.count(view);
    return r;
  });
}
IconbarHost::~IconbarHost() {
  FuncOpenPreviewData::SetConfig(nullptr);
  // The checker captured `this`, so it is taken out before the host's members go; the manager may
  // already be gone.
  if (ViewManager::Instance) ViewManager::Instance->RegisterCheckFunOpen(nullptr);
}

void IconbarHost::Build(std::shared_ptr<MainuiIconConfig> cfg, const std::set<std::string>& no_window) {
  rows_ = cfg;
  data().SetIconConfig(cfg);
  for (const FunIconCfg& r : cfg->FunIconCfgList) {
    bool group = false;
    // A view that is also some row's area is a group's parent: with rows {top2, G} and {G, Bag}, G
    // gets no window and Bag does.
    for (const FunIconCfg& o : cfg->FunIconCfgList) group |= o.area == r.view_name;
    if (!group && !no_window.count(r.view_name) && !windows.count(r.view_name)) windows[r.view_name] = AddWindow(r.view_name);
  }
  BuildHud();
  // Drops what building logged, so a test reads only later entries.
  log.Take();
}

MainUiIcon* IconbarHost::Icon(const std::string& view_name) {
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
    // The last character is read as one digit: "btnGroup3" looks up group 3.
    if (r.area.rfind("btnGroup", 0) == 0)
      if (const auto* g = bar().GetBtnGroup(r.area.back() - '0')) scan(g->icons);
  }
  // Null when no list holds the view; a view found twice gives the icon scanned last.
  return found;
}
