/*
 * Connects the task messages with the task model and the NPC dialog. Lists and single changes are
 * converted with ToTaskVo and handed to TaskData; entries that repeat an id, or that change a task
 * the list does not hold, are logged and left out. An NPC dialog message fills the dialog view
 * first and opens it only when a record exists. The senders take their message from the protocol
 * pool, fill its fields and send it, and do nothing when there is no pool.
 */
#include "game/task/task_ctrl.h"

#include <algorithm>
#include <unordered_map>

#include "base/log.h"
#include "config/server/all_round_tower_table.h"
#include "game/common_npc_panel/common_recycle_view.h"
#include "game/common/view_def.h"
#include "game/task/npc_dialog_view.h"
#include "protocol/task_msg.h"
#include "runtime/view/view_manager.h"

void TaskQuickPanel::Open() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::TaskQuickPanel);
}

TaskCtrl::TaskCtrl() : Singleton(this, "[TaskCtrl] Attemp to create a singleton twice !") {
  // Made before the handlers are registered, as OnOpenNpcDialog uses it without a null check.
  npc_dialog_view_ = std::make_unique<NpcDialogView>();
  RegisterProtocol(&TaskCtrl::OnTaskList);
  RegisterProtocol(&TaskCtrl::OnTaskChange);
  RegisterProtocol(&TaskCtrl::OnOpenNpcDialog);
  // The leading :: names the message type; inside the class the plain name means the method
  // CSFlushTaskList.
  RegisterProtocol<::CSFlushTaskList>();
  RegisterProtocol<CSNpcTalkReq>();
  RegisterProtocol<CSPowerTowerReq>();
}

// Defined here because the header only forward-declares NpcDialogView, and its unique_ptr needs
// the full type to delete it.
TaskCtrl::~TaskCtrl() = default;

void TaskCtrl::OnOpenNpcDialog(const SCOpenNpcDialog& msg) {
  // Must come before Record(), which searches with the NPC and state stored here. It also redraws
  // a dialog that is already open, so only a closed one is opened below.
  npc_dialog_view_->SetData(msg.obj_id, msg.npc_id, msg.state, msg.params);
  if (!npc_dialog_view_->Record()) {
    DebugLog("[TaskCtrl] NPC ", msg.npc_id, " has no dialog for state ", msg.state);
    return;
  }
  if (ViewManager::Instance && !ViewManager::Instance->IsOpen(ViewName::NpcDialog))
    ViewManager::Instance->Open(ViewName::NpcDialog);
}

// The model holds one target and one NPC per task: the first of each list is taken, and an empty
// list leaves the field unset.
TaskVo TaskCtrl::ToTaskVo(const TaskInfo& info) {
  TaskVo t;
  t.task_id = info.task_id;
  t.task_type = info.task_type;
  t.task_state = info.task_state;
  t.title = info.title;
  if (!info.target.empty()) {
    const TaskTargetInfo& g = info.target.front();
    t.target = TaskTargetVo{g.target_type, g.id, g.name, g.cur_value, g.target_value, g.scene_id, g.x, g.y};
  }
  if (!info.npc.empty()) {
    const TaskNpcInfo& n = info.npc.front();
    t.npc = TaskNpcVo{n.id, n.name, n.scene_id, n.x, n.y};
  }
  for (const auto& r : info.reward_list) t.reward_list.push_back(TaskRewardVo{r.id, r.reward_type, r.count});
  t.reward_count = static_cast<int>(t.reward_list.size());
  return t;
}

namespace {
// The records of a list, each task id once (its last record: the list states each task's
// present), with a line naming the field when the list repeats ids.
std::vector<TaskVo> OncePerId(const std::vector<TaskInfo>& list, const char* field) {
  // The first pass notes the last position of each id, the second keeps only the records at those
  // positions. Ids 7, 9, 7 give 7 at 2 and 9 at 1, so the result is 9, 7 in message order.
  std::unordered_map<int, size_t> last;
  for (size_t i = 0; i < list.size(); ++i) last[list[i].task_id] = i;
  std::vector<TaskVo> out;
  out.reserve(last.size());
  for (size_t i = 0; i < list.size(); ++i)
    if (last[list[i].task_id] == i) out.push_back(TaskCtrl::ToTaskVo(list[i]));
  if (out.size() != list.size())
    ErrorLog("[TaskCtrl] SCTaskList.", field, ": ", list.size(), " entries for ", out.size(),
             " task ids; the last entry of each id kept");
  return out;
}

bool Holds(const TaskList& list, int task_id) {
  return std::any_of(list.begin(), list.end(), [task_id](const TaskPtr& t) { return t->task_id == task_id; });
}
}  // namespace

void TaskCtrl::OnTaskList(const SCTaskList& msg) {
  // Both lists are converted before either is stored, and the accept list is stored first, so
  // whatever follows from SetTaskList already finds the new one.
  std::vector<TaskVo> tasks = OncePerId(msg.tasks, "tasks"), accept = OncePerId(msg.accept_tasks, "accept_tasks");
  data_->SetAcceptTaskList(std::move(accept));
  data_->SetTaskList(std::move(tasks));
}

void TaskCtrl::OnTaskChange(const SCTaskChange& msg) {
  // 1 adds a task, 2 updates one and 3 finishes one; 2 and 3 need the task to be in the list
  // already.
  switch (msg.change_type) {
    case 1:
      data_->AddTask(ToTaskVo(msg.task));
      break;
    case 2:
      // A change of a task the list never held: the client's list is what the server last sent.
      if (!Holds(data_->GetTaskList(), msg.task.task_id)) {
        ErrorLog("[TaskCtrl] SCTaskChange.task: change of task ", msg.task.task_id, " that the list does not hold, dropped");
        return;
      }
      data_->UpdateTask(ToTaskVo(msg.task));
      break;
    case 3:
      if (!Holds(data_->GetTaskList(), msg.task.task_id)) {
        ErrorLog("[TaskCtrl] SCTaskChange.task: task ", msg.task.task_id, " handed in that the list does not hold, dropped");
        return;
      }
      data_->FinishTask(msg.task.task_id);
      break;
    default:
      ErrorLog("[TaskCtrl] SCTaskChange: unknown change_type ", msg.change_type, " for task ", msg.task.task_id,
               "; skipped");
  }
}

void TaskCtrl::SendNpcTalkReq(int64_t npc_obj_id, const std::string& text) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSNpcTalkReq>();
  req.obj_id = npc_obj_id;
  req.text = text;
  req.EncodeAndSend();
}

void TaskCtrl::SendCSPowerTowerReq(int operation, int monster_id) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSPowerTowerReq>();
  req.operation = operation;
  req.monster_id = monster_id;
  req.EncodeAndSend();
}

// Ids of zero or less are left out: monsters 11, 0, 12 with boss 30 give 11, 12, 30. Without the
// tower table the list is empty.
std::vector<int> TaskCtrl::GetTowerBossList() {
  std::vector<int> out;
  if (!AllRoundTowerConfig) return out;
  const TowerCommonLayer& layer = AllRoundTowerConfig->CommonServerLayerConfig;
  for (const TowerMonsterPlacement& m : layer.monsterConfig)
    if (m.monsterId > 0) out.push_back(m.monsterId);
  if (layer.AllRoundBossConfig.monsterId > 0) out.push_back(layer.AllRoundBossConfig.monsterId);
  return out;
}

void TaskCtrl::CSFlushTaskList(int task_id) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<::CSFlushTaskList>();
  req.task_id = task_id;
  req.EncodeAndSend();
}

void TaskCtrl::DoEveryDayExp() {
  ++every_day_exp_calls;
  DebugLog("[TaskCtrl] DoEveryDayExp");
}

void TaskCtrl::FlushCommonExchange() {
  if (ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::CommonExChange))
    ViewManager::Instance->FlushView(ViewName::CommonExChange);
}
