#pragma once
// Equipment synthesis on the devserver: a CSComposeEquipGem is answered with
// SCComposeEquipResult {item_id = the request's product, item_type = its compose_type,
// result 1}. No game rules: it takes no material and gives no product; a scenario scripts the
// bag change of a synthesis as a reply with "after": true.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct RoleEqCompose {
  // The frames that answer the request (by class name); nothing for another message.
  static std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& f);
};
