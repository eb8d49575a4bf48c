#pragma once
// The boss card manual as the devserver scripts it: the activated slots the scenario lists (or
// none), told after the main role's information and again on every info request, and a few
// boss cards given into the bag at the role's first entry.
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

struct RoleBossIllustrated {
  // The manual a role starts with; throws std::runtime_error naming a field that does not fit.
  static RoleBossIllustrated Starting(const std::optional<nlohmann::json>& section);
  static void Check(const std::optional<nlohmann::json>& section) { Starting(section); }
  std::string InfoFrame() const;

  SCBossIllustratedInfo info;
  std::vector<int32_t> bag;  // card item ids given at the first entry
  bool given = false;
};
