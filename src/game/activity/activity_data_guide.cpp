// ActivityData, the in-activity guide half: the activities the role takes part in now and the
// camp battle's death countdown.
#include "game/activity/activity_data.h"

#include "platform/scene/director.h"
#include "protocol/fuhuo_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/ui_instance_mgr.h"

void ActivityData::SetActivityGuide(int act_id, bool on) {
  if (on) guide_.insert(act_id);
  else guide_.erase(act_id);
}

void ActivityData::ShowZhenyingFuhuoCountdown() {
  if (UiInstanceMgr::Instance) {
    const Size screen = Director::Instance ? Director::Instance->GetWinSize() : Size(1136, 640);
    UiInstanceMgr::Instance->CreateOneCountdownView(kZhenyingMiddle, kCountdownSeconds,
                                                    {screen.width / 2, screen.height / 2}, "scene_num");
  }
  if (GlobalTimerQuest::Instance)
    GlobalTimerQuest::AddDelayTimer(
        [] {
          // The revive controller's back-home request (the activity sits below it).
          if (!ProtocolPool::Instance) return;
          auto& req = ProtocolPool::Instance->GetProtocol<CSFuhuoReq>();
          req.fuhuo_type = REALIVE_TYPE::REALIVE_TYPE_BACK_HOME;
          req.EncodeAndSend();
        },
        kReviveDelay);
}
