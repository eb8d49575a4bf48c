#include "game/boss_bounty/boss_bounty_data.h"

#include <vector>

#include "core/map_data.h"

BossBountyData::BossBountyData() : Singleton(this, "[BossBountyData] Attemp to create a singleton twice !") {}

std::optional<MapBossEntry> BossBountyData::GetBossPosition(int boss_id) {
  if (!MapData::Instance) return std::nullopt;
  std::vector<const MapBossEntry*> found;
  for (const MapBossEntry& e : MapData::Instance->GetBossList())
    if (e.bossId == boss_id) found.push_back(&e);
  if (found.empty()) return std::nullopt;
  return *found[static_cast<size_t>(random.Range(0, static_cast<int64_t>(found.size()) - 1))];
}
