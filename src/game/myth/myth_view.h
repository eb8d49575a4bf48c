#pragma once
// MythView: the myth window, as the boss feature reaches it so far: the tabs it was asked to
// redraw, in order (the myth feature builds the window itself).
#include <vector>

class MythView {
 public:
  void Flush(int tab_index) { flushed_tabs.push_back(tab_index); }
  std::vector<int> flushed_tabs;
};
