#pragma once
// A role's magic-key treasures as the devserver keeps them: per treasure (1 tower, 2 light,
// 3 third) its level and experience, the tower's purchase flag and the treasure displayed on the
// role. The scenario's "magic_weapon" object sets any of them: {"tower": [level, expe], "light":
// [level, expe], "three": [level, expe], "gift_flag": n, "show": treasure}; a role without one
// has nothing activated.
//
// CSMagicWeaponUpgrade {mg_type, op_type, param1} answers that treasure's info: op 0 as it is,
// op 1 at level 1 with no experience, op 2 with the experience raised by half the level's bar
// (at most the bar), op 3 with the bar full, op 4 at the next level with no experience, op 5
// (mg_type 2) the light's info with param1 displayed, op 6 (the purchase) with the purchase flag
// set. No cost or condition is checked.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The experience bar of each level and the tower's double-drop rate, read from the shipped tables.
struct MagicWeaponShape {
  std::array<std::vector<int>, 3> max_exp;  // by treasure, level 1 first
  std::vector<int64_t> double_drop;         // the tower's rate by level, level 1 first

  static MagicWeaponShape Read(const std::string& assets_dir);
  int MaxExp(int treasure, int level) const;
  int64_t DoubleDrop(int level) const;
};

struct RoleMagicWeapon {
  static constexpr int kTreasures = 3;
  std::array<int, kTreasures> level{};
  std::array<int, kTreasures> expe{};
  int gift_flag = 0;
  int show = 0;

  // The scenario's "magic_weapon" object, checked whole: a member that does not fit throws.
  static RoleMagicWeapon Starting(const std::optional<nlohmann::json>& state);
  std::vector<std::string> LoginFrames() const;
  std::string InfoFrame(int treasure) const;
  // The role attributes the levels stand in: the light's and the third's levels and the tower's
  // double-drop rate (OBJ_ATTR keys).
  std::map<int, int64_t> LevelAttrs(const MagicWeaponShape& shape) const;

  // The answer of a request by name; nothing for another request.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields,
                                                 const MagicWeaponShape& shape);
};
