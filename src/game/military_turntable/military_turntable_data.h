#pragma once
// MilitaryTurntableData: the military points wheel as the server last told it: the points, the
// cost of one turn, the turns left today and made in total, and the gift list with each gift's
// turn count and claim state. Until the wheel's first full state arrives (`has_state`) nothing of
// it counts. The wheel's message and window come with the military track; the arena's military
// reminder reads it.
#include <cstdint>
#include <vector>

#include "base/singleton.h"

// A gift of the wheel: claimable once `count` turns are made; status 1 claimed.
struct MilitaryTurntableGift {
  int32_t count = 0;
  int32_t status = 0;
};

class MilitaryTurntableData : public Singleton<MilitaryTurntableData> {
 public:
  MilitaryTurntableData();

  int64_t GetMilitaryPoints() const { return military_points; }
  int64_t GetOnceTurnConsume() const { return once_turn_consume; }
  int32_t GetRemineTimes() const { return remine_times; }
  int32_t GetTotalTimes() const { return total_times; }
  const std::vector<MilitaryTurntableGift>& GetSortGiftList() const { return gifts; }
  bool HasState() const { return has_state; }

  bool has_state = false;
  int64_t military_points = 0;
  int64_t once_turn_consume = 0;
  int32_t remine_times = 0;
  int32_t total_times = 0;
  std::vector<MilitaryTurntableGift> gifts;
};
