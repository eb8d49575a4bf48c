/*
 * Holds what the server last sent about the rune hunt and answers questions by setting it against
 * the configured table. Rows, libraries and flags are numbered from 1 outside and turned into
 * vector positions here, with bounds checks on indexes that come from callers. The target display
 * and its reminder both join the table's `times` with the stored draw total and the taken flags,
 * so they change when a reward message arrives.
 */
#include "game/explore_rune/explore_rune_data.h"

#include <algorithm>

#include "base/bits.h"
#include "game/time/time_ctrl.h"
#include "runtime/time_service.h"

ExploreRuneData::ExploreRuneData() : Singleton(this, "[ExploreRuneData]:Attempt to create singleton twice!") {}

std::optional<std::vector<RuneCostRow>> ExploreRuneData::GetExploreRuneCostCfg() const {
  // The local shared_ptr keeps this table alive while it is read, even if RuneCfg is pointed at
  // another one meanwhile. The caller gets a copy of the rows; the other table getters work the
  // same way.
  std::shared_ptr<const RuneTable> cfg = RuneCfg;
  if (!cfg) return std::nullopt;
  return cfg->cost;
}

std::optional<std::vector<RuneTimesAward>> ExploreRuneData::GetExploreTargetRewardCfg() const {
  std::shared_ptr<const RuneTable> cfg = RuneCfg;
  if (!cfg) return std::nullopt;
  return cfg->timesAwardCfg;
}

std::optional<std::vector<int32_t>> ExploreRuneData::GetExploreOpenWeekCfg() const {
  std::shared_ptr<const RuneTable> cfg = RuneCfg;
  if (!cfg) return std::nullopt;
  return cfg->openWeekList;
}

// For profession 2, prof_index is 4, so the result is lists 3 and 4 of the library, at vector
// positions 2 and 3. A list past the library's end comes back empty without affecting the other
// one.
std::pair<std::vector<int32_t>, std::vector<int32_t>> ExploreRuneData::GetExploreRewardCfg(int lib_index, int prof_index) const {
  std::shared_ptr<const RuneTable> cfg = RuneCfg;
  if (!cfg || lib_index < 1 || static_cast<size_t>(lib_index) > cfg->clientShow.size()) return {};
  const std::vector<std::vector<int32_t>>& lib = cfg->clientShow[static_cast<size_t>(lib_index) - 1];
  auto at = [&lib](int position) {
    return position >= 1 && static_cast<size_t>(position) <= lib.size() ? lib[static_cast<size_t>(position) - 1]
                                                                        : std::vector<int32_t>{};
  };
  return {at(prof_index - 1), at(prof_index)};
}

bool ExploreRuneData::GetExploreRuneCanShow() const {
  const std::optional<std::vector<int32_t>> days = GetExploreOpenWeekCfg();
  if (!days || !TimeService::Instance) return false;
  // openWeekList has to number its days the way ServerWeekday does, since the two are compared
  // directly.
  const int today = TimeService::Instance->ServerWeekday(TimeCtrl::GetServerTime());
  return std::find(days->begin(), days->end(), today) != days->end();
}

// Every stored entry with a listed series goes, and the rest keep their order.
size_t ExploreRuneData::SetRuneXunBaoBag(const SCRuneMoveToBag& msg) {
  return std::erase_if(rune_storage_list, [&msg](const MsgExploreItemRecord& r) {
    return std::find(msg.item_list.begin(), msg.item_list.end(), r.series) != msg.item_list.end();
  });
}

void ExploreRuneData::SetRuneXunBaoRecord(const SCRuneAllRecord& msg) {
  rune_record_list.my_record_list = msg.record_per_list;
  rune_record_list.world_record_list = msg.record_ser_list;
}

void ExploreRuneData::SetRuneRewardInfo(const SCRuneRewardInfo& msg) {
  // With the lowest bit first, a reward_flag of 5 marks rows 1 and 3 as taken and row 2 as not.
  rune_reward_flag_list = bit::d2b(msg.reward_flag);
  rune_total_times = msg.total_times;
}

int ExploreRuneData::Taken(int k) const {
  return k >= 1 && static_cast<size_t>(k) <= rune_reward_flag_list.size() ? rune_reward_flag_list[static_cast<size_t>(k) - 1] : 0;
}

// Take rows at 10, 20 and 30 draws with only row 1 taken. At 15 draws, row 1 puts row 2 on show as
// not claimable, and the walk ends with target 20. At 25 draws, row 2 is reached and not taken, so
// it is shown as claimable and the walk stops there.
ExploreRuneData::CurReward ExploreRuneData::GetCurExpRuneReward() const {
  CurReward out;
  const std::optional<std::vector<RuneTimesAward>> rows = GetExploreTargetRewardCfg();
  if (!rows || rows->empty()) return out;
  const int n = static_cast<int>(rows->size());
  auto row = [&rows](int k) -> const RuneTimesAward& { return (*rows)[static_cast<size_t>(k) - 1]; };
  auto show = [&](int k, bool claimable) {
    out.stage = k;
    out.target = row(k).times;
    out.reward_data.get_reward = claimable;
    out.reward_data.item = row(k).awards.empty() ? AwardEntry{} : row(k).awards.front();
  };
  for (int k = 1; k <= n; ++k) {
    const bool reached = row(k).times <= rune_total_times;
    if (!Taken(k)) {
      if (reached) {
        show(k, true);
        return out;
      }
      continue;
    }
    // Each later taken row overwrites the choice, so the last one wins. The k < n test keeps k + 1
    // inside the table: with all three rows taken, row 2 puts row 3 on show and row 3 leaves it
    // there.
    if (reached && k < n) show(k + 1, false);
  }
  // Stage 0 means no row was chosen: either none is both reached and taken, or the table's single
  // row is already taken.
  if (out.stage == 0) show(1, false);
  return out;
}

bool ExploreRuneData::GetIsGetReward(int stage) const {
  const int taken = Taken(stage);
  const std::optional<std::vector<RuneTimesAward>> rows = GetExploreTargetRewardCfg();
  const int n = rows ? static_cast<int>(rows->size()) : 0;
  if (GetCurExpRuneReward().stage < n) return false;
  return taken == 1;
}

// Answers 1 at the first claimable row instead of counting them. The loop runs from 0, while Taken
// counts from 1.
int ExploreRuneData::GetRuneRewardRemindNum() const {
  const std::optional<std::vector<RuneTimesAward>> rows = GetExploreTargetRewardCfg();
  if (!rows) return 0;
  for (size_t i = 0; i < rows->size(); ++i)
    if ((*rows)[i].times <= rune_total_times && !Taken(static_cast<int>(i) + 1)) return 1;
  return 0;
}
