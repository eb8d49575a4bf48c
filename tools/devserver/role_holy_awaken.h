#pragma once
// The devserver's holy awakening, scripted, with no game rules: per role the last state. The
// scenario's section
//
// "holy": {"open": 1, "login_open": 1, "tasks": [1, 3, 0, ...], "ranks": ["甲", "", "丙"],
//          "mine_gx": 250, "flags": 1, "total_gx": 12000000}
//
// gives every role's start (every key optional). Only a scenario with the section sends the state
// after the main role's information. A state sent through /dev/send is kept. CSAwakenTaskReq
// {1, p} sets bit p - 1 of the taken steps and sends the state again; another op, a p outside
// 1 - 63, or no state yet is logged and left unanswered.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/offer_state_msg.h"

struct RoleHolyAwaken {
  // Checked whole at load (throws naming the entry that does not fit).
  static SCHolyAwakenInfo Read(const nlohmann::json& section);

  std::optional<SCHolyAwakenInfo> state;

  std::string StateFrame() const;
  std::vector<std::string> TaskReq(const nlohmann::json& fields);
  void Keep(const nlohmann::json& fields);
};
