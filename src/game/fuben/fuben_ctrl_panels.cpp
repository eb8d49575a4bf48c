// FubenCtrl's side-panel switching: the server's panel record (SCCommonLeftViewInfo) opens,
// refreshes or closes the panel of its view type and applies the rules some view types carry;
// the scene hook opens, refreshes or closes the boss-scene and activity panels by tests on the new
// scene; and the refreshes the boss controllers call on their panels.
#include "config/server/fuben_cfg_tables.h"
#include "config/server/fuben_table.h"
#include "config/server/relive_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/view_def.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/fuben_views.h"
#include "game/lilian/lilian_ctrl.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/tips/tips_ctrl.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "protocol/fuben_msg.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"
#include "runtime/view/view_manager.h"

namespace {

MainuiView* PanelsHud() { return MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr; }

// The view type the table gives a name; 0 (no view type) when it names none.
int VT(std::string_view name) {
  if (!CommonLeftViewConfig) return 0;
  auto it = CommonLeftViewConfig->ViewType.find(std::string(name));
  return it == CommonLeftViewConfig->ViewType.end() ? 0 : it->second;
}

bool Is(int view_type, std::string_view name) { return view_type > 0 && view_type == VT(name); }

template <size_t N>
bool IsAny(int view_type, const std::string_view (&names)[N]) {
  for (std::string_view n : names)
    if (Is(view_type, n)) return true;
  return false;
}

constexpr std::string_view kTabPanelTypes[] = {"GodDemonFubenInfo", "NvWaCreatorInfo", "FuXiCreatorInfo",
                                               "AllRoundCrossScene"};
constexpr std::string_view kCreatorTypes[] = {"NvWaCreatorInfo", "FuXiCreatorInfo"};
constexpr std::string_view kBabyFieldTypes[] = {"BabyHouseField", "BabyHouseField1"};

int CurrentScene() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }

void OpenOrFlush(XuiBaseView* panel) {
  if (panel->IsOpen()) panel->Flush(0);
  else panel->Open();
}

void CloseByName(const char* view_name) {
  if (ViewManager::Instance && ViewManager::Instance->IsOpen(view_name)) ViewManager::Instance->Close(view_name);
}

}  // namespace

XuiBaseView* FubenCtrl::LeftViewOf(int view_type) const {
  if (Is(view_type, "CampWar")) return common_long_left_view.get();
  if (Is(view_type, "MonsterTowerInfo")) return fuben_left_feng_mo_ta.get();
  if (IsAny(view_type, kTabPanelTypes)) return common_left_tab_view.get();
  if (Is(view_type, "VipFreeBoss")) return fuben_left_view.get();
  return common_left_view.get();
}

void FubenCtrl::OnSCCommonLeftViewInfo(const SCCommonLeftViewInfo& msg) {
  if (!msg.info) {
    print("下发信息报错！");
    return;
  }
  const MsgCommonLeftViewInfo& info = *msg.info;
  const CommonLeftViewStatusTable status = CommonLeftViewStatusType ? *CommonLeftViewStatusType : CommonLeftViewStatusTable{};
  const int64_t arrival = TimeService::DeviceWholeSeconds();
  XuiBaseView* panel = LeftViewOf(info.viewType);
  if (Is(info.viewType, "VipFreeBoss") && VipFreeCtrl::Instance) VipFreeCtrl::Instance->CloseView();

  const bool closing = info.openState == status.closeView;
  const bool showing = info.openState == status.openView || info.openState == status.flushView;
  if (!closing && !showing) {
    if (info.openState != status.notOper)
      DebugLog("[FubenCtrl] SCCommonLeftViewInfo openState ", info.openState, " unknown: nothing done");
    return;
  }
  if (closing) {
    panel->Close();
    data->SetCommonLeftViewData(nullptr);
  } else {
    // The record is stored before the panel opens so its first refresh reads it.
    data->SetCommonLeftViewData(CommonLeftViewData::FromMessage(info, arrival));
    panel->Open();
    panel->Flush(0);
    ApplyFactionBarRule(info);
  }
  ApplyViewTypeRules(info, closing);
}

void FubenCtrl::ApplyFactionBarRule(const MsgCommonLeftViewInfo& info) {
  FubenFactionBattleView& bar = *fuben_faction_battle_view;
  const int scene = CurrentScene();
  if (CampWarConfig && CampWarConfig->sceneId != 0 && scene == CampWarConfig->sceneId && !info.otherParam.empty()) {
    if (ParamInt(info.otherParam, 1) <= 0) return;
    if (!bar.IsOpen()) {
      bar.Open();
      bar.SetOpenSceneID(scene);
      bar.SetType(FubenFactionBattleViewType::CampWar);
    } else {
      // An open bar whose countdown ran out ticks again for the new countdown.
      bar.StartTick();
    }
    return;
  }
  int kind = 0;
  if (GuildDemonCfg && GuildDemonCfg->sceneId != 0 && scene == GuildDemonCfg->sceneId && !info.params.empty()) {
    if (HasParam(info.params, 2) && ParamInt(info.params, 2) >= 0) kind = FubenFactionBattleViewType::GuildDemonFuben;
    else return;
  } else if (GuildInvadeCfg && GuildInvadeCfg->sceneId != 0 && scene == GuildInvadeCfg->sceneId) {
    if (HasParam(info.params, 5) && ParamInt(info.params, 5) >= 0) kind = FubenFactionBattleViewType::GuildInvasion;
    else return;
  }
  if (kind == 0) return;
  bar.SetType(kind);
  bar.SetOpenSceneID(scene);
  if (!bar.IsOpen()) bar.Open();
}

void FubenCtrl::ApplyViewTypeRules(const MsgCommonLeftViewInfo& info, bool closing) {
  const int vt = info.viewType;
  MainuiView* hud = PanelsHud();
  if (Is(vt, "ExpFB") && HasParam(info.params, 2)) {
    if (hud)
      if (MainUiIconbar* bar = hud->GetIconbar()) bar->SetStartSummonMageBtnTouch(ParamInt(info.params, 2) <= 0);
  }
  if (Is(vt, "ExperienceFuben") && !closing && !info.params.empty()) {
    // The stored record's first param becomes the stage's next check level; the panels get their
    // flush on the next frame and read the rewritten value. A record without params has none.
    std::shared_ptr<CommonLeftViewData> record = data->GetCommonLeftViewData();
    const int index = LilianCtrl::Instance ? LilianCtrl::Instance->GetData()->GetCurCheckIndex() : 0;
    record->params[0] = LooseValue(index + 1);
  }
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->SetFubenShieldVisible(false);

  if (FubenData::GetIsExepFuBenType(vt)) {
    if (HasParam(info.otherParam, 1) && ParamInt(info.otherParam, 1) == 0) data->SetIsStartTime(true);
    data->SetBuyNumList(ParamInt(info.otherParam, 2));
    fuben_left_exep_view->Flush(0);
  } else if (fuben_left_exep_view->IsOpen()) {
    fuben_left_exep_view->Close();
  }

  const bool creator = IsAny(vt, kCreatorTypes);
  if (hud)
    if (MainuiSkillBar* bar = hud->GetSkillbar()) bar->SetHuiChengCellVisible(creator && !closing);

  if (Is(vt, "HuaShenFuben") && !closing && HasParam(info.params, 1)) {
    data->SetHuaShenFubenIndex(static_cast<int>(ParamInt(info.params, 1)));
    const int state = HasParam(info.params, 2) ? static_cast<int>(ParamInt(info.params, 2)) : 0;
    const bool ended = state == kHuaShenRunOver && data->GetHuaShenFubenState() != kHuaShenRunOver;
    data->SetHuaShenFubenState(state);
    if (ended && ViewManager::Instance) ViewManager::Instance->Open(ViewName::SpecialRewardDialogView);
  }
  if (!closing && Is(vt, "ChildDayFuben")) CloseByName(ViewName::CommonNewActivityView15);
  if (!closing && Is(vt, "ElHunterFuben")) CloseByName(ViewName::ElementHunterView);

  const bool feed_shown = IsAny(vt, kBabyFieldTypes) && !closing;
  SetBabyHomeFeedViewVisible(feed_shown);
  if (hud)
    if (MainuiChat* chat = hud->GetChat()) chat->SetTipsUiVisible(!feed_shown);

  data->SetCurViewType(vt);
}

void FubenCtrl::OnForceCloseCommonLeftViewRet(const SCForceCloseCommonLeftViewRet&) { common_left_view->Close(); }

void FubenCtrl::SetBabyHomeFeedViewVisible(bool is_visible) {
  if (data->GetBabyFeedList().empty()) return;
  BabyHomeFeedView& feed = *baby_home_feed_view;
  if (!feed.IsOpen() && is_visible) feed.Open();
  if (feed.IsOpen()) feed.SetVisible(is_visible);
}

void FubenCtrl::FlushWorldBossLeftView() { common_boss_left_view->Flush(0); }
void FubenCtrl::FlushShenShouBossLeftView() { shen_shou_boss_left_view->Flush(0); }
void FubenCtrl::FlushZhuanShengBossLeftView() { zhuan_sheng_left_view->Flush(0); }
void FubenCtrl::FlushCrossKillBossLeftView() { crossKillBossLeftView->Flush(0); }
void FubenCtrl::FlushCrossTotemLeftView() { crossTotemLeftView->Flush(0); }
void FubenCtrl::FlushZhuanShenTempleLeftView() { zhuan_shen_temple_left_view->Flush(0); }

void FubenCtrl::OpenDungeonWindows() {
  const int fb = Scene::Instance ? Scene::Instance->GetCurFbId() : 0;
  const int dice_fb = RideEquipFbConfig ? RideEquipFbConfig->fubenId : 0;
  if (dice_fb > 0 && fb == dice_fb) {
    if (!mount_equip_fb_view->IsOpen()) OpenMountEquipView();
  } else if (mount_equip_fb_view->IsOpen()) {
    mount_equip_fb_view->Close();
  }
  if (fb > 0 && FuBenCallView::CountLeft() > 0 && !FuBenCallView::FirstCompanionFights() && !fuben_call_view->IsOpen())
    fuben_call_view->Open();
}

void FubenCtrl::OnSceneLoadingQuite() {
  // A reconnection that lands outside every dungeon while the model still counts as in one.
  if (Scene::Instance && Scene::Instance->GetCurFbId() == 0 && data->IsInFuben()) CloseTaskFollow();
  const int scene = CurrentScene();

  // 1. The boss-scene panels.
  struct BossRow {
    bool holds;
    XuiBaseView* panel;
    const char* closed_on_entry;
  };
  const BossData* boss = BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr;
  const bool kill_boss = CrossKillBossCtrl::Instance && CrossKillBossCtrl::Instance->data->IsCrossKillBossFuBen(scene);
  const BossRow rows[] = {
      {boss && boss->IsZhuanShengBossFuBen(scene), zhuan_sheng_left_view.get(), ViewName::Boss},
      {boss && boss->IsZhuanShengTempleFuBen(scene), zhuan_shen_temple_left_view.get(), nullptr},
      {boss && boss->IsWorldBossFuBen(scene), common_boss_left_view.get(), ViewName::Boss},
      {boss && boss->IsShenShouBossFuBen(scene), shen_shou_boss_left_view.get(), ViewName::Boss},
      {boss && boss->IsCrossBossFuBen(scene), cross_boss_left_view.get(), ViewName::Boss},
      {kill_boss, crossKillBossLeftView.get(), ViewName::CrossKillBossEnterView},
      {CrossExpeditionData::IsCrossTotemFuBen(scene), crossTotemLeftView.get(), nullptr},
  };
  // The boss tips follow a departure from a kill-boss scene (its panel was up), not every scene
  // change elsewhere: they are a modal window.
  const bool left_kill_boss = !kill_boss && crossKillBossLeftView->IsOpen();
  for (const BossRow& r : rows) {
    if (r.holds) {
      OpenOrFlush(r.panel);
      if (r.closed_on_entry) CloseByName(r.closed_on_entry);
    } else if (r.panel->IsOpen()) {
      r.panel->Close();
    }
  }
  if (left_kill_boss && TipsCtrl::Instance) TipsCtrl::Instance->OpenBossTips2();

  // 2. The activity world boss: kept (refreshed) through a reload inside its scene, closed with
  // its timers anywhere else.
  if (scene == ACT_WORLD_BOSS_SCENE_ID) {
    if (act_boss_left_view->IsOpen()) act_boss_left_view->OnFlushData();
    else act_boss_left_view->OpenView();
  } else if (act_boss_left_view->IsOpen()) {
    act_boss_left_view->CloseAndSetVisible();
  }

  // 3. The HUD re-decides its idle and boss-scene controls.
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "smallparts_MultiGuaJiIcon2");

  // 4. The progress panel stays (refreshed) in a dungeon's scene and ends the hook there.
  if (fuben_left_view->IsOpen()) {
    for (int id = 1;; ++id) {
      const FuBenRow* row = FuBenRowOf(id);
      if (!row) break;
      if (row->sceneID == scene) {
        fuben_left_view->Flush(0);
        return;
      }
    }
    fuben_left_view->CloseFubenVisible();
  }

  // 5. and 6. The common panels close where their row's scenes do not hold the new scene.
  if (!CommonLeftViewConfig) return;
  const std::shared_ptr<CommonLeftViewData>& record = data->GetCommonLeftViewData();
  const int vt = record->viewType;
  auto row = vt > 0 ? CommonLeftViewConfig->ViewConfig.find(vt) : CommonLeftViewConfig->ViewConfig.end();
  if (row != CommonLeftViewConfig->ViewConfig.end()) {
    bool stays = false;
    for (int id : row->second.sceneIdList)
      if (id == scene || id == kAnyScene) stays = true;
    if (!stays) {
      if (Is(vt, "CampWar")) common_long_left_view->Close();
      else if (Is(vt, "MonsterTowerInfo")) fuben_left_feng_mo_ta->Close();
      else if (Is(vt, "GodDemonFubenInfo") || IsAny(vt, kCreatorTypes)) common_left_tab_view->Close();
      else common_left_view->Close();
    }
  }

  // 7. The faction bar belongs to the scene it was opened for.
  if (fuben_faction_battle_view->IsOpen() && fuben_faction_battle_view->GetOpenSceneID() != scene)
    fuben_faction_battle_view->Close();

  // 8. Windows that never outlive a scene change.
  fuben_left_exep_view->Close();
  fuben_call_view->Close();
  CloseByName(ViewName::JieBaiMemberView);
  special_reward_dialog_view->Close();
}
