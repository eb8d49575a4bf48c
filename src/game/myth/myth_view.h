#pragma once
// MythView: the myth window, as the boss feature reaches it so far: the tabs it was asked to
// redraw and to open at, in order (the myth feature builds the window itself).
#include <vector>

class MythView {
 public:
  void Flush(int tab_index) { flushed_tabs.push_back(tab_index); }
  void Open(int tab_index) { opened_tabs.push_back(tab_index); }
  std::vector<int> flushed_tabs;
  std::vector<int> opened_tabs;
};
