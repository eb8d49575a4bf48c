// AchieveData: the liveness task list and the liveness prizes.
#include <algorithm>
#include <tuple>

#include "game/achieve/achieve_data.h"

int AchieveData::GetPrizeNeedPoints(const AchieveRow& row) const {
  EnsureConfig();
  if (!event_table_ || !row.conds || row.conds->empty()) return 0;
  const AchieveEventRow* ev = event_table_->Nth(static_cast<long long>(row.conds->front().eventId) + 1);
  if (!ev || ev->conds.empty()) return 0;
  const std::vector<int32_t>& params = ev->conds.front().params;
  return params.empty() ? 0 : params.front();
}

const std::vector<const AchieveRow*>& AchieveData::GetLivenessList(int tab_index) {
  static const std::vector<const AchieveRow*> kNone;
  if (tab_index == TabIndex::limit_liveness_view) return kNone;
  EnsureConfig();
  // Not claimed first, then unfinished before finished, then id: unlike the achievement groups,
  // unfinished tasks come before the ones waiting to be claimed.
  auto key = [this](const AchieveRow* r) {
    const AchieveFlag f = GetAwardType(r->id);
    return std::make_tuple(f.reward != 0 ? 1 : 0, f.finish != 0 ? 1 : 0, r->id);
  };
  std::sort(active_list.begin(), active_list.end(), [&](const AchieveRow* a, const AchieveRow* b) { return key(a) < key(b); });
  // Each multi-player idle row visited is put first, so the last one visited ends first.
  std::vector<const AchieveRow*> front;
  std::vector<const AchieveRow*> rest;
  for (const AchieveRow* r : active_list) (r->isMultiGuaji ? front : rest).push_back(r);
  if (!front.empty()) {
    std::reverse(front.begin(), front.end());
    front.insert(front.end(), rest.begin(), rest.end());
    active_list = std::move(front);
  }
  return active_list;
}

const std::vector<const AchieveRow*>& AchieveData::GetLivenessPrizeList() const {
  EnsureConfig();
  return active_prize;
}

int AchieveData::GetLivenessNum() const {
  EnsureConfig();
  for (const AchieveRow* r : active_prize) {
    const AchieveFlag f = GetAwardType(r->id);
    if (f.finish == 1 && f.reward == 0) return 1;
  }
  return 0;
}
