#pragma once
// SwTaskData: the special task's model. So far only the gate the auto-battle asks before it
// gathers a monster; the special task's state and its rules come with the task tracker, and
// until a model exists no gather is refused.
#include "base/singleton.h"

class SwTaskData : public Singleton<SwTaskData> {
 public:
  SwTaskData() : Singleton(this, "[SwTaskData] Attemp to create a singleton twice !") {}
  virtual ~SwTaskData() = default;
  // Whether the monster of that config id may be gathered now.
  virtual bool GetIsOnSwTaskCollect(int /*monster_id*/) const { return true; }
};
