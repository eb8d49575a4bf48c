/*
 * Stores the last awakening message together with the rows and progress derived from it, and
 * answers queries from that record and the contribution table. SetHolyAwakenData replaces the
 * whole record. The remind count and the progress are worked out on demand from the stored
 * message, while the list getters read the table alone.
 */
#include "game/holy_awaken/holy_awaken_data.h"

#include <algorithm>
#include <utility>

namespace {

// Converts the message to the state type the shared contribution functions take; an isOpen value
// other than 1 counts as closed.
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

// The getters return references, so their fallbacks need objects that outlive the call.
const std::vector<ContributionTask> kNoTasks;
const std::vector<std::string> kNoTexts;
const std::vector<AwardList> kNoRanks;
const AwardList kNoAwards;
const std::vector<ContributionStep> kNoSteps;

}  // namespace

HolyAwakenData::HolyAwakenData() : Singleton(this, "[HolyAwakenData] Attemp to create a singleton twice !") {}

void HolyAwakenData::SetHolyAwakenData(const SCHolyAwakenInfo& msg) {
  // The record starts empty, so a closed event or a missing table leaves no rows from an earlier
  // message, yet the message itself is still kept.
  HolyAwakenRecord record;
  record.msg = msg;
  const ContributionTable* table = OpenAwakenConfig.get();
  if (msg.isOpen == 1 && table) {
    ContributionRows rows = BuildContributionRows(*table, StateOf(msg), msg.mineGx);
    record.taskList = std::move(rows.taskList);
    record.rankList = std::move(rows.rankList);
    record.gxAwardList = std::move(rows.gxAwardList);
    const int64_t target = table->totalAwakenGx.value_or(0);
    // With a target of 1000, a total of 250 gives 0.25, 1500 is capped at 1.0 and a negative total
    // gives 0. A target of 0 or less gives 0 and avoids the division.
    record.percent = target > 0 ? std::min(1.0, static_cast<double>(std::max<int64_t>(msg.totalGx, 0)) / static_cast<double>(target)) : 0;
  }
  record_ = std::move(record);
}

int HolyAwakenData::GetCanGetTaskNum() const {
  const ContributionTable* table = OpenAwakenConfig.get();
  // Before the first message, or without the table, there is nothing to claim and the count is 0.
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
  // Ranks count from 1: with three lists, rank 1 reads element 0, while 0 and 4 return the empty
  // list. The check comes before the cast, which would turn a negative index into a huge one.
  if (rank < 1 || rank > static_cast<int>(ranks.size())) return kNoAwards;
  return ranks[static_cast<size_t>(rank - 1)];
}

const std::vector<ContributionStep>& HolyAwakenData::GetGxAwardList() const {
  const ContributionTable* t = OpenAwakenConfig.get();
  return t ? t->GxAwardList : kNoSteps;
}

int64_t HolyAwakenData::GetTotalAwakenGx() const {
  const ContributionTable* t = OpenAwakenConfig.get();
  // A table without a total reads as 0, the same as no table at all.
  return t ? t->totalAwakenGx.value_or(0) : 0;
}
