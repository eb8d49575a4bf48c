/*
 * Answers bounty questions from the map, the boss offer and the task tracker without storing their
 * lists. Each lookup tests for its source first and falls back to a fixed value, so callers need
 * no test of their own.
 */
#include "game/boss_bounty/boss_bounty_data.h"

#include <vector>

#include "core/map_data.h"
#include "game/boss_offer/boss_offer_data.h"
#include "game/mainui/mainui_task.h"
#include "runtime/models/task_types.h"

BossBountyData::BossBountyData() : Singleton(this, "[BossBountyData] Attemp to create a singleton twice !") {}

std::optional<MapBossEntry> BossBountyData::GetBossPosition(int boss_id) {
  if (!MapData::Instance) return std::nullopt;
  std::vector<const MapBossEntry*> found;
  for (const MapBossEntry& e : MapData::Instance->GetBossList())
    if (e.bossId == boss_id) found.push_back(&e);
  if (found.empty()) return std::nullopt;
  // The list is not empty here, so the upper bound cannot be -1: three matches draw from 0 to 2.
  // The entry is returned as a copy.
  return *found[static_cast<size_t>(random.Range(0, static_cast<int64_t>(found.size()) - 1))];
}

std::pair<std::vector<MsgBossRewardState>, bool> BossBountyData::GetBossList() const {
  if (!BossOfferData::Instance) return {{}, true};
  return BossOfferData::Instance->GetCurrentGroup();
}

int BossBountyData::GetCurBossRewardPorogress() const {
  // The fallback 1 equals the index with no group claimed.
  return BossOfferData::Instance ? BossOfferData::Instance->GetProgressIndex() : 1;
}

bool BossBountyData::IsBranchLineHasBossOffer() const {
  const TaskList* list = MainuiTask::Instance ? MainuiTask::Instance->GetTaskList() : nullptr;
  if (!list) return false;
  for (const TaskPtr& t : *list)
    if (t && t->task_type == TaskType::Sub && t->target && t->target->target_type == TaskTarget::BossReward) return true;
  return false;
}
