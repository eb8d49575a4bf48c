#pragma once
// A role's military rank track as the devserver keeps it, scripted and without game rules: the
// military pieces it wears (put into the role's worn equipment at the military positions, slot s
// at 400 + s - 1, as the client numbers them), the amplify level of each slot, the rank shop's
// purchase counts, the command tokens' levels, and the rank with its service points (the role's
// attributes ACTOR_MILITARY_LEVEL and ACTOR_MILITARY_SEVICE, other attributes, and
// ACTOR_TOTAL_MILITARY_SEVICE, set when the role is made).
//
// The development default: profession-1 pieces in slots 1 to 3 at advance levels 1, 3 and 5,
// amplify levels 2, 1 and 1 in slots 1 to 3, nothing bought, four tokens at level 0, rank 2
// with 300 points to spend and 300 earned. A scenario's "military" object changes any of it for
// every new role:
//   "worn"    {"<slot>": item id} the pieces worn by slot (1..10)
//   "amplify" {"<slot>": level}   the amplify levels
//   "shop"    {"<posIdx>": count} the purchase counts
//   "tokens"  [level, ...]        the command tokens' levels in token order
//   "level" n, "service" n, "total_service" n   the rank, the points to spend, the points earned
// A field of another kind throws std::runtime_error naming it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/military_msg.h"

struct RoleMilitary {
  static constexpr int kFirstPos = 400;

  std::map<int, int> worn{{1, 7540}, {2, 7541 + 16}, {3, 7542 + 32}};
  std::map<int32_t, int32_t> amplify{{1, 2}, {2, 1}, {3, 1}};
  std::map<int32_t, int32_t> shop;
  std::vector<int32_t> tokens{0, 0, 0, 0};
  int64_t level = 2, service = 300, total_service = 300;

  static RoleMilitary Starting(const std::optional<nlohmann::json>& scenario);
  // The answers of CSMilitaryAllReq 1 and 2 and of CSJunLingEqReq 2.
  std::string ShopFrame() const;
  std::string LevelFrame() const;
  std::string TokenFrame() const;
  // The rank and points into a new role's attributes (by key number).
  void ApplyAttrs(std::map<int, int64_t>& attrs, std::map<int, int64_t>& other_attrs) const;
};

// A role's military points wheel, scripted and without game rules: the spins used today and
// made in total, the points, the tasks' progress and done flags, the gifts' claim flags, and the
// positions the spins stop at in turn (round and round).
//
// The development default: 2 spins used, 12 made, 500 points, seven tasks of which the first two
// are done, four gifts of which the first is claimed (the second is due at 10 spins), positions
// 3, 7, 1, 5. A scenario's "wheel" object changes any of it for every new role:
//   "turn_times" n, "total_times" n, "points" n
//   "tasks"     [[progress, done], ...]   in task order
//   "gifts"     [flag, ...]               in gift order
//   "positions" [1..8, ...]               the spins' stops
// A field of another kind throws std::runtime_error naming it.
struct RoleMilitaryWheel {
  int32_t turn_times = 2;
  int32_t total_times = 12;
  int64_t points = 500;
  std::vector<MsgMilitaryTurntableTask> tasks{{3, 1}, {1, 1}, {2, 0}, {0, 0}, {0, 0}, {60, 0}, {1, 0}};
  std::vector<int32_t> gifts{1, 0, 0, 0};
  std::vector<int32_t> positions{3, 7, 1, 5};
  size_t next = 0;

  static RoleMilitaryWheel Starting(const std::optional<nlohmann::json>& scenario);
  // The full state; `claimed` carries the claimed spin's reward.
  std::string StateFrame(bool claimed) const;
  // The next stop as a spin result (library 1).
  std::string ResultFrame();
};
