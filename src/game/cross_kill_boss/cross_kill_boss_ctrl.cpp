/*
 * Passes the demon-boss records it is handed on to the model and then to the windows and panels
 * that show them. Every update stores first and redraws afterwards, because the redraws take their
 * values from the model. The model and the three windows are created together and live as long as
 * the controller.
 */
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"

#include "base/log.h"
#include "game/cross_kill_boss/cross_kill_boss_come_on_view.h"
#include "game/cross_kill_boss/cross_kill_boss_enter_view.h"
#include "game/cross_kill_boss/cross_kill_boss_result_view.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/tips/tips_ctrl.h"

CrossKillBossCtrl::CrossKillBossCtrl() : Singleton(this, "[CrossKillBossCtrl]:Attempt to create singleton twice!") {
  data = std::make_unique<CrossKillBossData>();
  come_on_view_ = std::make_unique<CrossKillBossComeOnView>();
  enter_view_ = std::make_unique<CrossKillBossEnterView>();
  result_view_ = std::make_unique<CrossKillBossResultView>();
}

CrossKillBossCtrl::~CrossKillBossCtrl() {
  // The windows go before the model, so that none of them outlives the data it draws.
  come_on_view_.reset();
  enter_view_.reset();
  result_view_.reset();
  data.reset();
}

void CrossKillBossCtrl::UpdateLeftViewInfo(const MsgDemonBossLeftInfo& info) {
  // Stored before the panel is flushed and the tips open, so both can work with the new record.
  data->SetLeftViewData(info);
  if (FubenCtrl::Instance) FubenCtrl::Instance->FlushCrossKillBossLeftView();
  if (TipsCtrl::Instance) TipsCtrl::Instance->OpenBossTips2();
}

void CrossKillBossCtrl::UpdateComeOnInfo(int count1, int count2) {
  data->SetComeOnInfo(count1, count2);
  come_on_view_->Flush();
}

void CrossKillBossCtrl::OpenResultView(const MsgDemonBossLeftInfo& info) {
  if (!result_view_->IsOpen()) result_view_->Open();
  // Must come before the Flush, which also serves a window that was already open with an earlier
  // result.
  data->SetResultInfo(info);
  result_view_->Flush();
}
