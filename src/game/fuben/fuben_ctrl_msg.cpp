// FubenCtrl's message table: the first half here, the activity dungeons' half in
// fuben_ctrl_msg_activity.cpp, in the table's order; the generic handlers and the HUD's task
// tracker they keep are in fuben_ctrl_msg_handlers.cpp.
#include "game/fuben/fuben_ctrl.h"
#include "protocol/fuben_msg.h"
#include "protocol/fuben_rank_msg.h"
#include "protocol/fuben_scenes_msg.h"

// The table's order; the handlers that only log are filled by the dungeon stories.
void FubenCtrl::RegisterAllProtocols() {
  RegisterProtocol(&FubenCtrl::OnEnterFubenInit);
  RegisterProtocol(&FubenCtrl::OnFubenMonsterNum);
  RegisterProtocol(&FubenCtrl::OnFuBenEnterTimers);
  RegisterProtocol(&FubenCtrl::OnFastCompleteFuBenRet);
  RegisterProtocol(&FubenCtrl::OnForceCloseCommonLeftViewRet);
  RegisterProtocol(&FubenCtrl::OnFuBenEnterInfo);
  RegisterProtocol(&FubenCtrl::OnFuBenExit);
  RegisterProtocol(&FubenCtrl::OnIntoMaterialFBDataInfo);
  RegisterProtocol(&FubenCtrl::OnFuBenKillMonsterInfo);
  RegisterProtocol(&FubenCtrl::OnKillMonsterNum);
  RegisterProtocol(&FubenCtrl::OnSCCommonLeftViewInfo);
  RegisterProtocol(&FubenCtrl::OnWorldBossHurtInfo);
  RegisterProtocol(&FubenCtrl::OnFactionBattleList);
  RegisterProtocol(&FubenCtrl::OnXLHJRankList);
  RegisterProtocol(&FubenCtrl::OnShengYuRanking);
  RegisterProtocol(&FubenCtrl::OnSCAutomaticFighting);
  RegisterProtocol(&FubenCtrl::OnWityWarPlotInfo);
  RegisterProtocol(&FubenCtrl::OnSendTreasureLand);
  RegisterProtocol(&FubenCtrl::OnGetFengMoTaInfo);
  RegisterActivityProtocols();
}
