/*
 * Copies what the contribution lookups return into rows of their own, keeping the lookups' order.
 */
#include "game/common/contribution_rows.h"

#include <utility>

ContributionRows BuildContributionRows(const ContributionTable& table, const ContributionState& state, int64_t mine_gx) {
  ContributionRows rows;
  for (ContributionTaskLine& line : ContributionTaskLines(table, state)) {
    ContributionTaskRow task;
    task.task = *line.task;
    task.taskValue = line.progress;
    task.isComplete = line.complete;
    task.taskTitle = std::move(line.title);
    task.taskDesc = std::move(line.desc);
    rows.taskList.push_back(std::move(task));
  }
  for (ContributionRankRow& rank : ContributionRanks(table, state)) rows.rankList.push_back(std::move(rank.name));
  for (const ContributionStepLine& step : ContributionSteps(table, state)) {
    ContributionGxRow gx;
    gx.gx = step.gx;
    // `position` counts from 1, so position 1 reads element 0; it must lie within the list.
    gx.awards = table.GxAwardList[static_cast<size_t>(step.position - 1)].awards;
    gx.index = step.position;
    // Compares the threshold alone: with 500 against a step of 300 it stays true even after the
    // step is taken (status 3).
    gx.isCanGet = mine_gx >= step.gx;
    gx.isHadGet = step.status == 3;
    gx.status = step.status;
    rows.gxAwardList.push_back(std::move(gx));
  }
  return rows;
}
