#include "game/holy_awaken/holy_awaken_data.h"

#include <algorithm>
#include <utility>

namespace {

ContributionState StateOf(const SCHolyAwakenInfo& msg) {
  ContributionState s;
  s.isOpen = msg.isOpen == 1;
  s.taskList = msg.taskList;
  s.rankList = msg.rankList;
  s.mineGx = msg.mineGx;
  s.getFlagValue = msg.getFlagValue;
  s.totalGx = msg.totalGx;
  return s;
}

const std::vector<ContributionTask> kNoTasks;
const std::vector<std::string> kNoTexts;
const std::vector<AwardList> kNoRanks;
const AwardList kNoAwards;
const std::vector<ContributionStep> kNoSteps;

}  // namespace

HolyAwakenData::HolyAwakenData() : Singleton(this, "[HolyAwakenData] Attemp to create a singleton twice !") {}

void HolyAwakenData::SetHolyAwakenData(const SCHolyAwakenInfo& msg) {
  HolyAwakenRecord record;
  record.msg = msg;
  const ContributionTable* table = OpenAwakenConfig.get();
  if (msg.isOpen == 1 && table) {
    const ContributionState state = StateOf(msg);
    for (ContributionTaskLine& line : ContributionTaskLines(*table, state)) {
      HolyAwakenTaskRow task;
      task.task = *line.task;
      task.taskValue = line.progress;
      task.isComplete = line.complete;
      task.taskTitle = std::move(line.title);
      task.taskDesc = std::move(line.desc);
      record.taskList.push_back(std::move(task));
    }
    for (ContributionRankRow& rank : ContributionRanks(*table, state)) record.rankList.push_back(std::move(rank.name));
    for (const ContributionStepLine& step : ContributionSteps(*table, state)) {
      HolyAwakenGxRow gx;
      gx.gx = step.gx;
      gx.awards = table->GxAwardList[static_cast<size_t>(step.position - 1)].awards;
      gx.index = step.position;
      gx.isCanGet = msg.mineGx >= step.gx;
      gx.isHadGet = step.status == 3;
      gx.status = step.status;
      record.gxAwardList.push_back(std::move(gx));
    }
    const int64_t target = table->totalAwakenGx.value_or(0);
    record.percent = target > 0 ? std::min(1.0, static_cast<double>(std::max<int64_t>(msg.totalGx, 0)) / static_cast<double>(target)) : 0;
  }
  record_ = std::move(record);
}

int HolyAwakenData::GetCanGetTaskNum() const {
  const ContributionTable* table = OpenAwakenConfig.get();
  if (!record_ || !table) return 0;
  return ContributionRemindNum(*table, StateOf(record_->msg));
}

AwakenProgress HolyAwakenData::GetProgress(int32_t full_height) const {
  const ContributionTable* table = OpenAwakenConfig.get();
  if (!record_ || !table) return {};
  return HolyAwakenProgress(*table, record_->msg.totalGx, full_height);
}

const std::vector<ContributionTask>& HolyAwakenData::GetTaskList() const {
  const ContributionTable* t = OpenAwakenConfig.get();
  return t ? t->TaskList : kNoTasks;
}

const std::vector<std::string>& HolyAwakenData::GetTaskDescList() const {
  const ContributionTable* t = OpenAwakenConfig.get();
  return t ? t->TaskDesc : kNoTexts;
}

const std::vector<AwardList>& HolyAwakenData::GetRankAwards() const {
  const ContributionTable* t = OpenAwakenConfig.get();
  return t ? t->RankAwards : kNoRanks;
}

const AwardList& HolyAwakenData::GetRankAwardsByRank(int rank) const {
  const std::vector<AwardList>& ranks = GetRankAwards();
  if (rank < 1 || rank > static_cast<int>(ranks.size())) return kNoAwards;
  return ranks[static_cast<size_t>(rank - 1)];
}

const std::vector<ContributionStep>& HolyAwakenData::GetGxAwardList() const {
  const ContributionTable* t = OpenAwakenConfig.get();
  return t ? t->GxAwardList : kNoSteps;
}

int64_t HolyAwakenData::GetTotalAwakenGx() const {
  const ContributionTable* t = OpenAwakenConfig.get();
  return t ? t->totalAwakenGx.value_or(0) : 0;
}
