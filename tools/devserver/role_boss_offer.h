#pragma once
// A role's boss bounty as the devserver keeps it, from the shipped bounty table's groups. No game
// rules: nothing is killed here. At first group 1 has its first boss killed and the others
// alive, and every later group is untouched.
// - Sent after the main role's information: SCGetBossRewardResponse with the groups.
// - CSGetBossRewardAwardReq {group}: a group whose bosses are all killed and whose reward is not
//   taken gets award_flag 2 (and the finish count one more) and a new SCGetBossRewardResponse;
//   any other claim is logged and left unanswered.
// - A SCGetBossRewardResponse pushed with /dev/send becomes the role's bounty.
// - The boss positions of a scene (CSMapBossInfoReq): every bounty boss of that scene stands a
//   few tiles east of the scene's entry, one after another.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/boss_msg.h"
#include "protocol/map_msg.h"

struct RoleBossOffer {
  std::vector<MsgBossRewardPage> groups;
  int finish_count = 0;

  // The bounty table's groups: per group its (boss id, scene id) pairs (read once).
  static const std::vector<std::vector<std::pair<int, int>>>& Table(const std::string& assets_dir);
  static RoleBossOffer Starting(const std::string& assets_dir);
  std::string Frame() const;
  // Nothing for a claim that is refused.
  std::vector<std::string> Claim(const nlohmann::json& fields);
  void Adopt(const SCGetBossRewardResponse& msg);
  static std::vector<MapBossEntry> Positions(const std::string& assets_dir, int scene_id, int entry_x, int entry_y);
};
