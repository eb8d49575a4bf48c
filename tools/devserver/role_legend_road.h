#pragma once
// A role's legend road as the devserver keeps it: one record per chapter (a scenario's
// "legend_road" list, or, for a new role, chapter 1 with its first two tasks reached and the
// first of them claimed). Sent as SCLegendRoadInfo after the main role's information, together
// with the road's icon-open bit in the attribute message. No game rules beyond the claim's own
// state: a task claim of a reached, unclaimed task claims it (and counts it in doTaskNum); a
// chapter claim with every task claimed takes the reward (chapter 3 has none: the transfer is its
// reward); each answers with the chapter's record. Anything else is logged and left unanswered.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/activity_msg.h"

struct RoleLegendRoad {
  // The client's FunctionIconFlag::LegendaryRoad: the bit of the icon-open flags that opens the road.
  static constexpr int kIconOpenBit = 5;

  // The task targets by chapter, in task order, read from the shipped table.
  using Targets = std::map<int, std::vector<int>>;
  static Targets ReadTargets(const std::string& assets_dir);

  std::map<int, MsgLegendRoadChapter> chapters;

  // The scenario's records when it has some (a list of {chapter, isGetReward, doTaskNum,
  // taskList [{value, isGetReward}]}), else the starting state.
  static RoleLegendRoad Starting(const Targets& targets, const std::optional<nlohmann::json>& scenario_records);
  std::string InfoFrame() const;
  // Applies CSReqLegendRoad; the frames that answer it (none for a refused request).
  std::vector<std::string> Apply(const nlohmann::json& fields, const Targets& targets);
};
