#pragma once
// A role's transformation line as the devserver keeps it: the six positions' records (slot 1 ..
// 6), the suit level and the display flag, from the "huashen" object of the scenario's
// "equipment" ({"tLevelList": [{slot, strengthen_level}], "level": N, "flag": F}), none for a
// new role. The state goes with the answer to the workshop's state request; a transformation
// request (CSEquipHuaShen) is answered with the state as kept: the new levels and the role's
// appearance word come from scenario replies. No game rules.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/equipment_msg.h"

struct RoleHuaShen {
  std::vector<MsgEquipSlotLevel> tLevelList;
  int level = 0;
  int flag = 0;

  // The scenario's "equipment" object's "huashen" member when it has one, else none.
  static RoleHuaShen Starting(const std::optional<nlohmann::json>& equipment);
  // Replaces the state when the lines object (the scenario's form) has a "huashen" member; the
  // state frame then, else nothing.
  std::vector<std::string> Replace(const nlohmann::json& lines);
  std::string InfoFrame() const;
};
