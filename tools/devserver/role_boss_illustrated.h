#pragma once
// The boss card manual as the devserver scripts it: the activated slots the scenario lists (or
// none), told after the main role's information and again on every info request, and a few
// boss cards given into the bag at the role's first entry.
//
// A card put on leaves the bag for its slot (a locked slot is activated at level 1 with no
// experience; an activated one keeps its level and experience with the new card). Devoured
// cards leave the bag; their experience goes to the slot under the day's cap, and the slot
// levels up while its experience reaches the level's measure, up to the card quality's highest
// level. The slots, measures and experience come from the shipped manual table.
//
// Scenario section "boss_illustrated": {"cards": [{"Group", "index", "itemId", "nLevel",
// "nExp"}], "n_limit_exp": 0, "bag": [card item ids]} (each optional; without "bag" the role is
// given a card for group 1's first slot and one for a locked slot). Without the section the
// manual is empty and no card is given.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/boss_illustrated_msg.h"
#include "role_items.h"

struct RoleBossIllustrated {
  // The manual a role starts with; throws std::runtime_error naming a field that does not fit.
  static RoleBossIllustrated Starting(const std::optional<nlohmann::json>& section);
  static void Check(const std::optional<nlohmann::json>& section) { Starting(section); }
  std::string InfoFrame() const;

  // The frames of putting the bag card `series` on: the bag's change and a new info; nothing when
  // the bag lacks it or it fits no slot.
  std::vector<std::string> PutOn(const std::string& assets_dir, RoleItems& items, int64_t series);
  // The frames of slot (group, index) devouring the listed bag cards; nothing for a slot that is
  // not activated.
  std::vector<std::string> Upgrade(const std::string& assets_dir, RoleItems& items, int group, int index,
                                   const std::vector<int64_t>& series);

  SCBossIllustratedInfo info;
  std::vector<int32_t> bag;  // card item ids given at the first entry
  bool given = false;
};
