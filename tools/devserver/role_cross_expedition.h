#pragma once
// A role's cross-server expedition hub as the devserver keeps it, scripted and without game
// rules: the servers grouped with the home server, the storm-city siege's state and holder, the
// player's siege points and claimed point awards, and the village's state.
//
// The development default: the match list 1001, 1002, 1003, the siege open with no holder, the
// village open, no points. A scenario's "expedition" object changes any of it for every new role:
//   "match"        [server ids] the match list
//   "siege_open"   1 the siege runs, 0 not (1)
//   "holder"       {"serverId", "guildName"} the city's occupier (none)
//   "open_time"    the siege's opening-time text
//   "points"       the player's siege points (0)
//   "village"      the village's state, above 0 open (1)
//   "demon_panel"  the demon-boss side panel sent on entering a layer (a SCDemonBossHandleResp
//                  infoList: personal {rank, myHurt, list}, server {rank, myStar, list}); a
//                  panel of two servers without it
//   "demon_rank"   the demon-boss weekly personal ranking's rows (serverId, playerName, point)
//                  answering op 3 (five rows without it)
//   "demon_server_rank"  the weekly server ranking's rows (serverId, point) answering op 4 (four
//                  rows without it)
// The totem fight's rankings (personal and server, five and four rows) go out with the answers
// to ops 3 and 4, which the rank popup sends for the totem's ranking tabs too.
// A field of another kind throws std::runtime_error naming it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/cross_boss_msg.h"

struct RoleCrossExpedition {
  std::vector<int32_t> match{1001, 1002, 1003};
  int siege_open = 1;
  SCCrossGuildHcWarViewInfo view{0, "", "每周六 20:00"};
  int64_t points = 0;
  int64_t award_flag = 0;
  int village = 1;
  // The demon-boss instance: the side panel, the ranking rows and the inspires bought (gold,
  // coin), which the layer's scene keeps.
  MsgDemonBossLeftInfo demon_panel;
  std::vector<MsgDemonBossRankRow> demon_rank;
  std::vector<MsgDemonBossRankRow> demon_server_rank;
  MsgTotemPersonalRank totem_personal;
  MsgTotemServerRank totem_server;
  int inspire_gold = 0, inspire_coin = 0;

  static RoleCrossExpedition Starting(const std::optional<nlohmann::json>& scenario);
  // The siege's and the village's states, sent after the main role's information.
  std::vector<std::string> LoginFrames() const;
  std::string MatchFrame() const;
  std::string ViewFrame() const;
  // The player's siege points and claimed point awards.
  std::string InfoFrame() const;
  // SCCrossTotemInfo 2: the totem fight's rankings.
  std::string TotemRankFrame() const;
  // Claims point-award row `row` (from 1): its bit is set; the info answer.
  std::string ClaimFrame(int row);
  // SCDemonBossHandleResp of an op: 5 the side panel, 2 the inspire counts, 3 and 4 the ranking.
  std::string DemonBossFrame(int op) const;
};
