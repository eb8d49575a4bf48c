#pragma once
// Guild help as the devserver scripts it: a role in a guild is shown two open calls of its guild
// (one against a world boss in a scene with a teleport area, one to a member's position) and its
// guild contribution; a role without a guild sees an empty list. Calls, going to help and thanks
// are logged; the notice and the thanks come from scenarios and /dev/send.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/guild_msg.h"

namespace RoleGuildHelp {

// The two scripted calls.
std::vector<GuildHelpItem> ScriptedCalls();
// The frames answering CSGuildHelpReq {opType, id} of a role in guild `guild_id` (0: none) with
// contribution `guild_con`; nothing for another request.
std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields, int64_t guild_id,
                                               int64_t guild_con);

}  // namespace RoleGuildHelp
