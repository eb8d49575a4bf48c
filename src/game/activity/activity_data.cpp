#include "game/activity/activity_data.h"

#include "game/fuhuo/fuhuo_ctrl.h"
#include "game/mainui/mainui_part.h"
#include "protocol/fuhuo_msg.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/ui_instance_mgr.h"

ActivityData::ActivityData() : Singleton(this, "[ActivityData] attempt to create singleton twice!") {}

void ActivityData::ShowZhenyingFuhuoCountdown() {
  if (UiInstanceMgr::Instance) {
    const Size screen = MainuiScreenSize();
    UiInstanceMgr::Instance->CreateOneCountdownView(kZhenyingMiddle, kCountdownSeconds,
                                                    {screen.width / 2, screen.height / 2}, "scene_num");
  }
  if (GlobalTimerQuest::Instance)
    GlobalTimerQuest::AddDelayTimer([] { FuhuoCtrl::SendFuhuoReq(REALIVE_TYPE::REALIVE_TYPE_BACK_HOME); }, kReviveDelay);
}
