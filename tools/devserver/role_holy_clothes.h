#pragma once
// A role's soul gear as the devserver keeps it: the exchange tasks done (the pieces themselves
// are worn items of RoleItems, in the slots 481 attack and 482 defence; the soul points are the
// role attribute PROP_ACTOR_GOD_SOUL). The scenario's "holy_clothes" object sets the tasks done:
// {"done": [task index, ...]}. SCMindTaskInfo follows the main role's information.
//
// Requests, each checked against the shipped GodSoul/GodSoulAwakeCfg, with a system tip and no
// change when refused:
// - CSUpgradeMindReq {kind}: an empty slot with the activation items held (one of the attack
//   items, the first held; five of the defence item) takes them and wears the chain's first
//   item; a worn piece with a next step and the soul points its step costs gives up the points
//   and becomes the next item; then SCMindWearInfo;
// - CSWearMindReq {kind, flag}: sets (1) or clears (0) bit kind - 1 of ACTOR_MODEL_TYPE;
// - CSOPMindTask {index}: when the bag holds the task's pieces (its item types at its required
//   circle, or level), consumeNum of them leave the bag, the soul points rise by its award and
//   SCMindTaskInfo marks it done.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct RoleItems;

struct RoleHolyClothes {
  static constexpr int kAttackSlot = 481, kDefenceSlot = 482;

  std::set<int> done;

  static RoleHolyClothes Starting(const std::optional<nlohmann::json>& section);
  std::string TaskFrame() const;

  struct Answer {
    std::vector<std::string> frames;
    std::map<int, int64_t> attrs;  // role attributes to set
  };
  // The answer to a soul gear request; nothing for another request. `attrs` are the role's.
  std::optional<Answer> Handle(const std::string& name, const nlohmann::json& fields, RoleItems& items,
                               const std::map<int, int64_t>& attrs, const std::string& assets_dir);
};
