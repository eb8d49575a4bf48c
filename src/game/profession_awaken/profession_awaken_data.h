#pragma once
// ProfessionAwakenData: whether the profession awakening is open to the role and how far its
// awakening task has come (0 to 100).
#include <algorithm>

class ProfessionAwakenData {
 public:
  bool IsOpen() const { return is_open; }
  int GetTaskPercent() const { return std::clamp(task_percent, 0, 100); }
  bool is_open = false;
  int task_percent = 0;
};
