#include "role_tasks.h"

#include <algorithm>
#include <cstdint>

#include "runtime/net/protocol_pool.h"

namespace {
// Target kinds as the client numbers them.
constexpr int kTargetMonster = 1;
constexpr int kTargetDialog = 3;
constexpr int kStateComplete = 2;
constexpr int kTypeMain = 1;
constexpr int kTypeSub = 2;
}  // namespace

RoleTasks RoleTasks::Starting() {
  RoleTasks t;
  TaskInfo main;
  main.task_id = kMainTask;
  main.task_type = kTypeMain;
  main.title = "拜见村长";
  main.target.push_back({kTargetDialog, kMainNpc, "村长", 0, 1, 1, 59, 85});
  main.npc.push_back({kMainNpc, "村长", 1, 59, 85});
  main.reward_list.push_back({561, 0, 2});
  t.tasks.push_back(main);
  TaskInfo side;
  side.task_id = kSideTask;
  side.task_type = kTypeSub;
  side.title = "清理野狼";
  side.target.push_back({kTargetMonster, kSideMonster, "野狼", 0, kSideTarget, 1, 30, 40});
  t.tasks.push_back(side);
  return t;
}

std::string RoleTasks::TaskListFrame() const {
  SCTaskList msg;
  msg.tasks = tasks;
  std::string frame;
  ProtocolPool::EncodeFrame(msg, frame);
  return frame;
}

void RoleTasks::Apply(const SCTaskChange& change) {
  auto it = std::find_if(tasks.begin(), tasks.end(), [&](const TaskInfo& t) { return t.task_id == change.task.task_id; });
  if (change.change_type == 3) {
    if (it != tasks.end()) tasks.erase(it);
  } else if (it != tasks.end()) {
    *it = change.task;
  } else if (change.change_type == 1 || change.change_type == 2) {
    tasks.push_back(change.task);
  }
}

std::optional<std::vector<std::string>> RoleTasks::Handle(const std::string& name, const nlohmann::json& fields) {
  if (name == "CSFlushTaskList") return std::vector<std::string>{TaskListFrame()};
  if (name != "CSNpcTalkReq") return std::nullopt;
  // The talk completes the talk target of the NPC talked to: the NPC the scene object stands for
  // ("npc_id", which the server adds), else the object id itself.
  const int64_t obj_id = fields.value("obj_id", int64_t{0});
  const int64_t npc_id = fields.value("npc_id", obj_id);
  auto open_talk = [](const TaskInfo& t) {
    return !t.target.empty() && t.target.front().target_type == kTargetDialog && t.task_state != kStateComplete;
  };
  auto it = std::find_if(tasks.begin(), tasks.end(), [&](const TaskInfo& t) {
    return open_talk(t) && (t.target.front().id == npc_id || (!t.npc.empty() && t.npc.front().id == npc_id));
  });
  if (it == tasks.end()) {
    // Another NPC's first talk opens its dialog; a dialog button's talk is the client's choice,
    // which this server only keeps among the received requests.
    if (!fields.value("text", std::string()).empty() || npc_id <= 0 || npc_id > INT32_MAX) return std::vector<std::string>{};
    SCOpenNpcDialog dialog;
    dialog.obj_id = obj_id;
    dialog.npc_id = static_cast<int32_t>(npc_id);
    std::string frame;
    ProtocolPool::EncodeFrame(dialog, frame);
    return std::vector<std::string>{frame};
  }
  TaskTargetInfo& g = it->target.front();
  g.cur_value = g.target_value;
  it->task_state = kStateComplete;
  SCTaskChange change;
  change.change_type = 2;
  change.task = *it;
  std::string frame;
  ProtocolPool::EncodeFrame(change, frame);
  return std::vector<std::string>{frame};
}
