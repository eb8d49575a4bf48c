#pragma once
// Bosses: the boss-bounty state (leaving the boss area is a scene-map request, map_msg.h).
#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// One bounty boss: boss_id, killed (0 while not killed).
struct MsgBossRewardState {
  int32_t boss_id = 0;
  int32_t killed = 0;
  FIELDS(boss_id, killed)
};

// One bounty page: its bosses in order and award_flag (0, 1: not yet taken).
struct MsgBossRewardPage {
  std::vector<MsgBossRewardState> boss_states;
  int32_t award_flag = 0;
  FIELDS(boss_states, award_flag)
};

// The boss bounty: boss_reward_list, one record per page in page order.
struct SCGetBossRewardResponse {
  MSG_CLASS(SCGetBossRewardResponse)
  std::vector<MsgBossRewardPage> boss_reward_list;
  FIELDS(boss_reward_list)
};
