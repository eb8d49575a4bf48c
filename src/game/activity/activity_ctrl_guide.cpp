// ActivityCtrl, the in-activity half: the progress reports, leaving an activity, the escort's
// give-up, continue and walk back to the car.
#include "base/log.h"
#include "game/activity/activity_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_task_item_render.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "protocol/activity_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/task_data.h"
#include "runtime/models/task_types.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/status.h"
#include "runtime/ui/ui_instance_mgr.h"
#include "runtime/view/view_manager.h"

// Called from the constructor. The SC messages are registered with handlers, the CS messages by
// type alone because this class sends them. The escort event is bound even without a network.
void ActivityCtrl::RegisterGuide() {
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&ActivityCtrl::OnSCParticipateActivity);
    RegisterProtocol(&ActivityCtrl::OnSCRefreActivityData);
    RegisterProtocol(&ActivityCtrl::OnSCExitActivity);
    RegisterProtocol(&ActivityCtrl::OnSCMoveToEsCarNear);
    RegisterProtocol(&ActivityCtrl::OnSCQuitEscortResultPost);
    RegisterProtocol<CSExitActivity>();
    RegisterProtocol<CSQuitEscortReq>();
    RegisterProtocol<CSContinueEscortReq>();
  }
  Bind(OtherEventType::SUCCESS_ESCORT, [this] { ClearEscortGuide(); });
}

void ActivityCtrl::ExitActivity(int32_t act_id) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSExitActivity>();
  // The request object is borrowed from the pool by reference, so its field is written anew for
  // each send.
  req.act_id = act_id;
  req.EncodeAndSend();
}

void ActivityCtrl::SentQuitEscortReq() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSQuitEscortReq>().EncodeAndSend();
}

void ActivityCtrl::SentContinueEscortReq() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSContinueEscortReq>().EncodeAndSend();
}

void ActivityCtrl::OnSCParticipateActivity(const SCParticipateActivity& /*msg*/) {}

void ActivityCtrl::OnSCRefreActivityData(const SCRefreActivityData& msg) {
  // The left times count from the moment the report arrived.
  MsgActData report = msg.act_data_t;
  // The message is const, so the stamps go on a copy. Both must be set before SetActData hands the
  // report to the model.
  report.set_act_left_time = Status::NowTime;
  report.set_esc_left_time = Status::NowTime;
  if (data_) data_->SetActData(report);
}

void ActivityCtrl::OnSCExitActivity(const SCExitActivity& msg) {
  if (!data_) return;
  const int32_t id = msg.act_id;
  // Tested before InitGuideData, so an exit for an activity that never sent a report touches
  // neither the model nor the HUD.
  if (!data_->IsOnActivity(id)) {
    DebugLog("[ActivityCtrl] left activity ", id, " that was never reported; nothing to clear");
    return;
  }
  // The model's guide data is reset before the HUD is told to clear its panes. An activity without
  // a GuideShow entry skips the pane flush, while the countdown below is removed by its own test
  // on the id.
  data_->InitGuideData(id);
  if (const ActivityData::GuideShow* show = ActivityData::GuideShowOf(id)) {
    if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "clear_task_other_data");
    if (show->close_reward_bar && UiInstanceMgr::Instance) UiInstanceMgr::Instance->CloseRewardBar();
  }
  if (id == DAILY_ACTIVITY_TYPE::ZHEN_YING && UiInstanceMgr::Instance)
    UiInstanceMgr::Instance->RemoveCountdownView(ActivityData::kZhenyingMiddle);
}

// Runs for a finished escort and for an accepted give-up. Each pane is asked whose guide it holds,
// so one that has meanwhile passed to another activity keeps its content.
void ActivityCtrl::ClearEscortGuide() {
  MainuiCtrl* hud = MainuiCtrl::Instance;
  if (!hud || !ViewManager::Instance) return;
  for (const char* slot : {OTHER_TASK_GUIDE::RIGHT, OTHER_TASK_GUIDE::BOTTOM})
    if (hud->GetTaskGuideName(slot) == kEscortGuide)
      ViewManager::Instance->FlushView(ViewName::MainUi, 0, slot, ViewValue::Map({{"data", ViewValue()}}));
}

void ActivityCtrl::OnSCQuitEscortResultPost(const SCQuitEscortResultPost& msg) {
  // Any result but 1 leaves the role walking and the panes filled. The panes are cleared even when
  // there is no main role to stop.
  if (msg.result != 1) return;
  if (MainRole* role = SceneCtrlEntry::Instance ? SceneCtrlEntry::Instance->GetMainRole() : nullptr) role->StopMove();
  ClearEscortGuide();
}

void ActivityCtrl::OnSCMoveToEsCarNear(const SCMoveToEsCarNear& msg) {
  if (!GlobalTimerQuest::Instance) return;
  // A later call replaces the waiting one: one walk, to the last place, after the last call.
  const int scene_id = msg.scene_id, x = msg.pos_x, y = msg.pos_y;
  // The target is captured by value because the timer runs after the message handler has returned.
  // With calls at 0 s and 0.2 s, the assignment drops the first quest and the walk starts at about
  // 0.5 s, towards the second place.
  escort_move_ = ScopedQuest(GlobalTimerQuest::AddDelayTimer(
      [scene_id, x, y] {
        // MoveCache is shared with other moves, such as those of ActivityData::JoinJump. The
        // arrival action is set just before this walk starts, so that it belongs to this walk and
        // not to a move begun during the delay.
        MoveCache::end_type = MoveEndType::OtherOpt;
        MoveCache::param1_fn = [] { ClickEscortTask(); };
        if (GuajiCtrl::Instance) GuajiCtrl::Instance->MoveToPos(scene_id, x, y, kEscortMoveRange);
      },
      kEscortMoveDelay));
}

// Runs on arrival, so it searches the task list as it is then, not as it was when the server
// called. Entries may be null or lack an NPC, hence the tests before the id is read. It returns
// after the first match: one click is wanted, and the click may change the list.
void ActivityCtrl::ClickEscortTask() {
  if (!TaskData::Instance) return;
  for (const TaskPtr& task : TaskData::Instance->GetTaskList()) {
    if (task && task->task_type == TaskType::Day && task->npc && task->npc->id == kEscortNpcId) {
      MainuiTaskItemReander::OnClickTask(*task);
      return;
    }
  }
  DebugLog("[ActivityCtrl] at the escort car: no day task of NPC ", kEscortNpcId);
}
