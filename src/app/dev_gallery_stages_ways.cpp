// The player's ways to windows that no icon of the HUD's guide lookup names: the head bar's
// free-VIP card, the icon bar's legend-road entry, daily-activity icon and preview panel, the task
// tracker's strengthening task, the panels the world puts up (the bounty panel, the activity
// reminder), and the buttons of the windows these open. Each adds its taps (and what the way
// needs of the world) to the window's stage.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "app/dev_gallery_stages_shared.h"
#include "config/server/boss_scene_tables.h"
#include "game/cross_expedition/cross_activity_pop_up_view.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_expedition/cross_expedition_view.h"
#include "game/lilian/lilian_data.h"
#include "game/achieve/liveness/liveness_view.h"
#include "game/boss_offer/boss_offer_data.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_view.h"
#include "game/vip_free/vip_free_view.h"
#include "game/common/xui_base_view.h"
#include "platform/net/http_client.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/models/task_types.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/time_service.h"
#include "runtime/view/view_manager.h"

namespace dev_gallery_stages {

namespace {

MainuiView* Hud() { return MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr; }

Node* IconNode(const MainUiIcon* icon) {
  MainuiMultiLayout* v = icon ? icon->GetView() : nullptr;
  return v ? v->TextureLayout() : nullptr;
}

// A button of an open, loaded window, once it shows.
Node* WindowButton(const char* view, const char* button) {
  auto* w = ViewManager::Instance ? dynamic_cast<XuiBaseView*>(ViewManager::Instance->GetView(view)) : nullptr;
  if (!w || !w->IsOpen() || !w->IsLoaded()) return nullptr;
  Node* node = w->GetWidget(button);
  return node && node->isVisible() ? node : nullptr;
}

// The bounty of a role whose first group has every boss killed and its reward not yet taken
// (`all_first_killed`), or the new role's (the first group's first boss killed), from the bounty
// table the devserver reads too.
std::string BountyControl(bool all_first_killed) {
  std::string list;
  if (BossRewardConfig) {
    bool first_group = true;
    for (const BossRewardPageCfg& page : BossRewardConfig->bossList) {
      std::string bosses;
      bool first_boss = true;
      for (const BossRewardBossCfg& b : page.bossInfo) {
        const bool killed = first_group && (all_first_killed || first_boss);
        bosses += std::string(bosses.empty() ? "" : ",") + R"({"boss_id":)" + std::to_string(b.bossId) +
                  R"(,"killed":)" + (killed ? "1" : "0") + "}";
        first_boss = false;
      }
      list += std::string(list.empty() ? "" : ",") + R"({"boss_states":[)" + bosses + R"(],"award_flag":0})";
      first_group = false;
    }
  }
  return SendControl("SCGetBossRewardResponse", R"({"boss_reward_list":[)" + list + R"(],"finish_count":0})");
}

bool FirstGroupAllKilled(bool all) {
  const BossOfferData* d = BossOfferData::Instance;
  if (!d || d->GetBossRewardList().empty()) return false;
  int killed = 0;
  const auto& states = d->GetBossRewardList().front().boss_states;
  for (const MsgBossRewardState& s : states) killed += s.killed != 0 ? 1 : 0;
  return all ? killed == static_cast<int>(states.size()) : killed == 1;
}

// The bounty with the first group's bosses all killed: its panel shows the link to the offer
// window in place of the boss rows.
void StageBountyDone(GalleryStage& stage) {
  stage.controls.push_back(BountyControl(true));
  stage.restore.push_back(BountyControl(false));
  stage.ready = [ready = stage.ready] { return (!ready || ready()) && FirstGroupAllKilled(true); };
  // The restored bounty opens the panel again: a player closes it.
  stage.restored = [restored = stage.restored] {
    if ((restored && !restored()) || !FirstGroupAllKilled(false)) return false;
    if (ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::BossBountyView)) ViewManager::Instance->Close(ViewName::BossBountyView);
    return true;
  };
}

bool LevelIs(int64_t level) { return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == level; }

// A strengthening task the tracker shows; its tap leads to the workshop's strengthen tab.
constexpr int kStrengthenTask = 3901;
std::string StrengthenTaskControl(int change_type) {
  return SendControl("SCTaskChange",
                     R"({"change_type":)" + std::to_string(change_type) + R"(,"task":{"task_id":)" + std::to_string(kStrengthenTask) +
                         R"(,"task_type":2,"task_state":0,"title":"强化装备","target":[{"target_type":)" +
                         std::to_string(static_cast<int>(TaskTarget::CountEquipStrengthen)) +
                         R"(,"id":0,"name":"强化","cur_value":0,"target_value":1}]}})");
}
MainuiTask* Tracker() { return Hud() ? Hud()->GetTask() : nullptr; }

// The icon bar's daily-activity icon, or its liveness icon while the activity icon is not shown.
Node* DailyIcon() {
  MainuiView* hud = Hud();
  MainUiIconbar* bar = hud ? hud->GetIconbar() : nullptr;
  if (!bar) return nullptr;
  for (MainUiIcon* icon : {bar->GetDailyActivityIcon(), bar->GetLivenessIcon()})
    if (icon && icon->IsVisible()) return IconNode(icon);
  return nullptr;
}
// In the open daily window: the experience tab's toggle (`shown` null), or, with the tab shown
// and loaded, the window itself through `shown`.
Node* LivenessNode(LivenessView** shown) {
  auto* v = ViewManager::Instance ? dynamic_cast<LivenessView*>(ViewManager::Instance->GetView(ViewName::Liveness)) : nullptr;
  if (!v || !v->IsOpen()) return nullptr;
  if (!shown) return v->GetTabToggle(TabIndex::experiment_view);
  if (v->GetShowIndex() != TabIndex::experiment_view || !v->IsLoadedIndex(TabIndex::experiment_view)) return nullptr;
  *shown = v;
  return v->GetTabToggle(TabIndex::experiment_view);
}
// The grid's first cell of a level.
Node* FirstLevelCell(BaseGrid& grid) {
  for (int i = 0; i < grid.GetCellCount(); ++i) {
    BaseRender* cell = grid.GetCell(i);
    const int64_t* level = cell ? cell->GetData().AsObject<int64_t>() : nullptr;
    if (level && *level > 0) return cell->GetView();
  }
  return nullptr;
}

// The experience trial from its function's level with two layers passed: the third asks for an
// equipment grade a new role's pieces do not reach.
constexpr int kTrialLevel = 30;
constexpr int kGradeLayersPassed = 2, kNewRoleLayersPassed = 3;
std::string TrialLayersControl(int layers) {
  return "lilian?fields=" + HttpClient::UrlEncode("{\"layers\":" + std::to_string(layers) + ",\"accrual_s\":1200,\"boost_s\":0}");
}
bool TrialAt(int64_t level, int layers) {
  return LevelIs(level) && LilianData::Instance && LilianData::Instance->GetCurCheckIndex() == layers;
}

// The free-VIP card shows from the VIP function's level.
constexpr int kVipFreeLevel = 45;

// The clock control that sets the server's time of day to hour:minute (its offset is from the
// machine's clock), and the one that sets it back to the clock the devserver started with.
std::string ClockAt(int hour, int minute) {
  int64_t offset = 0;
  if (TimeService::Instance) {
    const double now = static_cast<double>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
    offset = static_cast<int64_t>(TimeService::Instance->ServerDayStart(now) + hour * 3600 + minute * 60 - now);
  }
  return "time?offset=" + std::to_string(offset);
}
constexpr const char* kClockBack = "time";

// The escort starts at 11:30: two minutes before, the activity-opening reminder comes up (from
// the guild level, which the reminder's gate asks for).
constexpr int kRemindLevel = 40;

// In the open expedition window: a tab's toggle, or a button of that tab once it shows.
Node* ExpeditionNode(int tab, const char* button) {
  CrossExpeditionView* v = CrossExpeditionCtrl::Instance ? CrossExpeditionCtrl::Instance->GetView() : nullptr;
  if (!v || !v->IsOpen()) return nullptr;
  if (!button) return v->GetTabToggle(tab);
  if (v->GetShowIndex() != tab || !v->IsLoadedIndex(tab)) return nullptr;
  Node* node = v->GetWidget(button);
  return node && node->isVisible() ? node : nullptr;
}
std::vector<GalleryStage::Tap> ExpeditionWay(int tab, const char* button) {
  return {{.hud = ViewName::CrossExpeditionView},
          {.node = [tab] { return ExpeditionNode(tab, nullptr); }},
          {.node = [tab, button] { return ExpeditionNode(tab, button); }}};
}

}  // namespace

void AddWayStages(GalleryStages& stages) {
  // The bounty panel opens itself when the server's bounty changes while a group is open (the
  // starting bounty sent again). The offer window comes from the panel's link, which shows once
  // the first group's bosses are all killed; the gift window from the offer window's purchase
  // button. (The skill bar's bounty icon lies under the icon bar's escort icon, which takes its
  // taps.)
  GalleryStage& bounty = stages[ViewName::BossBountyView];
  bounty.controls.push_back(BountyControl(false));
  bounty.open = GalleryStage::Open::Itself;
  const auto link = [] { return WindowButton(ViewName::BossBountyView, "layout_get_reward"); };
  GalleryStage& offer = stages[ViewName::BossOffer];
  StageBountyDone(offer);
  offer.way_from = ViewName::BossBountyView;
  offer.way = {{.node = link}};
  GalleryStage& gift = stages[ViewName::PrimordialGiftView];
  StageBountyDone(gift);
  gift.way_from = ViewName::BossBountyView;
  gift.way = {{.node = link}, {.node = [] { return WindowButton(ViewName::BossOffer, "btn_buy"); }}};

  // The VIP boss window from the head bar's free-VIP card, which shows from the VIP level.
  GalleryStage& vip = stages[ViewName::VipFree];
  vip.controls.push_back(CircleLevelControl(kNewRoleCircle, kVipFreeLevel));
  vip.restore.push_back(CircleLevelControl(kNewRoleCircle, kNewRoleLevel));
  vip.ready = [] { return LevelIs(kVipFreeLevel); };
  vip.restored = [] { return LevelIs(kNewRoleLevel); };
  vip.way = {{.node = [] {
    MainuiView* hud = Hud();
    Node* card = hud && hud->GetHeadbar() ? hud->GetHeadbar()->VipCard() : nullptr;
    return card && card->isVisible() ? card : nullptr;
  }}};

  // The legend road from the icon bar's entry, which the road's icon-open bit shows.
  stages[ViewName::LegendRoad].way = {{.node = [] {
    MainuiView* hud = Hud();
    Node* entry = hud && hud->GetIconbar() ? hud->GetIconbar()->GetLegendRoadEntry() : nullptr;
    return entry && entry->isVisible() ? entry : nullptr;
  }}};

  // The daily window from the icon bar's daily-activity icon (or its liveness icon while the
  // activity icon is not shown); its other tabs from the strip; the experience challenge's level
  // popup from a level of that tab's grid.
  stages[ViewName::Liveness].way = {{.node = DailyIcon}};
  stages[ViewName::ExperimentTipsView] = {.way = {{.node = DailyIcon},
                                                  {.node = [] { return LivenessNode(nullptr); }},
                                                  {.node = [] {
                                                     LivenessView* v = nullptr;
                                                     return LivenessNode(&v) && v->GetExpGrid() ? FirstLevelCell(*v->GetExpGrid()) : nullptr;
                                                   }}}};

  // The workshop from the task tracker's strengthening task, handed in after the pictures.
  GalleryStage& workshop = stages[ViewName::Equipment];
  workshop.controls.push_back(StrengthenTaskControl(1));
  workshop.restore.push_back(StrengthenTaskControl(3));
  workshop.ready = [ready = workshop.ready] {
    return (!ready || ready()) && Tracker() && Tracker()->GetItemByTaskId(kStrengthenTask).first != nullptr;
  };
  workshop.restored = [restored = workshop.restored] {
    return (!restored || restored()) && (!Tracker() || !Tracker()->GetItemByTaskId(kStrengthenTask).first);
  };
  workshop.way = {{.node = [] { return Tracker() ? Tracker()->GetItemByTaskId(kStrengthenTask).first : nullptr; }}};

  // The activity-opening reminder comes up by itself two minutes before the escort's run; a tap
  // on it opens the daily activity window, whose other tabs come from its strip.
  const GalleryStage remind{.controls = {CircleLevelControl(kNewRoleCircle, kRemindLevel), ClockAt(11, 28)},
                            .restore = {kClockBack, CircleLevelControl(kNewRoleCircle, kNewRoleLevel)},
                            .ready = [] { return LevelIs(kRemindLevel); },
                            .restored = [] { return LevelIs(kNewRoleLevel); }};
  GalleryStage& reminder = stages[ViewName::ActOpenRemind] = remind;
  reminder.open = GalleryStage::Open::Itself;
  GalleryStage& activity = stages[ViewName::Activity] = remind;
  activity.way_from = ViewName::ActOpenRemind;
  activity.way = {{.node = [] { return WindowButton(ViewName::ActOpenRemind, "layout_act_remind"); }}};

  // The feature preview list from the icon bar's preview panel.
  stages[ViewName::FuncOpenPreList].way = {{.node = [] {
    MainuiView* hud = Hud();
    Node* panel = hud && hud->GetIconbar() ? hud->GetIconbar()->GetFreePanel() : nullptr;
    return panel && panel->isVisible() ? panel : nullptr;
  }}};

  // The demon-boss entry window from the expedition window's activity tab, whose go button
  // acts on the demon boss (the sub-tab it opens on); the demon boss's weekly awards from that
  // tab's award icon, the siege's awards from the storm-city tab's reward icon.
  stages[ViewName::CrossKillBossEnterView].way = ExpeditionWay(TabIndex::crossexpedition_activity, "btn_ca_go");
  stages[ViewName::CrossActivityPopUpView].way = ExpeditionWay(TabIndex::crossexpedition_activity, "btn_ca_week_award");
  stages[ViewName::CrossActivityPopUpView2].way = ExpeditionWay(TabIndex::crossexpedition_stormcity, "btn_sc_reward");
  // The pop-up level gift comes up as the role reaches level 21, whose row waits to be claimed;
  // it claims by itself after its picture, and the level goes back.
  stages[ViewName::LevelGift] = {.controls = {LevelControl(21)},
                                 .restore = {LevelControl(kNewRoleLevel)},
                                 .open = GalleryStage::Open::Itself};
  // The weekly popup is pictured once the personal ranking's answer has drawn its rows, then on
  // its personal award table, then opened on the rank awards at the second layer; the siege's
  // popup on its first city, then on the point awards.
  auto rank_popup = [] { return CrossExpeditionCtrl::Instance ? CrossExpeditionCtrl::Instance->GetPopUpView() : nullptr; };
  auto siege_popup = [] { return CrossExpeditionCtrl::Instance ? CrossExpeditionCtrl::Instance->GetPopUpViewEx() : nullptr; };
  GalleryStage& rank = stages[ViewName::CrossActivityPopUpView];
  rank.settled = [rank_popup] {
    CrossActivityPopUpView* v = rank_popup();
    return !v || !v->IsOpen() || (v->GetRankList() && v->GetRankList()->GetCount() > 0);
  };
  rank.pages = {{.tab = 0, .name = "awards", .show = [rank_popup] {
                   if (CrossActivityPopUpView* v = rank_popup()) v->SelectTab(3);
                 }},
                {.tab = 0, .name = "layers", .show = [rank_popup] {
                   if (CrossExpeditionCtrl::Instance) CrossExpeditionCtrl::Instance->OpenPopUpView(CrossActivityAwardType::Rank);
                   if (CrossActivityPopUpView* v = rank_popup()) v->SelectLayer(2);
                 }}};
  GalleryStage& siege = stages[ViewName::CrossActivityPopUpView2];
  siege.settled = [siege_popup] {
    CrossActivityPopUpViewEx* v = siege_popup();
    return !v || !v->IsOpen() || (v->GetRewardList() && v->GetRewardList()->GetCount() > 0);
  };
  siege.pages = {{.tab = 0, .name = "points", .show = [siege_popup] {
    if (CrossActivityPopUpViewEx* v = siege_popup()) v->SelectTab(CrossExpeditionData::GetStormcityRewardTabNum());
  }}};

  // The equipment guide from the trial window's fight button, when the next layer asks for an
  // equipment grade the role lacks.
  stages[ViewName::EquipGuide] = {
      .controls = {LevelControl(kTrialLevel), TrialLayersControl(kGradeLayersPassed)},
      .restore = {LevelControl(kNewRoleLevel), TrialLayersControl(kNewRoleLayersPassed)},
      .ready = [] { return TrialAt(kTrialLevel, kGradeLayersPassed); },
      .restored = [] { return TrialAt(kNewRoleLevel, kNewRoleLayersPassed); },
      .way = {{.hud = ViewName::LiLianView}, {.node = [] { return WindowButton(ViewName::LiLianView, "btn_lilian_fight"); }}}};

  // The merge celebration from its HUD icon. A merge the server's clock reports while the role
  // plays shows the icon at the HUD's next layout (a player meets it at the login after the
  // merge): once the merged day is in, the stage lays the HUD out.
  GalleryStage& merge = stages[ViewName::MergeServerView];
  merge.ready = [ready = merge.ready] {
    if (ready && !ready()) return false;
    if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
    return true;
  };
}

}  // namespace dev_gallery_stages
