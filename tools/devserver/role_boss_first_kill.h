#pragma once
// The devserver's first-kill and first-drop answers, with no game rules:
// - CSKillBossActivityReq {1}: SCBossFirstKillInfo with the takers of the scenario's
//   "boss_first_kill" {"kill": {"<monster id>": [names]}} (absent: two scripted takers of boss
//   601);
// - CSKillBossActivityReq {2}: SCBossFirstBurstInfo with its "drop" {"<item id>": [names]}
//   (absent: one scripted taker of item 46002).
// Any other bType is logged and not answered.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/boss_msg.h"

struct RoleBossFirstKill {
  using Takers = std::map<int32_t, std::vector<std::string>>;
  // The takers of one list of the scenario; throws naming the field that does not fit.
  static Takers TakersOf(const nlohmann::json& list, const std::string& field);
  // Checks a scenario's "boss_first_kill" whole; throws naming the field that does not fit.
  static void Check(const nlohmann::json& j);
  // Nothing for a message that is not the list request.
  static std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields,
                                                        const std::optional<nlohmann::json>& scenario);
};
