#pragma once
// MythView: the myth window, as the myth and boss controllers reach it so far: the tabs it was
// asked to redraw (with each redraw's key) and to open at, in order (the myth window's tabs are
// built on this).
#include <string>
#include <utility>
#include <vector>

class MythView {
 public:
  void Flush(int tab_index, const std::string& key = "all") {
    flushed_tabs.push_back(tab_index);
    flushes.emplace_back(tab_index, key);
  }
  void Open(int tab_index) { opened_tabs.push_back(tab_index); }
  std::vector<int> flushed_tabs;
  std::vector<std::pair<int, std::string>> flushes;
  std::vector<int> opened_tabs;
};
