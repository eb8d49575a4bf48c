#pragma once
// A role's chat cosmetics as the devserver keeps them: head frame, bubble and emoji levels, the
// worn ones, and the entrance effects' levels with the worn type. A new role starts with entrance
// effect 1 at level 1 and worn. Requests apply without cost checks: activate or raise a level up
// to the table's maximum, wear, take off; every request is answered with the state's push.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct RoleCoolChat {
  // The maxima, read from the shipped tables.
  struct Limits {
    std::vector<int> head_max, bubble_max, effect_max;
    int emoji_max = 0;
  };
  static Limits ReadLimits(const std::string& assets_dir);

  std::vector<int> head_levels, bubble_levels, effect_levels;
  int head_worn = 0, bubble_worn = 0, emoji_level = 0, effect_worn = 0;

  static RoleCoolChat Starting(const Limits& limits);
  std::string CoolChatFrame() const;
  std::string LoginEffectFrame() const;
  // Applies CSCoolChatReq (cool true) or CSLoginEffectReq; returns the push that answers it.
  std::string ApplyCoolChat(const nlohmann::json& fields, const Limits& limits);
  std::string ApplyLoginEffect(const nlohmann::json& fields, const Limits& limits);
};
