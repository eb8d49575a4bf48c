#pragma once
// SwTaskData: the special task chain. The chain's own feature fills the state below from its
// messages; the task tracker reads it: which task ids belong to the chain, the chain's state
// label and description, and whether a click on an accepted chain task is the chain's to handle.
#include <functional>
#include <string>
#include <unordered_set>

#include "base/singleton.h"
#include "platform/scene/geometry.h"

class SwTaskData : public Singleton<SwTaskData> {
 public:
  struct StateStr {
    std::string text;
    Color3B color;
    int state = 0;
  };
  struct DesStr {
    std::string desc;
    std::string progress;
    bool complete = false;
  };

  SwTaskData() : Singleton(this, "[SwTaskData] Attempt to create a singleton twice!") {}

  bool IsSwTask(int task_id) const { return task_ids.count(task_id) > 0; }
  // The label text, its colour and the chain's current state.
  const StateStr& GetCurSwTaskStateStr() const { return state_str; }
  // The description, the progress text and whether the step is complete.
  const DesStr& GetCurSwTaskDesStr() const { return des_str; }
  // True when the chain took the click of an accepted chain task.
  bool HandleSwTaskClick() { return click_handler ? click_handler() : false; }
  // Whether the auto-battle may gather the monster of that config id now; yes unless the chain
  // has a rule.
  bool GetIsOnSwTaskCollect(int monster_id) const { return collect_check ? collect_check(monster_id) : true; }

  std::unordered_set<int> task_ids;
  StateStr state_str;
  DesStr des_str;
  std::function<bool()> click_handler;
  std::function<bool(int)> collect_check;
};
