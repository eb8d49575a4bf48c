#pragma once
// A role's workshop souls and rebuild ticks as the devserver keeps them, from the scenario's
// "soul_rebuild" object ({"soul_list": [eleven item ids by position], "status_list": [one tick
// per rebuild command, 1 ticked]}), else no soul and no tick. Both go out with the role's login;
// the soul list again for every info request, pick and take, as SCEquipSoulItemData.
//
// A pick moves the bag soul `llid` into the position `location` (0 .. 10) and puts a soul it
// replaces back into the bag; a take puts the position's soul back. A rebuild decompose (type 3)
// destroys the sent pieces in the bag; nothing else of the rebuild has a built-in answer (the
// new ticks, chips and level come from scenario replies). No game rules: nothing is checked
// but that the soul is in the bag and the position in range.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct RoleItems;

struct RoleSoulRebuild {
  static constexpr int kPositions = 11;
  std::vector<int32_t> soul_list = std::vector<int32_t>(kPositions, 0);
  std::vector<int32_t> status_list;

  static RoleSoulRebuild Starting(const std::optional<nlohmann::json>& scenario);
  // Replaces the lists the object names ({"soul_list", "status_list"}, the scenario's form);
  // the frames of the replaced ones.
  std::vector<std::string> Replace(const nlohmann::json& lists);
  std::string SoulFrame() const;
  std::string RebuildFrame() const;
  // CSSetSoulPickReq / CSSetSoulTakeReq: the bag's frames, then the new soul list; nothing when
  // refused (a location out of range, a soul not in the bag, an empty position to take from).
  std::vector<std::string> Pick(const nlohmann::json& fields, RoleItems& items);
  std::vector<std::string> Take(const nlohmann::json& fields, RoleItems& items);
  // CSEquipRebuildReq: a decompose's SCDeleteOneItem frames; nothing for the other types.
  std::vector<std::string> Rebuild(const nlohmann::json& fields, RoleItems& items) const;
};
