#pragma once
// The activity rankings and special dungeons as the devserver answers them: scripted rows, no
// game rules. Each answer is the frames to send back; a request this does not answer gives none
// and is only logged.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class RoleFubenActivity {
 public:
  // The answer to an activity request of the dungeon layer; none for a request that is not one
  // of them. `role_name` names the player in the creator battle's ranking.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields,
                                                 const std::string& role_name);
  // The role's dungeon team: the role as captain and one more member until removed.
  // SCMyTeamFuBenInfo of the team as it stands, with the role's id and name.
  std::string TeamFrame(int64_t role_id, const std::string& role_name) const;
  // CSTeamFubenKickOutAsk: the member goes (the role itself stays).
  void KickOut(int64_t actor_id) { kicked_ = kicked_ || actor_id == kOtherMember; }
  // CSExitTeamFubenAsk: the team is left; its record has no members.
  void LeaveTeam() { left_team_ = true; }
  static constexpr int kTeamId = 31;
  // Below the ids the server hands to roles (from 900001), so it never is the role itself.
  static constexpr int64_t kOtherMember = 800001;

  // CSAncientCreatorBattleReq {2, task} (the task's reward taken) answers the creator record
  // with that task done; CSCommonTimesRewardReq {task, times} the god-demon record with that
  // task claimed. Both records are flushes of the panel shown.
  static constexpr int kCreatorGetReward = 2, kCreatorTasks = 3, kGodDemonTasks = 3, kDoneProgress = 99;
  std::string CreatorFrame() const;
  std::string GodDemonFrame() const;

  // The guard dungeon's entries and purchases left.
  int guard_entries = 1;
  int guard_purchases = 2;

 private:
  bool kicked_ = false;
  bool left_team_ = false;
  unsigned creator_done_ = 0;       // bit i: creator task i done
  unsigned god_demon_claimed_ = 0;  // bit i: god-demon task i claimed
};
