#pragma once
// A role's achievements as the devserver keeps them: the finished and the claimed achievement
// ids, the event counts, and the experience challenge's state (a scenario's "achieve" object, or,
// for a new role, achievements 12 and 13 of group 3 and the first liveness prize, 44, finished,
// with a few counts). No game rules beyond the claim's own state:
//   CSAchieveInfoReq      SCAchieveInfo: the flags packed four to a number, and the counts
//   CSAchieveRewardReq    SCAchieveRewardResult {1, id} for a finished, unclaimed achievement,
//                         which is claimed from then on; {0, id} otherwise
//   CSExperimentReq       REQ_INFO: SCExperimentInfo (nCloseType 0); REQ_GET_REWARD: rewards
//                         accumulate from now (nCloseType 4); REQ_GET_PASS_REWARD: the reward level
//                         rises by up to four; REQ_ENTER, REQ_FUBEN_ENTER and REQ_OUT are logged
//   CSAchieveUpgradeMedal raises the medal (ACTOR_MEDAL_LEVEL: level << 16 | star) one step, no
//                         cost checked: level 0 becomes level 1 star 1, a star below the stars
//                         per level the next star, the last star the next level's star 1; at
//                         the last step nothing changes
// The medal's level is a role attribute, set by the scenario's attributes; the achievement
// points (ACTOR_ACHIEVE_VALUE) too.
// SCFinishOneAchieve, SCAchieveFinishEventtRigger and SCExperimentPassInfo come from scenarios
// and /dev/send.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct RoleAchieve {
  static constexpr int kMaxPassRewards = 4;

  std::set<int> finished;
  std::set<int> claimed;
  std::map<int, int64_t> counts;
  int pass_level = 0;
  int reward_level = 0;
  int64_t last_reward_time = 0;

  // The scenario's {"finished": [ids], "claimed": [ids], "counts": {"event": count},
  // "experiment": {"nPassLevel", "nRewardLevel", "nLastRewardTime"}} when it has one, else the
  // starting state.
  static RoleAchieve Starting(const std::optional<nlohmann::json>& scenario);
  std::string InfoFrame() const;
  std::string Claim(const nlohmann::json& fields);
  // The answer to CSExperimentReq (none for the logged kinds); now_mini: the server time in the
  // unit of the messages' time fields.
  std::vector<std::string> Experiment(const nlohmann::json& fields, int64_t now_mini);
  std::string ExperimentFrame(int close_type) const;

  // The medal table's shape: stars per level and the number of steps.
  struct MedalShape {
    int star_to_lvl = 0;
    int steps = 0;
  };
  static MedalShape ReadMedalShape(const std::string& assets_dir);
  // The medal attribute one step up; nothing at the last step or without a table.
  static std::optional<int64_t> NextMedal(int64_t medal, const MedalShape& shape);
};
