#pragma once
// A role's two contribution events as the devserver keeps them: the last state it sent for each
// (from a scenario or /dev/send; none before). No game rules: nothing is given for a claim.
// - CSGodFieldActReq / CSMythEraReq {2, index} set bit index - 1 of that event's last state's
//   claimed milestones and send the state again. Without a state sent before, an index outside
//   1 - 63, or any other opType, the request is logged and left unanswered.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/god_domain_temporal_msg.h"

struct RoleGodDomain {
  std::optional<SCGodFieldActInfo> field_act;
  std::optional<SCGodEraInfo> era;

  // Keeps a state message the role was sent (any other message is ignored).
  void Keep(const std::string& msg, const nlohmann::json& fields);
  std::vector<std::string> FieldActReq(const nlohmann::json& fields);
  std::vector<std::string> MythEraReq(const nlohmann::json& fields);
};
