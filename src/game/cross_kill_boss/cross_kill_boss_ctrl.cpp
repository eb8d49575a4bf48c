#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"

#include "base/log.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/tips/tips_ctrl.h"

CrossKillBossCtrl::CrossKillBossCtrl() : Singleton(this, "[CrossKillBossCtrl]:Attempt to create singleton twice!") {}

void CrossKillBossCtrl::UpdateLeftViewInfo(const MsgDemonBossLeftInfo& info) {
  data->SetLeftViewData(info);
  if (FubenCtrl::Instance) FubenCtrl::Instance->FlushCrossKillBossLeftView();
  if (TipsCtrl::Instance) TipsCtrl::Instance->OpenBossTips2();
}

void CrossKillBossCtrl::UpdateComeOnInfo(int count1, int count2) { data->SetComeOnInfo(count1, count2); }

void CrossKillBossCtrl::OpenResultView(const MsgDemonBossLeftInfo& info) { data->SetResultInfo(info); }
