#pragma once
// The activity rankings and special dungeons as the devserver answers them: scripted rows, no
// game rules. Each answer is the frames to send back; a request this does not answer gives none
// and is only logged.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class RoleFubenActivity {
 public:
  // The answer to an activity request of the dungeon layer; none for a request that is not one
  // of them. `role_name` names the player in the creator battle's ranking.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields,
                                                 const std::string& role_name);

  // The guard dungeon's entries and purchases left.
  int guard_entries = 1;
  int guard_purchases = 2;
};
