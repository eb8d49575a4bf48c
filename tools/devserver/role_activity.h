#pragma once
// The in-activity requests as the devserver answers them, with no state and no game rules:
// leaving an activity is granted at once (SCExitActivity with the same id), giving up the escort
// is granted (SCQuitEscortResultPost {1}), continuing the escort is logged. Progress reports,
// the call back to the escort car and the activity notices come from scenarios and /dev/send.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace RoleActivity {
// The frames that answer the request; nothing for a request that is not an activity's.
std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields);
}  // namespace RoleActivity
