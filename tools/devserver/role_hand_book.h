#pragma once
// A role's card book as the devserver keeps them: the card levels by card type (element i of a
// type's list is card index i + 1). The scenario's "hand_book" object sets them:
// {"levels": {"<type>": [level, ...]}}; a role without one starts with every card at 0, sent as
// an empty list for each of the seven types. SCHandBookInfo with every type follows the main
// role's information.
//
// CSHandBookUpgradeReq {nType, nIndex}: when the shipped card table has the card's next level and
// the role holds every cost of it (bag items, and coin or gold), the costs are taken (the bag's
// and the attributes' messages), the level rises and SCHandBookInfo carries that type's levels;
// otherwise a system tip says why and nothing changes.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct RoleItems;

struct RoleHandBook {
  static constexpr int kTypes = 7;

  std::map<int, std::vector<int32_t>> levels;

  // The scenario's "hand_book" object, checked whole: a member that does not fit throws.
  static RoleHandBook Starting(const std::optional<nlohmann::json>& section);
  // SCHandBookInfo with every type, or with `type` only.
  std::string InfoFrame(std::optional<int> type = std::nullopt) const;

  struct Answer {
    std::vector<std::string> frames;
    std::map<int, int64_t> attrs;  // role attributes to set (what the costs left)
  };
  // The answer to CSHandBookUpgradeReq; nothing for another request. `attrs` are the role's.
  std::optional<Answer> Handle(const std::string& name, const nlohmann::json& fields, RoleItems& items,
                               const std::map<int, int64_t>& attrs, const std::string& assets_dir);
};
