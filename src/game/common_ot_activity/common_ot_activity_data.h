#pragma once
// CommonOTActivityData: the operation activities' host windows 28 to 35. A window is open while
// the server's open state of that window is 1 and, where the opening table has a row keyed by the
// window's view name, the role has reached that row's level. Window 32 also opens while some
// login-day reward or some celebration gift type is unclaimed.
#include <string>
#include <unordered_map>
#include <vector>

#include "game/guide/fun_open_checks.h"

class CommonOTActivityData {
 public:
  CommonOTActivityData();
  bool IsOpen(const std::string& view_name) const;
  // The open-server carnival's boss map: teleport 28 leads to scene 129.
  static constexpr int BossKillMapInfo[2] = {28, 129};
  static bool IsSpActBoss(int scene_id) { return scene_id == BossKillMapInfo[1]; }

  std::unordered_map<std::string, int> open_state;  // view name -> last reported state
  bool login_reward_unclaimed = false;               // window 32
  bool celebration_gift_unclaimed = false;           // window 32

 private:
  bool OpenByState(const std::string& view_name) const;
  std::vector<FunOpenCheck> fun_open_checks_;
};
