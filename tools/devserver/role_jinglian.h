#pragma once
// A role's rebirth refine levels as the devserver keeps them: the levels of refine positions 1 ..
// 10 in order, from the "jinglian" list of the scenario's "equipment" object ([level, ...]), all
// 0 for a new role. The state goes with the login answer; a refine request (CSLunhuiJingLingReq)
// is answered with the result 1 and then the state with the position raised by one. No game
// rules: neither material nor coin is checked or taken, and a refused refine is a scenario reply.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct RoleJingLian {
  static constexpr int kPositions = 10;
  std::vector<int> levels = std::vector<int>(kPositions, 0);

  // The scenario's "equipment" object's "jinglian" member when it has one, else all 0.
  static RoleJingLian Starting(const std::optional<nlohmann::json>& equipment);
  // Replaces the levels when the lines object has a "jinglian" member; the state frame then.
  std::vector<std::string> Replace(const nlohmann::json& lines);
  std::string DataFrame() const;
  // The result frame and the state frame; a position outside 1 .. 10 gets result 0 and no state.
  std::vector<std::string> Refine(int index);
};
