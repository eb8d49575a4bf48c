#pragma once
// ProfessionAwakenData: whether the profession awakening is open to the role and how far its
// awakening task has come (0 to 100).
#include <algorithm>
#include <set>

class ProfessionAwakenData {
 public:
  bool IsOpen() const { return is_open; }
  int GetTaskPercent() const { return std::clamp(task_percent, 0, 100); }
  // Whether an awakening task tab is complete, and whether a tab is unlocked; tab 0 (none)
  // always. The awakening feature stores the tabs; tests set them.
  bool IsTaskTabComplete(int tab) const { return tab == 0 || complete_tabs.count(tab) > 0; }
  bool GetTabIsUnlock(int tab) const { return tab == 0 || unlocked_tabs.count(tab) > 0; }
  bool is_open = false;
  int task_percent = 0;
  std::set<int> complete_tabs;
  std::set<int> unlocked_tabs;
};
