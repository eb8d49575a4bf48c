#pragma once
// A role's 1v1 elimination tournament as the devserver keeps it, scripted and without game rules:
// the bracket it sends (the current round and the first round's participants in slot order) and
// the slot the role itself takes in it, and what it bought in the score shop (row index ->
// count, nothing at first).
//
// The development default: 32 participants of four servers, round 2, the first round decided
// (odd pairs won by their first slot, even pairs by their second, the losers out), the role in
// slot 1 with its second-round pair still open. A scenario's "tournament" object changes any of
// it for every new role:
//   "round"      the current round (2)
//   "main_slot"  the slot (1 to the number of participants) that the role takes, its id and name
//                put in; 0 leaves the role out (1)
//   "mcData"     [{id, name, serverId, round, isGameOver, index}] the participants in slot order,
//                in place of the default ones
// A field of another kind throws std::runtime_error naming it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "protocol/cross_msg.h"

struct RoleMartialConvention {
  SCMartialConventionData bracket;
  int main_slot = 1;
  std::map<int32_t, int32_t> shop_bought;

  static RoleMartialConvention Starting(const std::optional<nlohmann::json>& scenario);
  // SCMartialConventionData with the role in its slot.
  std::string BracketFrame(int64_t role_id, const std::string& role_name) const;
};
