#pragma once
// A role's god equipment as the devserver keeps it: for each of the ten god slots the strengthen
// level of its worn position (19 .. 26, 124, 125), its advance level and its god-cast level, and
// the appearance models (weapon, clothes). The scenario's "god_equip" object sets them:
// {"strengthen": [level by slot], "advanced": [level by slot], "god_cast": [level by slot],
// "appearance": [weapon model, clothes model]}; a new role without one starts at 0 everywhere.
// The four state messages follow the main role's information. A strengthen (CSGodEquipStrengthen
// {1, slot}) raises that slot's position by one and answers the strengthen info ({0, ...} answers
// it unchanged); an advance (CSGodEquipAdvanced {1, slot}) and a god cast (CSEquipPosGodCast)
// raise their level and answer their info; CSGodEquipAppeaOper answers the appearance data. No
// game rules: no cost is checked or taken, and a refusal is a scenario reply.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct RoleGodEquip {
  static constexpr int kSlots = 10;
  // The worn position of each slot, slot 1 first.
  static const std::vector<int>& Positions();

  std::vector<int> strengthen = std::vector<int>(kSlots, 0);
  std::vector<int> advanced = std::vector<int>(kSlots, 0);
  std::vector<int> god_cast = std::vector<int>(kSlots, 0);
  std::vector<int> appearance = std::vector<int>(2, 0);

  // The scenario's "god_equip" object, checked whole: a member that does not fit throws.
  static RoleGodEquip Starting(const std::optional<nlohmann::json>& god_equip);
  // Replaces what the lines object's "god_equip" member names; the changed state's frames then.
  std::vector<std::string> Replace(const nlohmann::json& lines);
  std::vector<std::string> LoginFrames() const;
  std::string StrengthenFrame() const;
  std::string AdvancedFrame() const;
  std::string GodCastFrame() const;
  std::string AppearanceFrame(int model_index) const;

  // The answers of the god-equipment requests by name; nothing for another request.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields);
};
