#pragma once
// ThreeCountriesData: whether the three-kingdoms system (the artifact tab and the duke window) is available. The flag is off until the feature's own state handling
// sets it; the function-opening gate asks IsOpenSys for its window.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class ThreeCountriesData {
 public:
  bool IsOpenSys() const { return is_open; }
  // The item ids worn by a country's pieces, by position from 1 (0: nothing there).
  int GetEquip(int country, int pos) const {
    auto it = worn.find(country);
    if (it == worn.end() || pos < 1 || pos > static_cast<int>(it->second.size())) return 0;
    return it->second[pos - 1];
  }
  // Whether a piece may be put on: the system is open and the item is not refused (the feature
  // refuses what the role's rank does not allow).
  bool IsCanWear(int item_id, bool /*show_tip*/ = false) const { return is_open && !refused.count(item_id); }

  bool is_open = false;
  std::map<int, std::vector<int>> worn;  // country -> item id by position
  std::map<int, bool> refused;           // item ids the rank does not allow

 private:
  FunOpenCheck fun_open_check_artifact_view_{ViewName::ArtifactView, {"artifact_san_guo_view"}, [this](const std::string&, std::optional<int>) {
    return CanShowResult{IsOpenSys(), ""};
  }};
  FunOpenCheck fun_open_check_duke_view_{ViewName::DukeView, [this] { return IsOpenSys(); }};
};
