#pragma once
// Tasks and the party: the task list and one task's change, the task-list request, the NPC talk
// request with the NPC dialog it opens, and the party the main role is in.
#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // task tracker, tasks and party (from 2201 up, requests first)
  CSFlushTaskList = 2201,
  CSNpcTalkReq = 2202,
  CSCreateTeamReq = 2203,
  CSPowerTowerReq = 2204,
  SCTaskList = 2251,
  SCTaskChange = 2252,
  SCTeamInfo = 2253,
  SCOpenNpcDialog = 2254,
};
}  // namespace msg_type

struct TaskTargetInfo {
  int32_t target_type = 0;
  int32_t id = 0;
  std::string name;
  int64_t cur_value = 0;
  int64_t target_value = 0;
  int32_t scene_id = 0;
  int32_t x = 0;
  int32_t y = 0;
  FIELDS(target_type, id, name, cur_value, target_value, scene_id, x, y)
};

struct TaskNpcInfo {
  int32_t id = 0;
  std::string name;
  int32_t scene_id = 0;
  int32_t x = 0;
  int32_t y = 0;
  FIELDS(id, name, scene_id, x, y)
};

struct TaskRewardInfo {
  int32_t id = 0;
  int32_t reward_type = 0;
  int64_t count = 0;
  FIELDS(id, reward_type, count)
};

// One task: target and npc hold none or one record (the task has no target, no NPC).
struct TaskInfo {
  int32_t task_id = 0;
  int32_t task_type = 0;
  int32_t task_state = 0;
  std::string title;
  std::vector<TaskTargetInfo> target;
  std::vector<TaskNpcInfo> npc;
  std::vector<TaskRewardInfo> reward_list;
  FIELDS(task_id, task_type, task_state, title, target, npc, reward_list)
};

// tasks: the current tasks; accept_tasks: those that can be accepted. Replaces both lists.
struct SCTaskList {
  MSG_CLASS(SCTaskList)
  std::vector<TaskInfo> tasks;
  std::vector<TaskInfo> accept_tasks;
  FIELDS(tasks, accept_tasks)
};

// change_type: 1 a task was added, 2 its progress or state changed, 3 it was handed in (only
// task.task_id is read); task: the task after the change.
struct SCTaskChange {
  MSG_CLASS(SCTaskChange)
  int32_t change_type = 0;
  TaskInfo task;
  FIELDS(change_type, task)
};

// task_id: the task whose click found nothing to do (0: none); the server answers with the list.
struct CSFlushTaskList {
  MSG_CLASS(CSFlushTaskList)
  int32_t task_id = 0;
  FIELDS(task_id)
};

// obj_id: the NPC's scene object; text: the dialogue option chosen ("" for the first talk).
struct CSNpcTalkReq {
  MSG_CLASS(CSNpcTalkReq)
  int64_t obj_id = 0;
  std::string text;
  FIELDS(obj_id, text)
};

struct TeamMemberInfo {
  int64_t role_id = 0;
  std::string name;
  int32_t level = 0;
  int32_t prof = 0;
  int32_t sex = 0;
  FIELDS(role_id, name, level, prof, sex)
};

// team_id 0: no party (members empty); leader_id: the captain's role id.
struct SCTeamInfo {
  MSG_CLASS(SCTeamInfo)
  int64_t team_id = 0;
  int64_t leader_id = 0;
  std::vector<TeamMemberInfo> members;
  FIELDS(team_id, leader_id, members)
};

// A request of the power tower: an operation (5: hunt the boss) and the monster it is about.
struct CSPowerTowerReq {
  MSG_CLASS(CSPowerTowerReq)
  int32_t operation = 0;
  int32_t monster_id = 0;
  FIELDS(operation, monster_id)
};

// The server opens an NPC's dialog after a talk: obj_id the NPC's scene object, npc_id the NPC,
// state the dialog's state (NpcDialogState of the NPC dialog table, normal 1), params the values
// the dialog's texts name by position ("[#1]" the first).
struct SCOpenNpcDialog {
  MSG_CLASS(SCOpenNpcDialog)
  int64_t obj_id = 0;
  int32_t npc_id = 0;
  int32_t state = 1;
  std::vector<std::string> params;
  FIELDS(obj_id, npc_id, state, params)
};

// Asks to found a party with the main role as its captain.
struct CSCreateTeamReq {
  MSG_CLASS(CSCreateTeamReq)
  NO_FIELDS()
};

// The messages of this header, each named once: task_msg.cpp registers them and task_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define TASK_MESSAGES(X) \
  X(SCTaskList) X(SCTaskChange) X(CSFlushTaskList) X(CSNpcTalkReq) X(SCTeamInfo) X(CSCreateTeamReq) \
  X(CSPowerTowerReq) X(SCOpenNpcDialog)
TASK_MESSAGES(MSG_CODEC_EXTERN)
