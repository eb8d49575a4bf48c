#pragma once
// A role's gem inlay as the devserver keeps it: eleven positions of eight holes (a scenario's
// "wraithstone" list of {location, smith, total_level}, else all empty), sent as
// SCGetWraithstonList when the client asks. A pick moves the bag gem `llid` into the hole (its
// SCDeleteOneItem, then SCGetWraithstonPick with the position's record); a take puts the hole's
// gem back into the bag (SCGetWraithstonTake, then its SCAddOneItemToBag). The total level is the
// scenario's and is never recounted. No game rules: no activity, level or cost is checked.
// Upgrades have no built-in answer (a scenario reply gives one). The inlaid set stones of the
// fly-heaven slots (a scenario's "set_stone" list of {location, stones: [{item_id, pos}]}, else
// none) go with the gem list as SCGetSetStoneList; nothing changes them.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/equipment_msg.h"
#include "protocol/wraithstone_msg.h"

struct RoleItems;

struct RoleWraithstone {
  static constexpr int kPositions = 11;
  static constexpr int kHoles = 8;
  std::vector<MsgWraithstonPos> positions;  // by location
  std::vector<MsgSetStoneSlot> set_stones;

  static RoleWraithstone Starting(const std::optional<nlohmann::json>& scenario_list,
                                  const std::optional<nlohmann::json>& set_stone_list = std::nullopt);
  std::string ListFrame() const;
  std::string SetStoneFrame() const;
  // CSSetWraithstonPickReq / CSSetWraithstonTakeReq; the frames that answer (none when refused:
  // a hole or location out of range, a gem not in the bag, an empty hole to take from).
  std::vector<std::string> Pick(const nlohmann::json& fields, RoleItems& items);
  std::vector<std::string> Take(const nlohmann::json& fields, RoleItems& items);
};
