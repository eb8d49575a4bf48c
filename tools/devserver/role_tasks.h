#pragma once
// A role's tasks as the devserver keeps them. A new role starts with its first main task (task
// 2: talk to NPC 7 in scene 1) and a side task with a counted monster target. No game rules: a
// talk request completes the talk target it names; a first talk to an NPC that no open talk
// target names opens that NPC's dialog (SCOpenNpcDialog, state 1, no values: the client shows it
// when its dialog table has the NPC); a talk with a text (a dialog button's function) is only
// kept among the received requests. A task change sent through the development controls
// (SCTaskChange) is kept, so the next task-list answer shows it.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/task_msg.h"

struct RoleTasks {
  static constexpr int kMainTask = 2;
  static constexpr int kMainNpc = 7;
  static constexpr int kSideTask = 1001;
  static constexpr int kSideMonster = 9001;
  static constexpr int kSideTarget = 5;

  std::vector<TaskInfo> tasks;

  static RoleTasks Starting();
  std::string TaskListFrame() const;
  // The frames answering a task request; nullopt when `name` is none of them.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields);
  // Keeps a change that went to the role.
  void Apply(const SCTaskChange& change);
};
