#pragma once
// A role's equipment workshop lines as the devserver keeps them: the slot strengthen records by
// position (0 weapon .. 10 shoes, as the state messages count them), from the scenario's
// "equipment" object ({"strengthen": [{slot, strengthen_level, strengthen_exp}]}), none for a
// new role. The state request and the strengthen state request (type 0) are answered with the
// kept records; a strengthen (type 1) raises the position of the sent worn slot by one and
// reports it. No game rules: neither material nor coin is checked or taken (a scenario reply
// scripts a failure, or a bag change that pays for it, in place of this answer).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/equipment_msg.h"

struct RoleEquipment {
  std::map<int, MsgEquipSlotLevel> strengthen;

  // The scenario's records when it has some, else none.
  static RoleEquipment Starting(const std::optional<nlohmann::json>& scenario);
  // Replaces the lines the object names (the scenario's form), keeping the others; the state
  // frames of the replaced lines.
  std::vector<std::string> Replace(const nlohmann::json& lines);
  // The position of a worn slot (the request's numbering); -1 for one without a position.
  static int SlotOfWorn(int worn_slot);

  std::string StrengthenInfoFrame() const;
  // The answer to a strengthen of the worn slot: the raised record, or a failure (result 0) for
  // a worn slot without a position.
  std::string Strengthen(int worn_slot);
};
