// The automatic main task and the drop wait: every AutoTimeInterval seconds an idle role of
// level AutoTaskLevel or below performs the tracker's first task; up to TaskGuideLevel a new or
// completed main task continues at once (NextTaskInterval later after a drop, while the
// automatic battle picks the drops up and then hands the click back through AutoDoTask).
#include "config/core/config_global.h"
#include "core/story_player.h"
#include "game/common/view_def.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_view.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_task_item_render.h"
#include "game/scene/main_role.h"
#include "game/task/task_ctrl.h"
#include "runtime/models/scene.h"
#include "runtime/status.h"
#include "runtime/view/view_manager.h"

namespace {

int64_t RoleLevel() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0; }

MainRole* Role() { return Scene::Instance ? dynamic_cast<MainRole*>(Scene::Instance->GetMainRole()) : nullptr; }

// A skill request waits for its answer (at most until its waiting time).
bool PerformingSkill(const MainRole* role) {
  return role && role->m_nPerformSkillId != 0 && Status::NowTime < role->m_nSkillWaitingTime;
}

// Standing: neither walking nor inside an attack's animation.
bool Standing(const MainRole* role) { return role && !role->IsMoveIng() && !role->IsAtk(); }

bool ViewOpen(const char* name) { return ViewManager::Instance && ViewManager::Instance->IsOpen(name); }

const TaskList* TrackerList() { return MainuiTask::Instance ? MainuiTask::Instance->GetTaskList() : nullptr; }

bool DropWaits() { return Scene::Instance && Scene::Instance->SelectMinRemindFallItem() != nullptr; }

int TargetType(const TaskVo& t) { return t.target ? t.target->target_type : 0; }

}  // namespace

void GuideCtrl::AutoTaskNow() { next_task_update_time = Status::NowTime + kAutoTaskNowDelay; }

void GuideCtrl::delayLastTaskTime(double seconds) { next_task_update_time = Status::NowTime + seconds; }

void GuideCtrl::OnClickMainTask() {
  const TaskList* list = TrackerList();
  if (!list || list->empty() || !list->front()) return;
  TaskPtr first = list->front();
  MainuiTaskItemReander::OnClickTask(*first);
}

bool GuideCtrl::IsAutoTask() const {
  TaskData* tasks = TaskData::Instance;
  if (!tasks) return true;
  for (const auto& [task_id, state] : Config.NoAutoTask) {
    const TaskVo* t = tasks->GetTaskInfo(task_id);
    if (t && t->task_state == state) return false;
  }
  return true;
}

double GuideCtrl::GetNextTaskInterval() const {
  if (IsHaveFallDrop && *IsHaveFallDrop > 0 && NOW_TIME - *IsHaveFallDrop < NextTaskInterval) return NextTaskInterval;
  return 0;
}

void GuideCtrl::OnAutoTask(double now_time) {
  if (next_task_update_time > now_time) return;
  if (RoleLevel() > Config.AutoTaskLevel) {
    is_auto_task = false;
    return;
  }
  next_task_update_time = now_time + AutoTimeInterval;
  MainRole* role = Role();
  if (view_ && view_->IsOpen()) return;
  if (!Standing(role) || PerformingSkill(role)) return;
  if (!IsAutoTask()) return;
  if (!Scene::Instance || !Scene::Instance->IsNeedFindPathScene()) return;
  for (const char* dialog :
       {ViewName::NpcDialog, ViewName::SpecialNpcDialog, ViewName::SpecialSpecialDialog, ViewName::TransmitNpcDialog})
    if (ViewOpen(dialog)) return;
  const TaskList* list = TrackerList();
  if (!list || list->empty() || !list->front()) return;
  TaskPtr task = list->front();
  const bool idle = Standing(role) && GuajiCache::guaji_type == GuajiType::None;
  if (DropWaits() && !idle) return;
  if (auto it = Config.SpecialMainTask.find(task->task_id);
      it != Config.SpecialMainTask.end() && !it->second.empty() && ViewOpen(ViewName::CommonNpcDialogView) &&
      TaskCtrl::Instance) {
    const TaskCtrl::ComNpcView dialog = TaskCtrl::Instance->GetComNpcViewId();
    if (dialog.npc_id == it->second.front() && now_time - dialog.open_time >= kComNpcBtnDelay)
      TaskCtrl::Instance->OnClickComNpcViewBtn();
  }
  const bool not_complete = task->task_state == TaskState::NotComplete;
  if (not_complete && Config.NotCompleteNoAuto.contains(Scene::Instance->GetSceneId())) return;
  if (not_complete && TargetType(*task) == TaskTarget::CountEquipTakeOn) return;
  if (TargetType(*task) == TaskTarget::ActorLevel) return;
  if (task->task_type != TaskType::Run && ViewOpen(ViewName::TaskRun) && ViewManager::Instance)
    ViewManager::Instance->Close(ViewName::TaskRun);
  if (task->task_type != TaskType::Book && ViewOpen(ViewName::BookTaskNpcDialog) && ViewManager::Instance)
    ViewManager::Instance->Close(ViewName::BookTaskNpcDialog);
  // What the teleport reads is taken before the click, which may change the tracker's list.
  const int task_id = task->task_id;
  const int npc_scene = task->npc ? task->npc->scene_id : 0;
  MainuiTaskItemReander::OnClickTask(*task);
  // A finished task listed for it reaches its NPC in another scene by teleport.
  auto fly = Config.AutoFlyTask.find(task_id);
  if (!not_complete && npc_scene > 0 && fly != Config.AutoFlyTask.end() && fly->second &&
      npc_scene != Scene::Instance->GetSceneId())
    if (MainRole* main_role = Role()) main_role->MainTaskTelport(task_id, npc_scene);
}

void GuideCtrl::AutoDoTask(const TaskVo& task) {
  if (PerformingSkill(Role())) {
    const TaskVo copy = task;
    std::weak_ptr<char> alive = life_;
    GlobalTimerQuest::AddDelayTimer(
        [this, alive, copy] {
          if (!alive.expired()) AutoDoTask(copy);
        },
        kSkillRetryDelay);
    return;
  }
  if (DropWaits()) {
    if (GuajiCache::guaji_type == GuajiType::None && GuajiCtrl::Instance)
      GuajiCtrl::Instance->SetGuajiType(GuajiType::Auto);
    isNeedToClickTask = true;
    return;
  }
  if (is_auto_task && Scene::Instance && Scene::Instance->IsNeedFindPathScene()) AutoTaskClick(task);
}

void GuideCtrl::AutoTaskClick(const TaskVo& task) {
  if (GuajiCtrl::Instance) GuajiCtrl::Instance->OnGuaJiSpecialFb();
  StopMainRole();
  // The tracker's own record when it lists the task, so its marks land on the model's record.
  TaskVo* record = TaskData::Instance ? TaskData::Instance->GetTaskInfo(task.task_id) : nullptr;
  TaskVo copy = task;
  MainuiTaskItemReander::OnClickTask(record ? *record : copy);
}

void GuideCtrl::OnTaskChangeOfTaskGuide(const std::string& reason, int task_id) {
  if (task_id == 0) return;
  TaskData* tasks = TaskData::Instance;
  const TaskVo* info = tasks ? tasks->GetTaskInfo(task_id) : nullptr;
  const int64_t level = RoleLevel();
  std::weak_ptr<char> alive = life_;
  auto later = [this, alive](int id) {
    GlobalTimerQuest::AddDelayTimer(
        [this, alive, id] {
          if (alive.expired() || !TaskData::Instance) return;
          if (const TaskVo* t = TaskData::Instance->GetTaskInfo(id)) AutoDoTask(*t);
        },
        GetNextTaskInterval());
  };
  if (info && level <= Config.TaskGuideLevel && (reason == "add" || reason == "complete") &&
      info->task_type == TaskType::Main) {
    if (info->target && info->target->target_type == TaskTarget::ActorLevel && info->target->target_value > level) {
      const TaskList* list = TrackerList();
      if (list && !list->empty() && list->front()) AutoDoTask(*list->front());
      return;
    }
    later(task_id);
    return;
  }
  if (info && info->task_type == TaskType::Day) return;
  if (info && info->task_type == TaskType::Book) {
    if (reason == "complete") later(task_id);
    return;
  }
  // The daily kinds (TYPE_XYCM continuing, TYPE_RUN stopping the role when finished) come with
  // the daily task table.
}
