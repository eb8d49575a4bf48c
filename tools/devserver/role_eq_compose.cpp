/*
 * Answers from the request alone and keeps no state; an absent field is echoed as 0, one of a
 * wrong type throws.
 */
#include "role_eq_compose.h"

#include "frame.h"

#include "protocol/equip_sys_msg.h"

std::optional<std::vector<std::string>> RoleEqCompose::Handle(const std::string& name, const nlohmann::json& f) {
  if (name != "CSComposeEquipGem") return std::nullopt;
  SCComposeEquipResult answer;
  answer.item_id = f.value("item_id", 0);
  answer.item_type = f.value("compose_type", 0);
  answer.result = 1;
  return std::vector<std::string>{Frame(answer)};
}
