#include "game/cross_expedition/cross_expedition_ctrl.h"

#include "base/log.h"
#include "game/fuben/fuben_ctrl.h"

CrossExpeditionCtrl::CrossExpeditionCtrl()
    : Singleton(this, "[CrossExpeditionCtrl]:Attempt to create singleton twice!") {
  RegisterProtocol(&CrossExpeditionCtrl::OnSCCrossTotemInfo);
}

void CrossExpeditionCtrl::OnSCCrossTotemInfo(const SCCrossTotemInfo& msg) {
  switch (msg.msgType) {
    case 1:
      data->crossTotemInfo.actEndStamp = msg.actEndStamp;
      break;
    case 2:
      data->crossTotemInfo.serverRankInfo = msg.serverRankInfo;
      data->crossTotemInfo.personalRankInfo = msg.personalRankInfo;
      data->crossTotemInfo.hasRankInfo = true;
      // The totem popup comes with the expedition's windows; the side panel is refreshed now.
      if (FubenCtrl::Instance) FubenCtrl::Instance->FlushCrossTotemLeftView();
      break;
    default:
      DebugLog("[CrossExpeditionCtrl] SCCrossTotemInfo msgType ", msg.msgType, " not read");
  }
}
