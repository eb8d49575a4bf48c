#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"

#include "base/log.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/tips/tips_ctrl.h"

CrossKillBossCtrl::CrossKillBossCtrl() : Singleton(this, "[CrossKillBossCtrl]:Attempt to create singleton twice!") {
  RegisterProtocol(&CrossKillBossCtrl::OnSCDemonBossHandleResp);
}

void CrossKillBossCtrl::OnSCDemonBossHandleResp(const SCDemonBossHandleResp& msg) {
  if (msg.op_type != DemonBossHandleReqType::LeftView) {
    DebugLog("[CrossKillBossCtrl] SCDemonBossHandleResp op_type ", msg.op_type, " not read");
    return;
  }
  if (msg.infoList) UpdateLeftViewInfo(*msg.infoList);
}

void CrossKillBossCtrl::UpdateLeftViewInfo(const MsgDemonBossLeftInfo& info) {
  data->SetLeftViewData(info);
  if (FubenCtrl::Instance) FubenCtrl::Instance->FlushCrossKillBossLeftView();
  if (TipsCtrl::Instance) TipsCtrl::Instance->OpenBossTips2();
}
