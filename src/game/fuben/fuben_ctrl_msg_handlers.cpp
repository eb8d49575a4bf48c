// FubenCtrl's generic dungeon handlers (registered by fuben_ctrl_msg.cpp) and the HUD's task
// tracker they keep.
#include "game/bag/item_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/fuben_left_view.h"
#include "game/fuben/fuben_view/material_fb_view.h"
#include "game/fuben/fuben_view/tafang_opt_view.h"
#include "game/guild/guild_ctrl.h"
#include "game/login/sdk_manager.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_view.h"
#include "protocol/fuben_msg.h"
#include "runtime/time_service.h"
#include "runtime/view/view_manager.h"

namespace {

// Stores what the server says about the current dungeon in the data model, then refreshes the
// views that read it. The order matters in each handler: the model or the panel's record is
// written first, because the refresh that follows reads it. Entering fills the model and the
// tracker, the count messages update them while the dungeon lasts, and the exit closes the
// dungeon's views and resets the model. The HUD can be absent, so its parts are reached through
// null checks.
MainuiView* Hud() { return MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr; }

}  // namespace

// ---- the HUD's task tracker ----

void FubenCtrl::SetTaskFollow() {
  if (ViewManager::Instance)
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, "task_other_data", ViewValue::Map({{"data", data->GetTaskData()}}));
}

void FubenCtrl::CloseTaskFollow() {
  // The model is reset even when there is no view manager to clear the tracker through.
  data->InitFubenInfo();
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "clear_task_other_data");
}

// Unlike SetTaskFollow this hands over no dungeon data; it only asks the tracker to re-evaluate,
// after entry counts have changed.
void FubenCtrl::TellTaskTracker() {
  if (MainuiView* hud = Hud())
    if (MainuiTask* task = hud->GetTask()) task->OnTaskChange();
}

// ---- handlers ----

void FubenCtrl::OnEnterFubenInit(const SCEnterFubenInit& msg) {
  // A finish timer left from another dungeon must not mark this one finished; the server's
  // updates of the running dungeon (the tower defence's experience) keep it.
  if (msg.fuben_id != data->GetFubenId()) CancelTafangTimer();
  // Stored only after the id comparison above, which needs the dungeon the model held before this
  // message.
  data->SetFubenInfo(msg);
  SetTaskFollow();
  if (data->GetFubenType() == FubenType::Tafang) {
    // The dungeon starts: its scene's teaching and placing lists begin afresh.
    if (!tf_opt_view || !tf_opt_view->IsOpen()) {
      // Done only while the view is closed, so a repeated message during the run keeps the lists
      // already built.
      data->StartTafangScene();
      OpenTfOptView();
    }
    // OpenTfOptView must leave tf_opt_view set, since the pointer may be null before it and is
    // used here unchecked.
    tf_opt_view->Flush();
  }
  fuben_left_view->Flush();
}

void FubenCtrl::OnFubenMonsterNum(const SCFubenMonsterNum& msg) {
  // A late count after the exit is dropped; otherwise it would put task data back into the tracker
  // that CloseTaskFollow has cleared.
  if (!data->IsInFuben()) return;
  data->SetFubenMonsterNum(msg);
  SetTaskFollow();
}

void FubenCtrl::OnKillMonsterNum(const SCKillMonsterNum& msg) {
  if (!data->IsInFuben()) return;
  data->SetKillMonsterNum(msg.kill_num);
  SetTaskFollow();
}

void FubenCtrl::OnFuBenKillMonsterInfo(const SCFuBenKillMonsterInfo& msg) {
  if (!fuben_left_view->IsOpen()) return;
  // The panel keeps the count it is handed and judges the pass from it.
  fuben_left_view->SetKillFubenMonsterNum(msg.kill_count);
  fuben_left_view->Flush(0, "JudgeFuBenIsPass");
}

void FubenCtrl::OnFuBenEnterInfo(const SCFuBenEnterInfo& msg) {
  data->SetFubenEnterInfo(msg.fuben_list);
  TellTaskTracker();
  fuben_left_view->Flush();
}

void FubenCtrl::OnFuBenEnterTimers(const SCFuBenEnterTimers& msg) {
  data->ChanegFubenrestTimesById(msg.fuben_id, msg.rest_times);
  TellTaskTracker();
}

void FubenCtrl::OnFastCompleteFuBenRet(const SCFastCompleteFuBenRet& msg) {
  data->ChanegFubenrestTimesById(msg.fuben_id, msg.rest_times);
  if (material_fb_view->IsOpen()) material_fb_view->UpdateFastCompleteView(msg.isFastCompleteFuBen);
}

void FubenCtrl::OnIntoMaterialFBDataInfo(const SCIntoMaterialFBDataInfo& msg) {
  // Comes before the early returns, so the HUD's layout is restored even when no progress panel
  // opens.
  if (MainuiView* hud = Hud()) {
    hud->ShowMainuiNormalView();
    hud->SetHideChatBtn();
  }
  ViewManager* vm = ViewManager::Instance;
  if (!vm) return;
  if (vm->IsOpen(ViewName::MaterialFbView)) vm->Close(ViewName::MaterialFbView);
  // A panel that is already open keeps its record: this return comes before the writes below.
  if (vm->IsOpen(ViewName::FuBenLeftView) || msg.fuben_id == kNoProgressPanelFubenId) return;
  if (GuildCtrl::Instance && GuildCtrl::Instance->data->IsActivityBossFubenId(msg.fuben_id)) return;
  if (BossCtrl::Instance && BossCtrl::Instance->data->IsZhuanShengBossMainTaskFuBen(msg.fuben_id)) return;
  // The pointer shares the model's own record, so the writes below change what the panel reads.
  // They must precede Open.
  std::shared_ptr<CommonLeftViewData> record = data->GetCommonLeftViewData();
  if (!record) return;
  record->viewType = msg.fuben_type;
  record->remainTime = msg.restTime;
  // The remaining time is relative, so its arrival is kept beside it: 300 seconds left at device
  // second 1000 means an end at 1300.
  record->scTime = TimeService::DeviceWholeSeconds();
  vm->Open(ViewName::FuBenLeftView);
  vm->FlushView(ViewName::FuBenLeftView);
}

void FubenCtrl::OnFuBenExit(const SCFuBenExit&) {
  // A finish timer left pending would fire after the exit and mark the model finished.
  CancelTafangTimer();
  if (fuben_left_view->IsOpen()) fuben_left_view->CloseFubenVisible();
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::FubenYuanshuBattle);
  CloseTfOptView();
  if (SdkManager::Instance) SdkManager::Instance->Log(sdkLog::QuitFuben);
  if (MainuiView* hud = Hud())
    if (MainuiSkillBar* bar = hud->GetSkillbar()) bar->SetHuaShenLv(0);
  // Runs last, so the steps above still find the dungeon's data in the model.
  CloseTaskFollow();
}

void FubenCtrl::OnBagChange(std::optional<int> item_id) {
  // Changes that name no item, or another item, are ignored. The count is then read afresh from
  // the bag, so a missed change cannot make it drift.
  if (!item_id || *item_id != kSummonMageItemId || !ItemData::Instance) return;
  const int count = static_cast<int>(ItemData::Instance->GetItemNumInBagById(kSummonMageItemId));
  if (MainuiView* hud = Hud())
    if (MainUiIconbar* bar = hud->GetIconbar()) bar->SetExpFbSummonMageCount(count);
}
