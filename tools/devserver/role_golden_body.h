#pragma once
// The golden body's requests as the devserver answers them. There are no game rules: the level
// request raises the role's golden body level (PROP_ACTOR_GOLD_BODY_LEVEL) by one without
// looking at the circle soul or taking any, and the wear request moves a bag piece of base
// equipment to its golden-body position (weapon 320 to shoes 330; a bracelet or a ring to the
// left hand when it is empty, else to the right when that is empty, else to the left), the
// piece worn there going back to the bag.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct RoleItems;

struct RoleGoldenBody {
  static constexpr int kFirstPos = 320;
  struct Answer {
    std::vector<std::string> frames;
    std::optional<int64_t> level;  // the new golden body level to set as a role attribute
  };
  // The answer to a golden body request; nullopt when `name` is none of them.
  static std::optional<Answer> Handle(const std::string& name, const nlohmann::json& fields, int64_t level,
                                      RoleItems& items, const std::string& assets_dir);
  // The golden-body position of a base piece's sub-type (1 weapon .. 8 shoes), the right hand
  // when asked of a bracelet or ring; -1 for any other.
  static int PositionOf(int sub_type, bool right);
};
