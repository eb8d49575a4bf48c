#pragma once
// A role's equipment workshop lines as the devserver keeps them: the strengthen, temper and
// imbue records by position (0 weapon .. 10 shoes, as the state messages count them), from the
// scenario's "equipment" object ({"strengthen" | "cuilian" | "yuling": [{slot,
// strengthen_level, strengthen_exp}]}), none for a new role. The state request is answered with
// the three lines' states, a line's own state request (type 0) with its state; a strengthen,
// temper (type 1) or imbue raises the position of the sent worn slot by one and reports it. No
// game rules: neither material nor coin is checked or taken (a scenario reply scripts a failure,
// or a bag change that pays for it, in place of this answer).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/equipment_msg.h"

struct RoleEquipment {
  std::map<int, MsgEquipSlotLevel> strengthen;
  std::map<int, MsgEquipSlotLevel> cuilian;
  std::map<int, MsgEquipSlotLevel> yuling;

  // The scenario's records when it has some, else none.
  static RoleEquipment Starting(const std::optional<nlohmann::json>& scenario);
  // Replaces the lines the object names (the scenario's form), keeping the others; the state
  // frames of the replaced lines.
  std::vector<std::string> Replace(const nlohmann::json& lines);
  // The position of a worn slot (the request's numbering); -1 for one without a position.
  static int SlotOfWorn(int worn_slot);

  std::string StrengthenInfoFrame() const;
  std::string CuiLianInfoFrame() const;
  std::string YuLingInfoFrame() const;
  // The answers to a strengthen, temper or imbue of the worn slot: the raised record, or a
  // failure (result 0) for a worn slot without a position.
  std::string Strengthen(int worn_slot);
  std::string CuiLian(int worn_slot);
  std::string YuLing(int worn_slot);
};
