// The gallery's idle and trial stages: the experience trial window at its opening level with
// thirteen layers passed (page 1, layers 11 to 20), a part-full accrual and a yield boost, so the
// layer cells with their marks and box, both yield columns, the accrued rewards and the next
// layer's pass rewards and boss are pictured; reached by its HUD icon. The layer tips and the
// common failure panel, windows without a view name, are opened by call: the tips on the next
// layer, the panel as a lost trial fight opens it. The myth window's attach-soul and tower tabs
// and its season selection, with the season pass open, the role at the window's circle and day,
// season-1 pieces worn and the tower at floor 12; the stage pass window in the trial mode and,
// as a page, in the myth tower mode.
#include <string>

#include "app/dev_gallery_stages_shared.h"
#include "game/common/view_def.h"
#include "game/bag/equip_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "game/time/time_ctrl.h"
#include "protocol/boss_msg.h"
#include "game/lilian/lilian_ctrl.h"
#include "game/lilian/lilian_pass_view.h"
#include "game/lilian/lilian_tips_view.h"
#include "game/myth/myth_ctrl.h"
#include "game/yue_ling/yue_ling_data.h"
#include "game/multi_guaji/multi_gua_ji_ctrl.h"
#include "game/multi_guaji/multi_gua_ji_view.h"
#include "game/tips/fail_view.h"
#include "game/tips/tips_ctrl.h"
#include "platform/net/http_client.h"
#include "runtime/models/role_data.h"
#include "runtime/view/view_manager.h"

namespace dev_gallery_stages {

namespace {

constexpr int kTrialLevel = 30;  // the trial's function-opening row
constexpr int kPictureLayers = 13;

std::string TrialControl(int layers, int accrual_s, int boost_s) {
  return "lilian?fields=" + HttpClient::UrlEncode("{\"layers\":" + std::to_string(layers) + ",\"accrual_s\":" +
                                                  std::to_string(accrual_s) + ",\"boost_s\":" + std::to_string(boost_s) + "}");
}

// The idle map window at a level between two maps (35: maps at 1, 10, 20 and 30, the last
// two points of the default map above the role) with liveness to idle on.
constexpr int kIdleMapLevel = 35;
constexpr int kIdleLiveness = 100;

std::string LivenessControl(int64_t level, int64_t liveness) {
  return "attr?attrs=" + HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) + "\":" +
                                               std::to_string(level) + ",\"" +
                                               std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_TOTAL_ACTIVITY)) + "\":" +
                                               std::to_string(liveness) + "}");
}

bool RoleIs(int64_t level, int64_t liveness) {
  return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == level &&
         RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_TOTAL_ACTIVITY) == liveness;
}

bool TrialPictured() {
  const LilianData* d = LilianData::Instance;
  const bool level = RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == kTrialLevel;
  return level && d && d->GetCurCheckIndex() == kPictureLayers && !d->GetRewardsList().empty() && d->GetHangUpTriTime() > 0;
}

// The myth window's function-opening row: circle 4, level 1, open-server day 20 (the gallery's
// world starts on day 4: the clock is moved on sixteen days and put back after). The season pass open with three seasons, season 1's first five positions worn
// with grade-1 pieces, the tower at floor 12, attach-soul levels on four of the positions and
// three stones in the bag, so the list's levels, dots and the chosen position's costs show.
constexpr int kMythCircle = 4, kMythLevel = 1, kMythFloor = 12, kMythStones = 3, kMythWorn = 5;
constexpr int kMythFirstPos = 214, kMythFirstPiece = 100041, kMythStone = 3130;
constexpr long long kMythDaysOn = 16, kDaySeconds = 86400;

std::string MythWornControl(bool worn) {
  std::string list;
  for (int slot = 0; slot <= EquipGuanWeiTypeIndex::ItemEquipSlotMax; ++slot) {
    const bool on = worn && slot >= kMythFirstPos && slot < kMythFirstPos + kMythWorn;
    list += (slot ? "," : "") + std::to_string(on ? kMythFirstPiece + slot - kMythFirstPos : 0);
  }
  return SendControl("SCAllItemEquipList", "{\"equip_list\":[" + list + "]}");
}

std::vector<std::string> MythControls() {
  return {"time?offset=" + std::to_string(kMythDaysOn * kDaySeconds), SendControl("SCZhanLingInfo", R"({"saiji_count":1,"cur_session":3,"is_open":1})"),
          CircleLevelControl(kMythCircle, kMythLevel), MythWornControl(true),
          SendControl("SCMythBattleCallBack", "{\"curr_floor\":" + std::to_string(kMythFloor) + ",\"yl_result\":2}"),
          SendControl("SCMythEquipMoHuaInfo", R"({"b_isAll":1,"nPage":0,"nIndex":0,"level_list":[[3,1,2,0,4]]})"),
          "give?item=" + std::to_string(kMythStone) + "&num=" + std::to_string(kMythStones)};
}

std::vector<std::string> MythRestore() {
  return {"time", SendControl("SCZhanLingInfo", R"({"saiji_count":1,"cur_session":1,"is_open":0})"),
          CircleLevelControl(kNewRoleCircle, kNewRoleLevel), MythWornControl(false),
          "take?item=" + std::to_string(kMythStone) + "&num=" + std::to_string(kMythStones)};
}

bool MythReady() {
  return ViewManager::Instance && ViewManager::Instance->CanShowUi(ViewName::MythView).allowed && MythCtrl::Instance &&
         MythCtrl::Instance->data->GetCurrTowerFloor() == kMythFloor && MythData::GetWornItem(kMythFirstPos) == kMythFirstPiece;
}

// The boss tab's refresh data as the server tells it: season 1's first boss (the one chosen at
// the gallery's level) reviving ten minutes from the stage's now, the second refreshed. The moment counts from when the page runs,
// which a control made with the stages cannot carry: the page hands the message to the boss
// controller's handler itself, after the tab's own request was answered.
constexpr int kMythBossWaiting = 281, kMythBossRefreshed = 282, kMythBossWaitSeconds = 600;
void MythBossCountdown() {
  if (!BossCtrl::Instance) return;
  SCCrossBossInfo info;
  info.crossBossType = BossData::CrossBossType::MythBoss;
  MsgCrossBossState refreshed, waiting;
  refreshed.bossId = kMythBossRefreshed;
  refreshed.fightNum = 3;
  waiting.bossId = kMythBossWaiting;
  waiting.refreshTime = TimeCtrl::GetServerMiniTime() + kMythBossWaitSeconds;
  waiting.fightNum = 3;
  info.bossList = {waiting, refreshed};
  BossCtrl::Instance->OnSCCrossBossInfo(info);
}

bool MythRestored() {
  return ViewManager::Instance && !ViewManager::Instance->CanShowUi(ViewName::MythView).allowed &&
         MythData::GetWornItem(kMythFirstPos) == 0;
}

}  // namespace

void AddIdleStages(GalleryStages& stages) {
  // The myth window, reached by its HUD icon; its four tabs by its strip, and the boss tab again
  // with one boss refreshed and one counting down.
  stages[ViewName::MythView] = {.controls = MythControls(),
                                .restore = MythRestore(),
                                .ready = MythReady,
                                .restored = MythRestored,
                                .pages = {{.tab = TabIndex::myth_boss, .name = "countdown", .show = MythBossCountdown}}};
  // The season selection with three open seasons, by the attach-soul tab's button.
  stages[ViewName::MythSelectView] = {
      .controls = MythControls(),
      .restore = MythRestore(),
      .ready = MythReady,
      .restored = MythRestored,
      .way = {{.hud = ViewName::MythView},
              {.node = []() -> Node* {
                 MythView* v = MythCtrl::Instance ? MythCtrl::Instance->view.get() : nullptr;
                 return v && v->IsOpen() ? v->GetWidget("layout_myth_attach_soul.btn_mohua_all_equip") : nullptr;
               }}}};
  // The stage pass window (no view name) as a won trial layer opens it, and as a won myth floor
  // does (a page: the same window redrawn in the tower mode at floor 12).
  stages["LilianPassView"] = {
      .controls = {SendControl("SCMythBattleCallBack", "{\"curr_floor\":" + std::to_string(kMythFloor) + ",\"yl_result\":2}")},
      .ready = [] { return MythCtrl::Instance && MythCtrl::Instance->data->GetCurrTowerFloor() == kMythFloor; },
      .open = GalleryStage::Open::ByCall,
      .call = [] {
        if (!LilianCtrl::Instance || !YueLingData::Instance) return false;
        YueLingData::Instance->SetPassState(PassState::LILIAN);
        LilianCtrl::Instance->lilian_pass_view->Open();
        return true;
      },
      .window = []() -> XuiBaseView* { return LilianCtrl::Instance ? LilianCtrl::Instance->lilian_pass_view.get() : nullptr; },
      .pages = {{.tab = 0, .name = "myth", .show = [] {
                   if (!LilianCtrl::Instance || !YueLingData::Instance) return;
                   YueLingData::Instance->SetPassState(PassState::SHENHUA);
                   LilianCtrl::Instance->lilian_pass_view->Flush(0, "all", ViewValue());
                 }}}};
  stages[ViewName::LiLianView] = {
      .controls = {LevelControl(kTrialLevel), TrialControl(kPictureLayers, 1800, 600)},
      .restore = {LevelControl(kNewRoleLevel), TrialControl(3, 1200, 0)},
      .ready = TrialPictured,
      .restored = [] {
        return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == kNewRoleLevel &&
               LilianData::Instance && LilianData::Instance->GetCurCheckIndex() == 3;
      }};
  stages["LilianTipsView"] = {.open = GalleryStage::Open::ByCall,
                              .call = [] {
                                if (!LilianCtrl::Instance || !LilianData::Instance) return false;
                                LilianCtrl::Instance->OpenTips(LilianData::Instance->GetCurCheckIndex() + 1);
                                return true;
                              },
                              .window = []() -> XuiBaseView* { return LilianCtrl::Instance ? LilianCtrl::Instance->GetTipsView() : nullptr; }};
  stages["FailView"] = {.open = GalleryStage::Open::ByCall,
                        .call = [] {
                          if (!TipsCtrl::Instance) return false;
                          TipsCtrl::Instance->OpenFailView("Lilian");
                          return true;
                        },
                        .window = []() -> XuiBaseView* { return TipsCtrl::Instance ? TipsCtrl::Instance->GetFailView() : nullptr; }};
  stages[ViewName::MultiGuaJiView] = {
      .controls = {LivenessControl(kIdleMapLevel, kIdleLiveness)},
      .restore = {LivenessControl(kNewRoleLevel, 0)},
      .ready = [] { return RoleIs(kIdleMapLevel, kIdleLiveness); },
      .restored = [] { return RoleIs(kNewRoleLevel, 0); }};
  // The summary of a finished period, as the server's end of the period opens it.
  stages[ViewName::GuaJiBackCityView] = {
      .controls = {SendControl("SCMultiGuaJiInfo", R"({"protoType": 3, "totalExp": 1234567, "guajiTime": 3725})")},
      .open = GalleryStage::Open::Itself,
      .window = []() -> XuiBaseView* { return MultiGuaJiCtrl::Instance ? MultiGuaJiCtrl::Instance->GetBackCityView() : nullptr; }};
  // The dialog that takes the idle map window's place while the role has no liveness.
  // The dialog that takes the idle map window's place while the role has no liveness: the HUD's
  // idle icon leads to it.
  stages[ViewName::GoToLiveness] = {
      .controls = {LivenessControl(kNewRoleLevel, 0)},
      .ready = [] { return RoleIs(kNewRoleLevel, 0); },
      .way = {{.node = []() -> Node* {
        return ViewManager::Instance ? ViewManager::Instance->GetUiNode(ViewName::MainUi, ViewName::MultiGuaJiView).first : nullptr;
      }}}};
}

}  // namespace dev_gallery_stages
