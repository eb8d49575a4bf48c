#pragma once
// The profession transfer as the devserver answers it, with no game rules beyond its own state:
// a CSChangeProfessionReq {choseProfession 1..3} of a role whose transfer job is still 0 sets
// the job to the chosen profession (the caller sends the attribute message); any other request
// is logged and left unanswered. The offer flag and the transfer info come from scenarios and
// /dev/send.
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

namespace RoleChangeProf {
// The new transfer job, or nothing when the request is refused.
std::optional<int64_t> Apply(int64_t role_id, int64_t current_job, const nlohmann::json& fields);
}  // namespace RoleChangeProf
