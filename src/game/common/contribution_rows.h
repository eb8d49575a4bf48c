#pragma once
// The rows a contribution event's windows show (the time-limited god-domain events, the holy
// awakening), derived from the event's table and state through the contribution lookups: task
// rows with their progress, title and description; the rank names; the contribution steps in
// their shown order with their claim states.
#include <cstdint>
#include <string>
#include <vector>

#include "config/server/contribution_tables.h"

// A task row: the table's row and its progress, title and description.
struct ContributionTaskRow {
  ContributionTask task;
  int32_t taskValue = 0;
  bool isComplete = false;
  std::string taskTitle;
  std::string taskDesc;
};
// A contribution step: the table's row, its 1-based table position (what a claim sends) and its
// state: 1 not reached, 2 can be taken, 3 taken.
struct ContributionGxRow {
  int32_t gx = 0;
  AwardList awards;
  int32_t index = 0;
  bool isCanGet = false;
  bool isHadGet = false;
  int32_t status = 1;
};
struct ContributionRows {
  std::vector<ContributionTaskRow> taskList;
  std::vector<std::string> rankList;
  std::vector<ContributionGxRow> gxAwardList;  // status 2, then 1, then 3; by rising gx within one
};
// `mine_gx`: the player's contribution, which a step's `isCanGet` compares with its threshold.
ContributionRows BuildContributionRows(const ContributionTable& table, const ContributionState& state, int64_t mine_gx);
