#pragma once
// BossBountyData: the boss bounty model. So far it answers where a boss of the current scene
// stands, from the map's boss positions: the boss controller's find-boss walk and the bounty
// guide panel both ask it.
#include <optional>

#include "base/random.h"
#include "base/singleton.h"
#include "protocol/map_msg.h"

class BossBountyData : public Singleton<BossBountyData> {
 public:
  BossBountyData();
  // One of the map's boss entries with that boss id, each with the same chance; nothing when
  // the map reports none (or there is no map model).
  std::optional<MapBossEntry> GetBossPosition(int boss_id);
  // The source of the pick; tests seed it.
  RandomSource random;
};
