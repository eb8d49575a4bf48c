#pragma once
// A role's cross-server arena as the devserver keeps it, scripted and without game rules: its
// record per area, the day's fights, the match history, each area's ranking, whether the arena
// and the battlefield activity are open, and the fight the cross server scripts: the rival's
// profession and name, the result and after how many seconds it comes.
//
// A scenario's "arena" object sets any of it for every new role:
//   "circle", "level"        the role's rebirth circle and level (0: the role's own)
//   "battle_power"           the role's battle power, which the areas' match buttons ask for
//                            (0: the role's own)
//   "is_open"                SCCrossKingBattleStateInfo's isOpen (1)
//   "battlefield_state"      SCBattlefieldActState's nState (1)
//   "my_ranking_info"        [{my_integral, my_rank}] one per area (three records)
//   "dailyCount"             the fights fought today (2)
//   "my_history_list"        [{result, nMatchIndex}] (two rows)
//   "ranking"                {"<area>": [{name, integral}]} (rows for areas 1 to 3, one name
//                            carrying rich-text markup)
//   "rival"                  {"job", "name"} of the scripted fight (job 2)
//   "result"                 the scripted fight's result (1 won)
//   "fight_seconds"          seconds on the cross server after which the fight ends with that
//                            result (0: never by itself; the test decides with /dev/send)
//   "match_seconds"          seconds a queued role waits for its match before the hop to the
//                            cross server (0: the hop follows the answer at once); a cancel
//                            meanwhile keeps the role home
// A field of another kind throws std::runtime_error naming it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/cross_msg.h"

struct RoleCrossKingBattle {
  SCCrossKingBattlePersonalInfo personal;
  std::map<int, std::vector<MsgKingBattleRankEntry>> ranking;
  int32_t is_open = 1;
  int32_t battlefield_state = 1;
  int32_t rival_job = 2;
  std::string rival_name = "跨服对手";
  int32_t result = 1;
  int32_t fight_seconds = 0;
  int32_t match_seconds = 0;
  int64_t circle = 0;
  int64_t level = 0;
  int64_t battle_power = 0;

  static RoleCrossKingBattle Starting(const std::optional<nlohmann::json>& scenario);
  // The circle, level and battle power the scenario names, into a new role's attributes.
  void ApplyAttrs(std::map<int, int64_t>& attrs) const;

  // After the main role's information at home: the open state and the battlefield activity.
  std::vector<std::string> HomeLoginFrames() const;
  // The ranking of an area (no rows: an empty list).
  std::string RankingFrame(int area) const;
  std::string PersonalFrame() const;
  // SCCrossKingBattleMatchInfo {sctype, result}, and the scripted fight's end.
  static std::string MatchFrame(int sctype, int result);
  std::string FightEndFrame() const;
  // The rival of the fight that starts now (now_mini in the message time unit).
  static std::string RivalFrame(int64_t pk_end_time);
};

// Where a hop to the cross server leads the account's role, and where it left home. Kept in the
// shared world per account from the order to the hop until the role is back home.
struct CrossDestination {
  // The arena's fight, or one of the expedition hub's scenes (the totem fight, the village, the
  // weekend boss, a demon-boss layer).
  enum class Kind { Arena, Totem, Village, WeekendBoss, DemonBoss };
  Kind kind = Kind::Arena;
  int scene_id = 0;
  int home_scene_id = 0, home_x = 0, home_y = 0, home_fb_id = 0;
  bool returning = false;
};

// The arena scene and the length of a fight (in the message time unit) from the shipped
// tables; 170 and 180 without them.
int DevArenaSceneId(const std::string& assets_dir);
int64_t DevArenaFightLength(const std::string& assets_dir);
